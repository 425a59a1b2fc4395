// Documents as printed: rendered by a real SVG renderer at 600 dpi, measured from the pixels
// and read back by a real barcode reader, with the fonts that the package sets up.

#include <QImage>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <set>

#include "print_fixture.h"
#include "print_measure.h"
#include "svg/svg_document.h"

namespace kt {
namespace {

bool rowHasInk(const QImage& image, int y)
{
    for (int x = 0; x < image.width(); ++x)
        if (qGreen(image.pixel(x, y)) < 128)
            return true;
    return false;
}

TEST_F(PrintTest, EveryCodeAtItsTrueSizeWithItsQuietZonesAndClearDigits)
{
    struct Case {
        const char* name;
        Text list;
        bool stacked;
        std::set<std::string> codes;
    };
    const Case cases[] = {
        {"rows", "6901234567892\r\n\r\n4006381333931\r\n1234567890120\r\n", false,
         {"6901234567892", "4006381333931", "1234567890128"}},
        {"stacked", "5901234123457", true, {"5901234123457"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SvgBuild build = buildSvgText(c.list, c.stacked);
        ASSERT_EQ(build.outcome, SvgOutcome::Complete);
        const QImage image = render(build.document, c.name);
        ASSERT_FALSE(image.isNull());

        const std::vector<PrintedRow> rows = measurePrintedRows(image, DotsPerInch);
        ASSERT_EQ(rows.size(), c.codes.size());
        for (const PrintedRow& row : rows) {
            EXPECT_NEAR(row.moduleMillimetres, DocumentModuleMillimetres,
                        0.015 * DocumentModuleMillimetres);
            // Edges are measured to a tenth of a pixel, some 0.013 module.
            EXPECT_GE(row.leftQuietModules, 11 - 0.05);
            EXPECT_GE(row.rightQuietModules, 7 - 0.05);
            EXPECT_GE(row.digitGapUnits, 0.25);
        }
        // The digits end inside the image, and nothing is drawn at its top or bottom edge
        // but bars.
        EXPECT_FALSE(rowHasInk(image, image.height() - 1));
        EXPECT_EQ(decode(c.name), c.codes);
    }
}

TEST_F(PrintTest, DigitsAreInTheOcrBFaceNotTheGenericFallback)
{
    // Where 'OCR-B 10 BT' is missing, the stand-in is the OCR-B face, also for programs that
    // take only the first family from fontconfig.
    for (const char* face : {"Korvane OCR\\-B", "OCR\\-B 10 BT"})
        EXPECT_EQ(output(Fonts + "fc-match -f '%{family[0]} %{file}' '" + face + "'"),
                  "Korvane OCR-B " KT_DIGIT_FACE)
            << face;

    const Text document = buildSvgText("6901234567892", false).document;
    const QImage asked = render(document, "asked");
    const QImage fallback = render(
        replaceText(document, "'OCR-B 10 BT','Korvane OCR-B'", "'kt no such face'"), "fallback");
    ASSERT_FALSE(asked.isNull());
    EXPECT_NE(asked, fallback);
}

TEST(PrintDocument, ParsesAsXmlInTheSvgNamespace)
{
    for (const bool stacked : {false, true}) {
        SCOPED_TRACE(stacked ? "stacked" : "rows");
        const Text document = buildSvgText("6901234567892\r\n\r\n4006381333931", stacked).document;
        QXmlStreamReader xml(QByteArray::fromStdString(document));
        int elements = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            ++elements;
            EXPECT_EQ(xml.namespaceUri(), u"http://www.w3.org/2000/svg")
                << xml.name().toString().toStdString();
            if (elements == 1) {
                EXPECT_EQ(xml.name(), u"svg");
                const QXmlStreamAttributes root = xml.attributes();
                EXPECT_TRUE(root.value(QLatin1String("width")).endsWith(u"pt"));
                EXPECT_TRUE(root.value(QLatin1String("height")).endsWith(u"pt"));
                EXPECT_EQ(root.value(QLatin1String("viewBox")).split(u' ').size(), 4);
            }
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_EQ(elements, 1 + 1 + 1 + 2 * (1 + 30 + 13));  // root, style, scaling group
    }
}

}  // namespace
}  // namespace kt
