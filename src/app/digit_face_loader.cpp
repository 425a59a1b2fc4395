#include "app/digit_face_loader.h"

#include <QFontDatabase>
#include <QString>

#include "core/digit_face.h"

namespace kt {

void loadDigitFace()
{
    const QString standIn = QString::fromLatin1(StandInDigitFace);
    if (QFontDatabase::hasFamily(standIn))
        return;
#ifdef KT_DIGIT_FACE
    QFontDatabase::addApplicationFont(QStringLiteral(KT_DIGIT_FACE));
#endif
}

}  // namespace kt
