#include "cli/file_name.h"

namespace kt::cli {

namespace {

// Where a byte that is not part of UTF-8 stands.
constexpr char16_t KeptByteBase = 0xDC00;
constexpr char16_t FirstKeptByte = KeptByteBase + 0x80;
constexpr char16_t LastKeptByte = KeptByteBase + 0xFF;

// The length of the well-formed UTF-8 character at i, or 0.
qsizetype utf8LengthAt(const QByteArray& bytes, qsizetype i)
{
    const auto byte = [&](qsizetype at) { return static_cast<unsigned char>(bytes[at]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80)
        return 1;
    // The second byte's range for each lead shuts out overlong forms, surrogates and code
    // points past U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    qsizetype length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (i + length > bytes.size() || byte(i + 1) < low || byte(i + 1) > high)
        return 0;
    for (qsizetype k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF)
            return 0;
    }
    return length;
}

}  // namespace

QString argumentFromBytes(const QByteArray& bytes)
{
    QString argument;
    argument.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        const qsizetype length = utf8LengthAt(bytes, i);
        if (length == 0) {
            argument += QChar(char16_t(KeptByteBase + static_cast<unsigned char>(bytes[i])));
            ++i;
            continue;
        }
        argument += QString::fromUtf8(bytes.constData() + i, length);
        i += length;
    }
    return argument;
}

QStringList programArguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments += argumentFromBytes(QByteArray(argv[i]));
    return arguments;
}

QByteArray fileNameBytes(const QString& argument)
{
    QByteArray bytes;
    bytes.reserve(argument.size());
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < argument.size(); ++i) {
        const char16_t unit = argument[i].unicode();
        const bool afterHigh = i > 0 && argument[i - 1].isHighSurrogate();
        if (unit < FirstKeptByte || unit > LastKeptByte || afterHigh)
            continue;
        bytes += QStringView(argument).mid(runStart, i - runStart).toUtf8();
        bytes += static_cast<char>(unit - KeptByteBase);
        runStart = i + 1;
    }
    bytes += QStringView(argument).mid(runStart).toUtf8();
    return bytes;
}

}  // namespace kt::cli
