#pragma once

#include <optional>
#include <string>
#include <variant>

/// The account and scenario service.
///
/// What a caller got wrong travels as a `Refusal`. What goes wrong in the service itself, such as a full disk, is
/// thrown: the request's transaction unwinds, and the one handler in `Server` answers with status 500.
namespace ostrel::service {

/// Why a request was not carried out, in words for the user.
struct Refusal
{
    std::string text;
    /// The status of the answer, if not the one that the request's refusals usually have.
    int status = 0;
};

/// Nothing, if the request was carried out.
using Verdict = std::optional<Refusal>;

template <class T>
class [[nodiscard]] Outcome
{
public:
    Outcome(T value) : content(std::move(value)) {}
    Outcome(Refusal refusal) : content(std::move(refusal)) {}

    explicit operator bool() const { return std::holds_alternative<T>(content); }
    const T& operator*() const { return std::get<T>(content); }
    const T* operator->() const { return &**this; }
    const Refusal& Why() const { return std::get<Refusal>(content); }

private:
    std::variant<T, Refusal> content;
};

} // namespace ostrel::service
