#include "check/page/check_shapes.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace kt::check {

namespace {

constexpr double PixelsPerInch = 96;

struct Unit {
    const char16_t* name;
    double pixels;
};
constexpr Unit Units[] = {{u"px", 1},
                          {u"pt", PixelsPerInch / 72},
                          {u"pc", PixelsPerInch / 6},
                          {u"mm", PixelsPerInch / 25.4},
                          {u"cm", PixelsPerInch / 2.54},
                          {u"in", PixelsPerInch}};

bool isSeparator(QChar c) { return c.isSpace() || c == u','; }

// Reads a number at at, as SVG's grammar has it; advances past it.
std::optional<double> readNumber(QStringView text, qsizetype& at)
{
    while (at < text.size() && isSeparator(text[at]))
        ++at;
    const qsizetype start = at;
    const auto digits = [&] {
        const qsizetype from = at;
        while (at < text.size() && text[at].isDigit())
            ++at;
        return at > from;
    };
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
        ++at;
    bool any = digits();
    if (at < text.size() && text[at] == u'.') {
        ++at;
        any = digits() || any;
    }
    if (!any) {
        at = start;
        return std::nullopt;
    }
    if (at + 1 < text.size() && (text[at] == u'e' || text[at] == u'E')) {
        const qsizetype mark = at++;
        if (text[at] == u'+' || text[at] == u'-')
            ++at;
        if (!digits())
            at = mark;
    }
    bool ok = false;
    const double value = text.sliced(start, at - start).toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

// An arc's flags are one digit each, written with or without separators.
std::optional<double> readFlag(QStringView text, qsizetype& at)
{
    while (at < text.size() && isSeparator(text[at]))
        ++at;
    if (at < text.size() && (text[at] == u'0' || text[at] == u'1'))
        return text[at++] == u'1' ? 1 : 0;
    return std::nullopt;
}

struct Extent {
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;

    void add(Point p, double reach = 0)
    {
        left = std::min(left, p.x - reach);
        top = std::min(top, p.y - reach);
        right = std::max(right, p.x + reach);
        bottom = std::max(bottom, p.y + reach);
    }
    std::optional<Box> box() const
    {
        if (!(left <= right && top <= bottom))
            return std::nullopt;
        return Box{left, top, right, bottom};
    }
};

int argumentsOf(QChar command)
{
    switch (command.toUpper().unicode()) {
    case u'M': case u'L': case u'T': return 2;
    case u'H': case u'V': return 1;
    case u'C': return 6;
    case u'S': case u'Q': return 4;
    case u'A': return 7;
    case u'Z': return 0;
    default: return -1;
    }
}

// Draws one command of a path into extent, from current; the point it ends at.
Point step(QChar command, const double* n, Point current, Extent& extent)
{
    const bool relative = command.isLower();
    const auto at = [&](double x, double y) {
        return relative ? Point{current.x + x, current.y + y} : Point{x, y};
    };
    switch (command.toUpper().unicode()) {
    case u'H':
        return {relative ? current.x + n[0] : n[0], current.y};
    case u'V':
        return {current.x, relative ? current.y + n[0] : n[0]};
    case u'C':
        extent.add(at(n[0], n[1]));
        extent.add(at(n[2], n[3]));
        return at(n[4], n[5]);
    case u'S':
    case u'Q':
        extent.add(at(n[0], n[1]));
        return at(n[2], n[3]);
    case u'A': {
        // The ellipse holds both ends; radii too small to join them grow to half the chord.
        const Point end = at(n[5], n[6]);
        const double reach = std::max({2 * std::abs(n[0]), 2 * std::abs(n[1]),
                                       std::hypot(end.x - current.x, end.y - current.y)});
        extent.add(current, reach);
        extent.add(end, reach);
        return end;
    }
    default:
        return at(n[0], n[1]);
    }
}

}  // namespace

std::optional<double> userLength(QStringView text, double fallback)
{
    text = text.trimmed();
    if (text.isEmpty())
        return fallback;
    qsizetype at = 0;
    const std::optional<double> number = readNumber(text, at);
    if (!number)
        return std::nullopt;
    const QStringView unit = text.sliced(at).trimmed();
    if (unit.isEmpty())
        return number;
    for (const Unit& u : Units) {
        if (unit == QStringView(u.name))
            return *number * u.pixels;
    }
    return std::nullopt;
}

std::vector<double> numberList(QStringView text)
{
    std::vector<double> numbers;
    qsizetype at = 0;
    while (const std::optional<double> number = readNumber(text, at))
        numbers.push_back(*number);
    return numbers;
}

std::optional<Box> pathBox(QStringView data)
{
    Extent extent;
    Point current, start;
    QChar command;
    qsizetype at = 0;
    double n[7];
    for (;;) {
        while (at < data.size() && isSeparator(data[at]))
            ++at;
        if (at == data.size())
            return extent.box();
        if (data[at].isLetter())
            command = data[at++];
        const int count = argumentsOf(command);
        if (count < 0)
            return std::nullopt;
        for (int i = 0; i < count; ++i) {
            const bool flag = command.toUpper() == u'A' && (i == 3 || i == 4);
            const std::optional<double> number = flag ? readFlag(data, at) : readNumber(data, at);
            if (!number)
                return std::nullopt;
            n[i] = *number;
        }
        if (count == 0) {
            current = start;
            continue;
        }
        current = step(command, n, current, extent);
        extent.add(current);
        if (command.toUpper() == u'M') {
            start = current;
            command = command == u'M' ? QChar(u'L') : QChar(u'l');
        }
    }
}

std::optional<Box> pointsBox(QStringView points)
{
    const std::vector<double> numbers = numberList(points);
    Extent extent;
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
        extent.add({numbers[i], numbers[i + 1]});
    return extent.box();
}

std::optional<Affine> viewportTransform(const Viewport& viewport)
{
    const std::optional<double> x = userLength(viewport.x, 0);
    const std::optional<double> y = userLength(viewport.y, 0);
    if (!x || !y)
        return std::nullopt;
    const Affine place{1, 0, 0, 1, *x, *y};
    if (viewport.viewBox.trimmed().isEmpty())
        return place;
    const std::vector<double> box = numberList(viewport.viewBox);
    const std::optional<double> width = userLength(viewport.width, -1);
    const std::optional<double> height = userLength(viewport.height, -1);
    if (box.size() != 4 || !(box[2] > 0 && box[3] > 0) || !width || !height || *width < 0
        || *height < 0)
        return std::nullopt;
    double sx = *width / box[2], sy = *height / box[3];
    const QString aspect = viewport.aspect.trimmed().toString();
    double alignX = 0.5, alignY = 0.5;
    if (!aspect.startsWith(QLatin1String("none"))) {
        sx = sy = aspect.contains(QLatin1String("slice")) ? std::max(sx, sy) : std::min(sx, sy);
        if (aspect.contains(QLatin1String("xMin")))
            alignX = 0;
        else if (aspect.contains(QLatin1String("xMax")))
            alignX = 1;
        if (aspect.contains(QLatin1String("YMin")))
            alignY = 0;
        else if (aspect.contains(QLatin1String("YMax")))
            alignY = 1;
    }
    const double dx = (*width - box[2] * sx) * alignX - box[0] * sx;
    const double dy = (*height - box[3] * sy) * alignY - box[1] * sy;
    return place * Affine{sx, 0, 0, sy, dx, dy};
}

}  // namespace kt::check
