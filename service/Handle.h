#pragma once

#include <memory>

namespace ostrel::service {

template <auto release>
struct Releaser
{
    void operator()(auto* object) const { release(object); }
};

/// Owns an object of a C library.
template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

} // namespace ostrel::service
