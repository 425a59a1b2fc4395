#pragma once
// The program's arguments as given. A file name is a string of bytes that need not be UTF-8;
// each byte that is not part of UTF-8 stands in the text as a lone low surrogate (U+DC80 to
// U+DCFF, which valid UTF-8 never yields), so the name opens and is written under exactly
// the bytes the user gave.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kt::cli {

// The arguments, each decoded as UTF-8 with its other bytes kept as above.
QStringList programArguments(int argc, char* argv[]);

// One argument decoded so.
QString argumentFromBytes(const QByteArray& bytes);

// The bytes that the argument was given as: the file name to open.
QByteArray fileNameBytes(const QString& argument);

}  // namespace kt::cli
