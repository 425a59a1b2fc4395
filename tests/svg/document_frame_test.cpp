#include "svg/document_frame.h"

#include <gtest/gtest.h>

#include <regex>

#include "svg/content_name.h"
#include "svg/digit_outlines.h"

namespace kt {
namespace {

// The rules reach only what lies under the scaling group's class, named after them.
const Text Scope = "kt-b04303b7";
const Text Style =
    "<style type=\"text/css\"> .kt-b04303b7 .st0{fill:#E60012;}"
    " .kt-b04303b7 .st1{font-family:'OCR-B 10 BT','Korvane OCR-B';}"
    " .kt-b04303b7 .st2{font-size:12px;}</style>";
// The same, as presentation attributes the groups inherit where classes are ignored.
const Text Inherited =
    " fill=\"#E60012\" font-family=\"'OCR-B 10 BT','Korvane OCR-B'\" font-size=\"12px\">";

// The root's size in points is the viewBox in CSS pixels (4/3 to the point), and the group
// scales units to those pixels; 11 modules of 0.94 left of the first bar at 10.2, 7 right of
// the last, ending at 99.5; a row 85 down from the last, the last reaching 76 below its top.
TEST(DocumentFrame, HeadCarriesTheSizeOfItsRowsAndQuietZones)
{
    struct Case {
        const char* name;
        DocumentExtent extent;
        double magnification;
        Text root;  // the root's opening tag
        Text scale;
    };
    const Case cases[] = {
        {"one row", {false, 1}, 1,
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="106.22pt" height="76pt" )"
         R"(viewBox="-0.186667 0 141.626667 101.333333">)",
         "1.3333333333"},
        {"no codes frame one row", {false, 0}, 1,
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="106.22pt" height="76pt" )"
         R"(viewBox="-0.186667 0 141.626667 101.333333">)",
         "1.3333333333"},
        {"three rows", {false, 3}, 1,
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="106.22pt" height="246pt" )"
         R"(viewBox="-0.186667 0 141.626667 328">)",
         "1.3333333333"},
        {"stacked, one pitch above row 1", {true, 7}, 1,
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="106.22pt" height="76pt" )"
         R"(viewBox="-0.186667 -113.333333 141.626667 101.333333">)",
         "1.3333333333"},
        {"200,000 rows", {false, 200000}, 1,
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="106.22pt" height="16999991pt" )"
         R"(viewBox="-0.186667 0 141.626667 22666654.666667">)",
         "1.3333333333"},
        {"twice the size", {false, 1}, 2,
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="212.44pt" height="152pt" )"
         R"(viewBox="-0.373333 0 283.253333 202.666667">)",
         "2.6666666667"},
        {"80 %, stacked", {true}, 0.8,
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="84.976pt" height="60.8pt" )"
         R"(viewBox="-0.149333 -90.666667 113.301333 81.066667">)",
         "1.0666666667"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(documentHead(c.extent, c.magnification),
                  c.root + Style + "<g class=\"" + Scope + "\" transform=\"scale(" + c.scale
                      + ")\"" + Inherited);
    }
    EXPECT_EQ(DocumentTail, "</g></svg>");
}

// Outlines need no face and no style: the glyphs' paths in <defs>, and the colour on the
// scaling group alone.
TEST(DocumentFrame, AnOutlinesHeadHoldsTheGlyphsAndNoStyle)
{
    const Text head = documentHead({false, 1}, 1, DefaultInk, DigitForm::Outlines);
    const Text root =
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
        R"(width="106.22pt" height="76pt" viewBox="-0.186667 0 141.626667 101.333333">)";
    EXPECT_EQ(head,
              root + outlineDefs() + "<g transform=\"scale(1.3333333333)\" fill=\"#E60012\">");

    const Text& defs = outlineDefs();
    ASSERT_TRUE(defs.starts_with("<defs>") && defs.ends_with("</defs>"));
    for (const char glyph : std::string_view("0123456789>")) {
        SCOPED_TRACE(glyph);
        const Text path = "<path id=\"" + outlineReference(glyph).substr(1) + "\" d=\"M";
        ASSERT_NE(defs.find(path), Text::npos);
        EXPECT_EQ(defs.find(path, defs.find(path) + 1), Text::npos);
    }
    EXPECT_EQ(defs.find("<path", defs.find("<path id=\"" + outlineReference('>').substr(1)) + 1),
              Text::npos);
}

TEST(ContentName, SameContentSameNameOtherContentAnother)
{
    const Text name = contentName(" .st0{fill:#E60012;}");
    EXPECT_TRUE(std::regex_match(name, std::regex("kt-[0-9a-f]{8}"))) << name;
    EXPECT_EQ(contentName(" .st0{fill:#E60012;}"), name);
    for (const char* other : {" .st0{fill:#E60013;}", " .st0{fill:#E60012;} ", ""})
        EXPECT_NE(contentName(other), name) << other;
    EXPECT_EQ(contentName(""), "kt-811c9dc5");  // the hash's offset basis
}

}  // namespace
}  // namespace kt
