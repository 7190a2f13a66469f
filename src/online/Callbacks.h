#pragma once

#include <QPointer>

#include <functional>

namespace ostrel::server {

/// Calls a callback that may be empty.
template <class... Parameters>
void Tell(const std::function<void(Parameters...)>& callback, std::type_identity_t<Parameters>... arguments)
{
    if (callback)
        callback(std::move(arguments)...);
}

/// A callback that does nothing once its receiver is gone:
///     user.Logout(WhileAlive(*this, [this](const Error& result) { ... }));
auto WhileAlive(QObject& receiver, auto callback)
{
    return [alive = QPointer(&receiver), callback = std::move(callback)](auto&&... arguments) {
        if (alive)
            callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

} // namespace ostrel::server
