#include "cli/progress.h"

#include <QCoreApplication>

#include <unistd.h>

#include <cstdio>

namespace kt::cli {

namespace {

// A short run says nothing; a long one is told often enough to look alive.
constexpr auto QuietStart = std::chrono::milliseconds(300);
constexpr auto Interval = std::chrono::milliseconds(200);

void write(const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
    std::fflush(stderr);
}

}  // namespace

Progress::Progress(QString command)
    : command_(std::move(command)), enabled_(::isatty(STDERR_FILENO) == 1), start_(Clock::now()),
      last_(start_)
{
}

Progress::~Progress()
{
    if (written_)
        write("\r\033[K");
}

void Progress::show(const QString& text)
{
    if (!enabled_)
        return;
    const Clock::time_point now = Clock::now();
    if (now - start_ < QuietStart || (written_ && now - last_ < Interval))
        return;
    last_ = now;
    written_ = true;
    write(QStringLiteral("\r\033[K%1 %2: %3")
              .arg(QCoreApplication::applicationName(), command_, text)
              .toUtf8());
}

}  // namespace kt::cli
