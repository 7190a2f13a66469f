#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace ostrel::service {

/// Nobody sees the file before it is complete. A rehearsal does all the same, but removes the file in the end.
inline void WriteWholeFile(const std::filesystem::path& path, std::string_view content, bool isRehearsal = false)
{
    const std::filesystem::path draft = path.string() + ".part";
    std::ofstream stream(draft, std::ios::binary);
    stream << content;
    stream.close();
    if (!stream)
        throw std::runtime_error("cannot write " + path.string());
    if (isRehearsal)
        std::filesystem::remove(draft);
    else
        std::filesystem::rename(draft, path);
}

} // namespace ostrel::service
