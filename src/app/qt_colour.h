#pragma once
// The toolkit's colours, 0xBBGGRR, as Qt's and back.

#include <QColor>

#include "toolkit/toolkit.h"

namespace kt {

inline QColor toQColor(Colour colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

inline Colour fromQColor(const QColor& colour)
{
    return static_cast<Colour>(colour.red()) | static_cast<Colour>(colour.green()) << 8
           | static_cast<Colour>(colour.blue()) << 16;
}

}  // namespace kt
