#pragma once

#include <filesystem>

namespace ostrel::service {

/// The PEM files by which the service proves who it is.
struct Certificate
{
    /// Those of the folder. If it has no certificate, a self-signed one for localhost is made.
    static Certificate In(const std::filesystem::path& folder);

    std::filesystem::path chain;
    std::filesystem::path key;
};

} // namespace ostrel::service
