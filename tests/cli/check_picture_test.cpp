// korvane-tessaly-cli check on PNG renders of the documents svg writes: measured as the
// documents themselves are, at the resolution given or stated; refused when neither is known
// or the file is no PNG.

#include <QtEndian>

#include <gtest/gtest.h>

#include <zlib.h>

#include "check_documents.h"
#include "render_tools.h"

namespace kt {
namespace {

const std::string Fonts = "FONTCONFIG_FILE=" KT_FONTS_CONF " ";

// The PNG file with a pHYs chunk after its header, stating dpi.
std::string stating(const std::string& png, int dpi)
{
    const quint32 perMetre = static_cast<quint32>(dpi / 0.0254 + 0.5);
    std::string chunk(4 + 4 + 9 + 4, '\0');
    qToBigEndian<quint32>(9, chunk.data());
    chunk.replace(4, 4, "pHYs");
    qToBigEndian(perMetre, chunk.data() + 8);
    qToBigEndian(perMetre, chunk.data() + 12);
    chunk[16] = 1;  // per metre
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(chunk.data() + 4), 4 + 9);
    qToBigEndian(static_cast<quint32>(crc), chunk.data() + 17);
    const std::size_t afterHeader = 8 + 12 + 13;
    return png.substr(0, afterHeader) + chunk + png.substr(afterHeader);
}

QJsonObject jsonIn(const CliRunner& cli, const char* name)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(readFile(cli.folder() / name)))
        .object();
}

double number(const QJsonObject& object, const char* name)
{
    return object.value(QLatin1String(name)).toDouble();
}

TEST(CheckPicture, MeasuresARenderAsItsDocument)
{
    if (!toolsPresent())
        GTEST_SKIP() << "rsvg-convert or zbarimg missing (scripts/setup installs them)";
    const struct {
        const char* name;
        std::vector<std::string> svgArguments;
        int dpi;
        bool stated;  // in the file, else given with --dpi
    } cases[] = {
        {"digits as text, --dpi 600", {}, 600, false},
        {"digits as outlines, 300 dpi stated", {"--digits", "outlines"}, 300, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CliRunner cli;
        const std::string document = printedDocument(
            cli, "6901234567892\n\n4006381333931\n5901234123457\n", c.svgArguments);
        ASSERT_FALSE(document.empty());
        writeFile(cli.folder() / "document.svg", document);
        const std::string dpi = std::to_string(c.dpi);
        ASSERT_EQ(cli.shell(Fonts + "rsvg-convert -b white -d " + dpi + " -p " + dpi
                            + " -o render.png document.svg"),
                  0);
        if (c.stated)
            writeFile(cli.folder() / "render.png",
                      stating(readFile(cli.folder() / "render.png"), c.dpi));
        const std::string check = Fonts + "\"$KT_CLI\" check --json ";
        EXPECT_EQ(cli.shell(check + "--dpi " + dpi + " document.svg > document.json"), 0);
        const std::string given = c.stated ? "" : "--dpi " + dpi;
        EXPECT_EQ(cli.shell(check + given + " render.png > render.json"), 0);
        const QJsonObject ofDocument = jsonIn(cli, "document.json");
        const QJsonObject ofRender = jsonIn(cli, "render.json");
        EXPECT_EQ(number(ofRender, "dpi"), c.dpi);
        EXPECT_TRUE(ofDocument.value(QStringLiteral("unchecked")).toArray().isEmpty());
        EXPECT_FALSE(ofRender.value(QStringLiteral("unchecked")).toArray().isEmpty());
        const QJsonArray documentCodes = ofDocument.value(QStringLiteral("codes")).toArray();
        const QJsonArray renderCodes = ofRender.value(QStringLiteral("codes")).toArray();
        ASSERT_EQ(renderCodes.size(), 3);
        ASSERT_EQ(documentCodes.size(), 3);
        for (qsizetype i = 0; i < renderCodes.size(); ++i) {
            const QJsonObject expected = documentCodes[i].toObject();
            const QJsonObject code = renderCodes[i].toObject();
            SCOPED_TRACE(code.value(QStringLiteral("code")).toString().toStdString());
            EXPECT_EQ(code.value(QStringLiteral("code")), expected.value(QStringLiteral("code")));
            EXPECT_TRUE(code.value(QStringLiteral("pass")).toBool())
                << failuresOf(code).join(u';').toStdString();
            EXPECT_EQ(code.value(QStringLiteral("grade_letter")),
                      expected.value(QStringLiteral("grade_letter")));
            EXPECT_NEAR(number(code, "module_mm"), number(expected, "module_mm"), 0.001);
            // The render's width is whole pixels; the page's right edge need not be.
            const double pixel = 25.4 / c.dpi / number(expected, "module_mm");
            EXPECT_NEAR(number(code, "quiet_left"), number(expected, "quiet_left"), 0.05);
            EXPECT_NEAR(number(code, "quiet_right"), number(expected, "quiet_right"),
                        pixel + 0.05);
            const QJsonObject digits = code.value(QStringLiteral("digits")).toObject();
            EXPECT_EQ(digits.value(QStringLiteral("drawn_as")).toString(), u"outlines");
            EXPECT_TRUE(digits.value(QStringLiteral("read")).toBool());
            EXPECT_NEAR(number(digits, "clearance_mm"),
                        number(expected.value(QStringLiteral("digits")).toObject(),
                               "clearance_mm"),
                        25.4 / c.dpi);
        }
    }
}

TEST(CheckPicture, RefusesAPictureItCannotMeasure)
{
    if (!toolsPresent())
        GTEST_SKIP() << "rsvg-convert or zbarimg missing (scripts/setup installs them)";
    CliRunner cli;
    writeFile(cli.folder() / "document.svg", printedDocument(cli, "6901234567892\n"));
    ASSERT_EQ(cli.shell("rsvg-convert -b white -z 0.25 -o render.png document.svg"), 0);
    const std::string render = readFile(cli.folder() / "render.png");
    const struct {
        const char* name;
        std::string png;
        const char* message;
    } cases[] = {
        {"no resolution", render, "'render.png' does not state the resolution it was rendered "
                                  "at: give it with --dpi N"},
        {"a screen's resolution", stating(render, 72),
         "'render.png' states 72 dpi, outside the 300 to 2400 dpi that check measures at"},
        {"cut short", stating(render, 600).substr(0, render.size() / 2),
         "'render.png' cannot be read as PNG: it is cut short: the file ends after "},
        {"no header", render.substr(0, 12), "'render.png' cannot be read as PNG: it is cut short: "
                                            "the file ends after 12 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(cli.folder() / "render.png", c.png);
        const CliRun run = cli.run({"check", "render.png"});
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty());
    }
}

}  // namespace
}  // namespace kt
