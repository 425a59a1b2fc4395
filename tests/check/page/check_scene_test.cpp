// What a render of a part of the page may leave out of a document: shapes, texts and groups
// of them with a known box; never what a filter or a definition draws elsewhere.

#include <gtest/gtest.h>

#include <QString>

#include "check/page/check_scene.h"

namespace kt::check {
namespace {

QString svg(const QString& body)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" "
                          "height=\"100\">%1</svg>")
        .arg(body);
}

TEST(CheckScene, CutsOutWhatHasAKnownBoxAndKeepsTheRest)
{
    const struct {
        const char* name;
        QString body;
        std::vector<Box> items;
        bool filtered;
    } cases[] = {
        {"a group of rects and a text, as a barcode group",
         "<g><rect x=\"1\" y=\"2\" width=\"3\" height=\"4\"/><text x=\"1\" y=\"20\">5</text></g>",
         {{-20.333, -1.333, 22.333, 30.667}}, false},
        {"loose shapes, each its own",
         "<rect x=\"1\" y=\"2\" width=\"3\" height=\"4\"/><circle cx=\"10\" cy=\"10\" r=\"2\"/>"
         "<path d=\"M 20 20 h 5 v 5 h -5 z m 10 0 l 2 2\"/>",
         {{1, 2, 4, 6}, {8, 8, 12, 12}, {20, 20, 32, 25}}, false},
        {"groups nested in a group of groups",
         "<g transform=\"translate(10 0)\"><g><rect width=\"1\" height=\"1\"/></g>"
         "<g><rect y=\"50\" width=\"1\" height=\"1\"/></g><image href=\"x.png\"/></g>",
         {{10, 0, 11, 1}, {10, 50, 11, 51}}, false},
        {"an image of a given size, clipped to its box; one without, not",
         "<image x=\"5\" y=\"6\" width=\"7\" height=\"8\" href=\"x.png\"/>"
         "<image x=\"5\" y=\"6\" href=\"x.png\"/>",
         {{5, 6, 12, 14}}, false},
        {"a nested svg's viewport scales what it holds",
         "<svg x=\"10\" y=\"20\" width=\"40\" height=\"20\" viewBox=\"0 0 20 10\">"
         "<rect x=\"1\" y=\"1\" width=\"2\" height=\"3\"/></svg>",
         {{12, 22, 16, 28}}, false},
        {"lengths in millimetres",
         "<rect x=\"10mm\" width=\"1in\" height=\"2\"/>",
         {{37.795, 0, 133.795, 2}}, false},
        {"a filtered group is drawn everywhere, and so is the page",
         "<filter id=\"f\"/><g filter=\"url(#f)\"><rect width=\"1\" height=\"1\"/></g>"
         "<rect x=\"5\" width=\"1\" height=\"1\"/>",
         {{5, 0, 6, 1}}, true},
        {"a style sheet that gives filters by class",
         "<style>.s{filter:url(#f)}</style><rect width=\"1\" height=\"1\"/>",
         {{0, 0, 1, 1}}, true},
        {"definitions and what a percentage places stay",
         "<defs><rect id=\"r\" width=\"1\" height=\"1\"/></defs><use href=\"#r\"/>"
         "<rect width=\"50%\" height=\"1\"/><svg width=\"50%\" viewBox=\"0 0 1 1\">"
         "<rect width=\"1\" height=\"1\"/></svg>",
         {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Result<Scene> scene = readScene(svg(c.body));
        ASSERT_TRUE(scene);
        EXPECT_EQ(scene->filtered, c.filtered);
        ASSERT_EQ(scene->items.size(), c.items.size());
        for (std::size_t i = 0; i < c.items.size(); ++i) {
            const Box& box = scene->items[i].box;
            EXPECT_NEAR(box.left, c.items[i].left, 0.01);
            EXPECT_NEAR(box.top, c.items[i].top, 0.01);
            EXPECT_NEAR(box.right, c.items[i].right, 0.01);
            EXPECT_NEAR(box.bottom, c.items[i].bottom, 0.01);
        }
        // Whatever is left out, the rest is the document: with every item, it is whole.
        std::vector<std::size_t> all(scene->items.size());
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = i;
        const QByteArray whole = sourceWith(*scene, all);
        const QByteArray none = sourceWith(*scene, {});
        EXPECT_EQ(QString::fromUtf8(whole).remove(u' '), svg(c.body).remove(u' '));
        EXPECT_TRUE(readScene(QString::fromUtf8(none)));
    }
}

// A group holds its shapes whole, unless it holds so many that a part of the page would draw
// most of them for nothing; nesting however deep is read.
TEST(CheckScene, CutsLargeGroupsIntoTheirShapesAndReadsDeepNesting)
{
    QString many;
    for (int i = 0; i < 1500; ++i)
        many += QStringLiteral("<rect x=\"%1\" width=\"1\" height=\"1\"/>").arg(i);
    Result<Scene> scene = readScene(svg("<g>" + many + "</g>"));
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->items.size(), 1500u);
    EXPECT_EQ(scene->elements, 1502);
    EXPECT_EQ(scene->otherElements, 2);

    const int depth = 100000;
    scene = readScene(svg(QStringLiteral("<g>").repeated(depth) + "<rect width=\"1\" height=\"1\"/>"
                          + QStringLiteral("</g>").repeated(depth)));
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->elements, depth + 2);
    ASSERT_EQ(scene->items.size(), 1u);
    EXPECT_EQ(scene->items[0].elements, 1000);
}

// A document that cannot be read says where the reader stopped, so that it can be mended.
TEST(CheckScene, SaysWhereADocumentStopsBeingReadable)
{
    const struct {
        const char* source;
        qint64 line;
        qint64 column;
    } cases[] = {
        {"<svg xmlns=\"http://www.w3.org/2000/svg\">\n<g>\n<rect></g>\n</svg>", 3, 10},
        {"<html>\n<svg/></html>", 1, 6},
        {"<svg xmlns=\"http://www.w3.org/2000/svg\">\n<g>", 2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        const Result<Scene> scene = readScene(QString::fromUtf8(c.source));
        ASSERT_FALSE(scene);
        EXPECT_EQ(scene.reason().text, QStringLiteral("not XML with an svg root element"));
        EXPECT_EQ(scene.reason().line, c.line);
        EXPECT_EQ(scene.reason().column, c.column);
    }
}

// A page size that no page can have is refused by the attribute that gives it; one left to
// the viewBox is not.
TEST(CheckScene, RefusesAPageSizeNoPageCanHave)
{
    const struct {
        const char* size;
        const char* reason;  // nullptr when the document is read
    } cases[] = {
        {"width=\"NaN\" height=\"100mm\"", "its width, 'NaN', is not a length"},
        {"width=\"100mm\" height=\"-100pt\"", "its height, '-100pt', is negative"},
        {"width=\"0\" height=\"100mm\"",
         "its width, '0', is zero, so renderers draw nothing of it"},
        {"width=\"100mm\" height=\"1e400mm\"", "its height, '1e400mm', is not a length"},
        {"width=\"10 furlongs\" height=\"100mm\"", "its width, '10 furlongs', is not a length"},
        {"width=\"100%\" height=\"auto\"", nullptr},
        {"", nullptr},
        {"width=\" 50mm \" height=\"2e3\"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const Result<Scene> scene = readScene(
            QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" %1 viewBox=\"0 0 10 10\">"
                           "<rect width=\"1\" height=\"1\"/></svg>")
                .arg(QLatin1String(c.size)));
        if (!c.reason) {
            EXPECT_TRUE(scene) << scene.reason().text.toStdString();
            continue;
        }
        ASSERT_FALSE(scene);
        EXPECT_EQ(scene.reason().text.toStdString(), c.reason);
        EXPECT_EQ(scene.reason().line, 1);
    }
}

}  // namespace
}  // namespace kt::check
