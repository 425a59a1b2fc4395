#pragma once
// How far a long run has come, on one line of standard error that is rewritten in place.
// Only a person at a terminal sees it: redirected, standard error stays silent.

#include <QString>

#include <chrono>

namespace kt::cli {

class Progress {
public:
    explicit Progress(QString command);
    ~Progress();  // clears the line
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // Shows text, at most a few times a second, once the run has taken a while.
    void show(const QString& text);
    // Whether show() would be seen at all; a caller may skip working out its text.
    bool isShown() const { return enabled_; }

private:
    using Clock = std::chrono::steady_clock;

    QString command_;
    bool enabled_ = false;
    bool written_ = false;
    Clock::time_point start_;
    Clock::time_point last_;
};

}  // namespace kt::cli
