#pragma once
// The faces a control of either window is set in.

#include <QFont>

namespace kt {

// Default: the platform's face at the given height. Gui: the platform's user-interface font.
enum class Face { Default, Gui, Hei };

struct FontSpec {
    Face face;
    int pixels = 0;  // character height
    bool bold = false;
};

constexpr FontSpec defaultFace(int pixels, bool bold = false)
{
    return {Face::Default, pixels, bold};
}
constexpr FontSpec hei(int pixels, bool bold = false)
{
    return {Face::Hei, pixels, bold};
}
inline constexpr FontSpec GuiFont{Face::Gui};

QFont fontFor(const FontSpec& wanted);

}  // namespace kt
