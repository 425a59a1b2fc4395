#include "check/page/check_geometry.h"

#include <QList>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kt::check {

namespace {

bool isSeparator(QChar c) { return c.isSpace() || c == u','; }

// The numbers between the parentheses of one transform function.
std::optional<QList<double>> arguments(QStringView inside)
{
    QList<double> numbers;
    for (QStringView piece : inside.split(u' ', Qt::SkipEmptyParts)) {
        for (QStringView number : piece.split(u',', Qt::SkipEmptyParts)) {
            bool ok = false;
            numbers.append(number.trimmed().toDouble(&ok));
            if (!ok)
                return std::nullopt;
        }
    }
    return numbers;
}

std::optional<Affine> function(QStringView name, const QList<double>& n)
{
    const auto radians = [](double degrees) { return degrees * std::numbers::pi / 180; };
    if (name == u"matrix" && n.size() == 6)
        return Affine{n[0], n[1], n[2], n[3], n[4], n[5]};
    if (name == u"translate" && (n.size() == 1 || n.size() == 2))
        return Affine{1, 0, 0, 1, n[0], n.value(1, 0)};
    if (name == u"scale" && (n.size() == 1 || n.size() == 2))
        return Affine{n[0], 0, 0, n.value(1, n[0]), 0, 0};
    if (name == u"rotate" && (n.size() == 1 || n.size() == 3)) {
        const double r = radians(n[0]);
        const Affine turn{std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0, 0};
        if (n.size() == 1)
            return turn;
        return Affine{1, 0, 0, 1, n[1], n[2]} * turn * Affine{1, 0, 0, 1, -n[1], -n[2]};
    }
    if (name == u"skewX" && n.size() == 1)
        return Affine{1, 0, std::tan(radians(n[0])), 1, 0, 0};
    if (name == u"skewY" && n.size() == 1)
        return Affine{1, std::tan(radians(n[0])), 0, 1, 0, 0};
    return std::nullopt;
}

}  // namespace

Box Box::united(const Box& other) const
{
    if (isEmpty())
        return other;
    if (other.isEmpty())
        return *this;
    return {std::min(left, other.left), std::min(top, other.top),
            std::max(right, other.right), std::max(bottom, other.bottom)};
}

Box Affine::map(const Box& box) const
{
    const Point corners[] = {map(Point{box.left, box.top}), map(Point{box.right, box.top}),
                             map(Point{box.left, box.bottom}),
                             map(Point{box.right, box.bottom})};
    Box out{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Point& p : corners) {
        out.left = std::min(out.left, p.x);
        out.top = std::min(out.top, p.y);
        out.right = std::max(out.right, p.x);
        out.bottom = std::max(out.bottom, p.y);
    }
    return out;
}

double Affine::scale() const { return std::sqrt(std::abs(a * d - b * c)); }

Affine operator*(const Affine& p, const Affine& q)
{
    return {p.a * q.a + p.c * q.b,       p.b * q.a + p.d * q.b,
            p.a * q.c + p.c * q.d,       p.b * q.c + p.d * q.d,
            p.a * q.e + p.c * q.f + p.e, p.b * q.e + p.d * q.f + p.f};
}

std::optional<Affine> parseTransform(QStringView text)
{
    Affine result;
    qsizetype at = 0;
    while (at < text.size()) {
        while (at < text.size() && isSeparator(text[at]))
            ++at;
        if (at == text.size())
            break;
        const qsizetype open = text.indexOf(u'(', at);
        const qsizetype close = open < 0 ? -1 : text.indexOf(u')', open);
        if (close < 0)
            return std::nullopt;
        const std::optional<QList<double>> numbers =
            arguments(text.sliced(open + 1, close - open - 1));
        if (!numbers)
            return std::nullopt;
        const std::optional<Affine> step =
            function(text.sliced(at, open - at).trimmed(), *numbers);
        if (!step)
            return std::nullopt;
        result = result * *step;
        at = close + 1;
    }
    return result;
}

double leadingNumber(QStringView text)
{
    text = text.trimmed();
    qsizetype end = 0;
    while (end < text.size()
           && (text[end].isDigit() || text[end] == u'.' || text[end] == u'-' || text[end] == u'+'
               || ((text[end] == u'e' || text[end] == u'E') && end + 1 < text.size()
                   && (text[end + 1].isDigit() || text[end + 1] == u'-'
                       || text[end + 1] == u'+'))))
        ++end;
    bool ok = false;
    const double value = text.first(end).toDouble(&ok);
    return ok ? value : 0;
}

}  // namespace kt::check
