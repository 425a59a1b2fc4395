#include "app/control_font.h"

#include <QApplication>
#include <QStringList>

namespace kt {

// Every attribute is set, so that no control inherits the bold title font of its group box.
QFont fontFor(const FontSpec& wanted)
{
    QFont font = QApplication::font();
    font.setFamilies(wanted.face == Face::Hei ? QStringList{QStringLiteral("黑体")}
                                              : font.families());
    if (wanted.face == Face::Gui)
        font.setPointSizeF(font.pointSizeF());
    else
        font.setPixelSize(wanted.pixels);
    font.setWeight(wanted.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(false);
    return font;
}

}  // namespace kt
