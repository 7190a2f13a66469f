#include "service/Archive.h"

#include "service/Handle.h"
#include "service/Text.h"

#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <stdexcept>

namespace ostrel::service {
namespace {

constexpr zip_int64_t maxEntries = 2'000;
constexpr zip_int64_t maxUnpackedBytes = 256 << 20;
// Pictures hardly shrink and texts shrink a few times, so an archive that grows a hundredfold is a trap. A small
// one may grow more, up to a size that harms nobody.
constexpr zip_int64_t maxGrowth = 100;
constexpr zip_int64_t freeUnpackedBytes = 8 << 20;

using Source = Handle<zip_source_t, zip_source_free>;
using Zip = Handle<zip_t, zip_discard>;

const Refusal damaged{"The upload is not a readable zip archive."};
const Refusal tooLarge{"The scenario is too large."};

void RequireOfZip(bool hasWorked)
{
    if (!hasWorked)
        throw std::runtime_error("cannot repack an archive");
}

Source InMemory(std::string_view bytes)
{
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr));
    RequireOfZip(source != nullptr);
    return source;
}

Zip Open(const Source& source, int flags)
{
    Zip archive(zip_open_from_source(source.get(), flags, nullptr));
    // An open archive owns a reference to its source.
    if (archive)
        zip_source_keep(source.get());
    return archive;
}

std::string ContentOf(const Source& source)
{
    zip_stat_t facts;
    RequireOfZip(zip_source_stat(source.get(), &facts) == 0 && zip_source_open(source.get()) == 0);
    std::string bytes(facts.size, '\0');
    RequireOfZip(zip_source_read(source.get(), bytes.data(), bytes.size()) == std::ssize(bytes));
    return bytes;
}

bool StaysInside(std::string_view name)
{
    const std::filesystem::path path(name);
    return !name.empty() && path.is_relative() && name.find('\\') == name.npos && !HasControlCharacters(name) &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

/// Entries are copied as they are packed, so sizes that add up to more than there is could fill any memory.
bool PackedSizesFit(zip_t* archive, zip_uint64_t bytesLeft)
{
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        zip_stat_t entry;
        if (zip_stat_index(archive, index, 0, &entry) != 0 || entry.comp_size > bytesLeft)
            return false;
        bytesLeft -= entry.comp_size;
    }
    return true;
}

/// Unpacks every entry, since the sizes and checksums that an archive states may be lies.
Verdict Inspect(zip_t* archive, std::size_t packedBytes)
{
    const zip_int64_t allowedBytes =
        std::min(maxUnpackedBytes, std::max(freeUnpackedBytes, maxGrowth * static_cast<zip_int64_t>(packedBytes)));
    const zip_int64_t entries = zip_get_num_entries(archive, 0);
    if (entries <= 0)
        return damaged;
    if (entries > maxEntries)
        return tooLarge;

    zip_int64_t unpackedBytes = 0;
    for (zip_int64_t index = 0; index < entries; ++index) {
        const char* name = zip_get_name(archive, index, 0);
        const Handle<zip_file_t, zip_fclose> file(zip_fopen_index(archive, index, 0));
        if (!name || !file)
            return damaged;
        if (!StaysInside(name))
            return Refusal{"The upload names a file outside the scenario's folder."};

        char chunk[1 << 14];
        while (const zip_int64_t length = zip_fread(file.get(), chunk, sizeof chunk)) {
            if (length < 0)
                return damaged;
            unpackedBytes += length;
            if (unpackedBytes > allowedBytes)
                return tooLarge;
        }
    }
    return {};
}

/// False if the name is taken or the entry cannot be read.
bool CopyEntry(zip_t* from, zip_int64_t index, zip_t* to)
{
    const std::string name = std::string("scenario/") + zip_get_name(from, index, 0);
    if (name.ends_with('/'))
        return zip_dir_add(to, name.c_str(), ZIP_FL_ENC_UTF_8) >= 0;

    zip_source_t* content = zip_source_zip(to, from, index, 0, 0, -1);
    const zip_int64_t copy = content ? zip_file_add(to, name.c_str(), content, ZIP_FL_ENC_UTF_8) : -1;
    if (copy < 0) {
        zip_source_free(content);
        return false;
    }
    // Whatever it was in the upload, a link or a program, it is handed on as a plain file.
    constexpr zip_uint32_t plainFile = S_IFREG | 0644;
    RequireOfZip(zip_file_set_external_attributes(to, copy, 0, ZIP_OPSYS_UNIX, plainFile << 16) == 0);
    return true;
}

} // namespace

Outcome<std::string> RepackForDownload(std::string_view upload)
{
    const Zip uploaded = Open(InMemory(upload), ZIP_RDONLY);
    if (!uploaded || !PackedSizesFit(uploaded.get(), upload.size()))
        return damaged;
    if (const Verdict refusal = Inspect(uploaded.get(), upload.size()))
        return *refusal;

    const Source memory = InMemory({});
    Zip repacked = Open(memory, ZIP_TRUNCATE);
    RequireOfZip(repacked != nullptr);
    for (zip_int64_t index = 0; index < zip_get_num_entries(uploaded.get(), 0); ++index)
        if (!CopyEntry(uploaded.get(), index, repacked.get()))
            return damaged;

    // Only closing reads the entries to their stated ends. It frees the archive if it succeeds.
    if (zip_close(repacked.get()) != 0)
        return damaged;
    static_cast<void>(repacked.release());
    return ContentOf(memory);
}

} // namespace ostrel::service
