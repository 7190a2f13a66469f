#pragma once

#include "service/ConnectionSettings.h"
#include "service/Outcome.h"

#include <filesystem>
#include <span>

namespace ostrel::service {

/// The settings of one run: the command line, else the environment, else the defaults.
struct Options
{
    static const char* const usage;
    static Outcome<Options> Read(std::span<char*> arguments);

    std::filesystem::path dataDir;
    /// The name under which other machines reach the service. Without one it listens on loopback alone.
    std::string host;
    /// 0 picks a free one.
    int port = 0;
    ConnectionSettings connections;
    bool needsConfirmation = true;
    bool wantsHelp = false;
};

} // namespace ostrel::service
