#pragma once
// Renders documents as printed, at 600 dpi with the fonts that the package sets up, measures
// the renders with the self-check and reads them back with a real barcode reader; each test
// gets a folder of its own.

#include <QImage>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "check/page/check_render.h"
#include "check/page/png_file.h"
#include "check/report/check_document.h"
#include "core/text.h"
#include "render_tools.h"

namespace kt {

namespace fs = std::filesystem;

inline constexpr double DotsPerInch = 600;
inline constexpr double DocumentModuleMillimetres = 0.94 / 72 * 25.4;  // 0.3316
// The digits stand clear of the bars by at least a quarter of a point.
inline constexpr double LeastDigitGapMm = 0.25 / 72 * 25.4;

inline std::string quoted(const fs::path& path)
{
    return "'" + path.string() + "'";
}

inline std::string output(const std::string& command)
{
    std::string text;
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
        char chunk[4096];
        while (const std::size_t n = std::fread(chunk, 1, sizeof chunk, pipe))
            text.append(chunk, n);
        pclose(pipe);
    }
    return text;
}

inline const std::string Fonts = std::string("FONTCONFIG_FILE='") + KT_FONTS_CONF + "' ";

class PrintTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!toolsPresent({"fc-match"}))
            GTEST_SKIP() << "rsvg-convert, zbarimg or fc-match missing (scripts/setup)";
        std::string pattern = (fs::temp_directory_path() / "kt-print-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override
    {
        if (!folder_.empty())
            fs::remove_all(folder_);
    }

    // The document drawn on white at 600 dpi as the renderer sizes it.
    QImage render(const Text& document, const std::string& name)
    {
        const fs::path svg = folder_ / (name + ".svg");
        const fs::path png = folder_ / (name + ".png");
        std::ofstream(svg, std::ios::binary) << document;
        const std::string command = Fonts + "rsvg-convert -d 600 -p 600 -b white -o "
                                    + quoted(png) + " " + quoted(svg);
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return QImage(QString::fromStdString(png.string()));
    }

    // The codes on the render of name as the self-check measures them, top to bottom.
    std::vector<check::CodeCheck> measure(const std::string& name)
    {
        std::ifstream file(folder_ / (name + ".png"), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        const check::Result<check::Picture> picture =
            check::readPng(QByteArray::fromStdString(bytes));
        if (!picture) {
            ADD_FAILURE() << picture.reason().text.toStdString();
            return {};
        }
        const check::Result<check::DocumentCheck> checked =
            check::checkPicture(*picture, DotsPerInch);
        if (!checked) {
            ADD_FAILURE() << checked.reason().text.toStdString();
            return {};
        }
        return checked->codes;
    }

    // What the reader reads in the render of name; settings: more of its -S options.
    std::set<std::string> decode(const std::string& name, const std::string& settings = "")
    {
        std::set<std::string> codes;
        const std::string text = output("zbarimg --nodbus --raw -q " + settings + " "
                                         + quoted(folder_ / (name + ".png")) + " 2>/dev/null");
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos;
             start = end + 1)
            codes.insert(text.substr(start, end - start));
        return codes;
    }

    fs::path folder_;
};

}  // namespace kt
