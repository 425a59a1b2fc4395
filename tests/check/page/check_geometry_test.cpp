// Transform attributes as the check reads them: where a point of an element lands on the page.

#include <gtest/gtest.h>

#include <QString>

#include "check/page/check_geometry.h"

namespace kt::check {
namespace {

TEST(CheckGeometry, TransformListsMapPointsAsSvgDoes)
{
    const struct {
        const char* transform;
        Point in;
        Point out;
    } cases[] = {
        /* 1*/ {"matrix(1 0 0 1 13.096 73.6427)", {0, 0}, {13.096, 73.6427}},
        /* 2*/ {"scale(1.3333333333)", {10.2, 85}, {13.6, 113.3333333}},
        /* 3*/ {"translate(40,40) scale(2)", {1, 1}, {42, 42}},
        /* 4*/ {"scale(2, 3)", {1, 1}, {2, 3}},
        /* 5*/ {"translate(5)", {1, 1}, {6, 1}},
        /* 6*/ {"rotate(90)", {1, 0}, {0, 1}},
        /* 7*/ {"rotate(180 10 10)", {0, 0}, {20, 20}},
        /* 8*/ {"  matrix(2,0,0,2,-1e1,5E-1)  ", {1, 1}, {-8, 2.5}},
        /* 9*/ {"", {3, 4}, {3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.transform);
        const std::optional<Affine> transform = parseTransform(QString::fromUtf8(c.transform));
        ASSERT_TRUE(transform);
        const Point p = transform->map(c.in);
        EXPECT_NEAR(p.x, c.out.x, 1e-6);
        EXPECT_NEAR(p.y, c.out.y, 1e-6);
    }
    for (const char* broken : {"scale(", "matrix(1 0 0 1)", "shear(1)", "scale(a)"})
        EXPECT_FALSE(parseTransform(QString::fromUtf8(broken))) << broken;
}

}  // namespace
}  // namespace kt::check
