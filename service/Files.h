#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace ostrel::service {

/// Nobody sees the file before it is complete.
inline void WriteWholeFile(const std::filesystem::path& path, std::string_view content)
{
    const std::filesystem::path draft = path.string() + ".part";
    std::ofstream stream(draft, std::ios::binary);
    stream << content;
    stream.close();
    if (!stream)
        throw std::runtime_error("cannot write " + path.string());
    std::filesystem::rename(draft, path);
}

} // namespace ostrel::service
