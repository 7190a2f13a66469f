#pragma once

#include "platform/system/Failure.h"

#include <QString>

#include <optional>
#include <utility>

namespace ostrel {

/// The text of a failure, or none for a success. There are no error codes, and an empty text is still a failure.
class AbstractError
{
public:
    bool HasError() const { return error.has_value(); }
    /// Whoever makes an error localises its text, so it is ready to show. A success gives the empty text.
    QString GetLocalisedError() const { return error.value_or(QString()); }

protected:
    AbstractError() = default;
    explicit AbstractError(QString text) : error(std::move(text)) {}

    std::optional<QString> error;
};

/// The result of an operation that can fail and has nothing else to give.
class [[nodiscard]] Error : public AbstractError
{
public:
    static const Error none;

    Error() = default;
    explicit Error(QString text) : AbstractError(std::move(text)) {}
    explicit Error(const AbstractError& other) : AbstractError(other) {}
    explicit Error(const Failure& failure) : AbstractError(failure.message) {}

    friend bool operator==(const Error& left, const Error& right) { return left.error == right.error; }
};

inline const Error Error::none;

/// The failure of a call given a position outside a sequence of `count` elements.
inline Error IndexOutOfRange(qsizetype index, qsizetype count)
{
    return Error(QStringLiteral("The index %1 is out of range for %2 elements.").arg(index).arg(count));
}

/// The result of an account request.
class [[nodiscard]] NetworkError : public Error
{
public:
    static const NetworkError none;

    NetworkError() = default;
    NetworkError(QString text, qint64 httpCode) : Error(std::move(text)), httpCode(httpCode) {}

    /// The status of the failed request; 0 when none was received.
    qint64 httpCode = 0;
};

inline const NetworkError NetworkError::none;

/// A value or the reason why there is none. Both convert to it: `return value;` and `return Error(text);`.
template <class T>
class [[nodiscard]] ErrorOr : public AbstractError
{
public:
    static const ErrorOr promotionError;

    ErrorOr(T value) : value(std::move(value)) {}
    ErrorOr(const Error& failure) : AbstractError(failure) {}
    explicit ErrorOr(const Failure& failure) : AbstractError(failure.message) {}

    /// Passes a failure on. A success has no value to give, so it becomes `promotionError`.
    static ErrorOr Promote(const Error& failure) { return failure.HasError() ? ErrorOr(failure) : promotionError; }
    /// Drops the value.
    Error Demote() const { return Error(*this); }

    bool HasValue() const { return !HasError(); }

    /// The value; of a failure, T's default.
    const T& GetValue() const& { return value; }
    T& GetValue() & { return value; }
    T GetValue() && { return std::move(value); }

    bool TryGet(T& out) const
    {
        out = value;
        return HasValue();
    }

private:
    T value{};
};

template <class T>
const ErrorOr<T> ErrorOr<T>::promotionError{Error(QStringLiteral("error promoting"))};

} // namespace ostrel
