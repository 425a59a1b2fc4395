#include "core/upce_suppression.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kt {
namespace {

TEST(UpcESuppression, UpcANumbersSuppressByTheFirstCaseTheirZerosFit)
{
    struct Row {
        std::string upcA;
        std::string upcE;  // "none" when the number has no UPC-E form
    };
    const std::vector<Row> rows = {
        {"01200000345", "0123450"},  // manufacturer x x 0-2 0 0, item 0 0 x x x
        {"11220000999", "1129992"},
        {"01200000045", "0120450"},  // fits the next case too: the first that fits wins
        {"01230000045", "0123453"},  // x x 3-9 0 0, item 0 0 0 x x
        {"09990000000", "0999003"},
        {"01234000005", "0123454"},  // x x x x 0, item 0 0 0 0 x
        {"11234000005", "1123454"},
        {"10000000005", "1000050"},  // fits every case
        {"01234500009", "0123459"},  // x x x x x, item 0 0 0 0 5-9
        {"01234500004", "none"},     // an item of 4 after a whole manufacturer
        {"03600029145", "none"},
        {"21200000345", "none"},  // number system 2
        {"0120000034", "none"},   // ten digits
        {"0120000034A", "none"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.upcA);
        EXPECT_EQ(upcAToUpcE(row.upcA).value_or("none"), row.upcE);
    }
}

TEST(UpcESuppression, AUpcEBodyIsACodeOnlyInItsSuppressedForm)
{
    struct Row {
        std::string body;
        std::string suppressed;
    };
    const std::vector<Row> rows = {
        {"0425261", "0425261"},
        {"0120453", "0120450"},  // 01200000045
        {"1123405", "1123454"},  // 11234000005
        {"0999004", "0999003"},  // 09990000000
        {"2425261", "none"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.body);
        EXPECT_EQ(suppressedUpcE(row.body).value_or("none"), row.suppressed);
        EXPECT_EQ(isSuppressedUpcE(row.body), row.body == row.suppressed);
    }
}

}  // namespace
}  // namespace kt
