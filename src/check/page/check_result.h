#pragma once
// The self-check's one way of saying that a step gave nothing: a value, or the reason there
// is none, with the place in the document that the reason lies at, when it lies at one.

#include <QString>

#include <utility>
#include <variant>

namespace kt::check {

struct Reason {
    QString text;
    qint64 line = 0;    // 1-based; 0 when the reason lies at no place in the document
    qint64 column = 0;  // 1-based
};

// What a step that gives no value gives when it succeeds.
struct Done {};

template <typename T>
class Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Reason reason) : value_(std::move(reason)) {}

    explicit operator bool() const { return std::holds_alternative<T>(value_); }
    T& operator*() { return std::get<T>(value_); }
    const T& operator*() const { return std::get<T>(value_); }
    T* operator->() { return &std::get<T>(value_); }
    const T* operator->() const { return &std::get<T>(value_); }

    // Only when there is no value.
    const Reason& reason() const { return std::get<Reason>(value_); }

private:
    std::variant<T, Reason> value_;
};

}  // namespace kt::check
