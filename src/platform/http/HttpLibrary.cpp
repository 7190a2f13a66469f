/*
 * Loads the HTTPS transport at run time and hands out the object that its one entry point returns.
 */
#include "platform/http/HttpLibrary.h"

#include <QString>

#include <dlfcn.h>
#include <filesystem>

namespace ostrel {
namespace {

/// The library lies in the installation's library folder, beside the folder of the running program.
std::filesystem::path LibraryPath()
{
    std::error_code failure;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failure);
    // A program at /usr/bin/x looks in /usr/lib/scenario-creator.
    return program.parent_path().parent_path() / "lib/scenario-creator/libscenario-creator-http.so";
}

struct Loaded
{
    const HttpLibrary* library = nullptr;
    QString failure;
};

Loaded LoadNow()
{
    const std::filesystem::path path = LibraryPath();
    // RTLD_NOW makes an unresolved function fail here and not at a later call. The handle is never
    // closed, so the code behind the returned object stays mapped.
    void* const handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return {.failure = QString("Cannot load the network library: %1").arg(QString::fromLocal8Bit(dlerror()))};
    const auto entry = reinterpret_cast<decltype(&OstrelHttpLibrary)>(dlsym(handle, "OstrelHttpLibrary"));
    if (!entry)
        return {.failure = QString("The network library %1 is damaged").arg(QString::fromStdString(path.string()))};
    return {.library = entry()};
}

} // namespace

const HttpLibrary* HttpLibrary::Load(QString* failure)
{
    // Runs once, with other threads waiting for it. A failure is kept too, so later calls report
    // it without a new attempt.
    static const Loaded result = LoadNow();
    if (failure && !result.library)
        *failure = result.failure;
    return result.library;
}

} // namespace ostrel
