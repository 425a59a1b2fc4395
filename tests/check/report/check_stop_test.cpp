// A check asked to stop begins no more tiles and says it stopped; asked nothing, it runs to
// the end.

#include <gtest/gtest.h>

#include "check/page/check_render.h"
#include "check/page/check_scene.h"
#include "check/report/check_document.h"

namespace kt::check {
namespace {

TEST(CheckStop, ProgressAnsweringNoStopsTheCheckAtTheNextTile)
{
    // A blank page of many tiles.
    const Result<Scene> scene = readScene(QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400mm\" height=\"400mm\"/>"));
    ASSERT_TRUE(scene);
    Result<Page> page = layOutScene(*scene, DefaultDpi);
    ASSERT_TRUE(page);
    ASSERT_TRUE(fitPage(*page, MostPagePixels));

    for (const bool goOn : {true, false}) {
        SCOPED_TRACE(goOn ? "going on" : "stopping");
        int calls = 0;
        int done = 0;
        int parts = 0;
        const Result<DocumentCheck> result = checkDocument(*scene, *page, [&](int tiles, int of) {
            ++calls;
            done = tiles;
            parts = of;
            return goOn;
        });
        EXPECT_GT(parts, 4);
        if (goOn) {
            ASSERT_TRUE(result);
            EXPECT_TRUE(result->codes.empty());
            EXPECT_GT(calls, 1);
            // Every tile drawn; the last part is left for the symbols drawn again alone.
            EXPECT_EQ(done, parts - 1);
        } else {
            ASSERT_FALSE(result);
            EXPECT_EQ(result.reason().text, "the check was stopped");
            EXPECT_EQ(calls, 1);
        }
    }
}

}  // namespace
}  // namespace kt::check
