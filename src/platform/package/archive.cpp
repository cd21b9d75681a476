#include "platform/package/archive.hpp"

#include "platform/package/manifest.hpp"
#include "platform/package/package.hpp"
#include "platform/paint/surface.hpp"

#include <zip.h>

#include <ctime>

namespace qm {
namespace {

using Archive = Owned<zip_t, zip_discard>;
using Source = Owned<zip_source_t, zip_source_free>;

constexpr std::string_view manifestName = "package.json";
constexpr std::string_view soundFolder = "sounds/";
constexpr std::string_view soundEnding = ".ogg";

constexpr zip_int64_t mostEntries = 1024;
constexpr zip_uint64_t mostBytes = 64 << 20; ///< of all entries together, unpacked

constexpr std::time_t entryDate = 1'000'000'000;

void require(bool holds, const char* otherwise) {
    if (!holds)
        throw PackageError(otherwise);
}

Archive open(const Source& source, int flags) {
    Archive archive(source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr);
    require(archive != nullptr, "not a package archive");
    zip_source_keep(source.get()); // the archive has taken over the first reference
    return archive;
}

std::string readEntry(zip_t* archive, const zip_stat_t& entry) {
    const Owned<zip_file_t, zip_fclose> file(zip_fopen_index(archive, entry.index, 0));
    std::string bytes(entry.size, '\0');
    char surplus = 0;
    // The checksum is only tested by reading up against the end.
    require(file && zip_fread(file.get(), bytes.data(), entry.size) == static_cast<zip_int64_t>(entry.size) &&
                zip_fread(file.get(), &surplus, 1) == 0,
            "the archive is damaged");
    return bytes;
}

/// `bytes` must last until the archive is closed.
void addEntry(zip_t* archive, const std::string& name, std::string_view bytes, zip_int32_t method) {
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    require(index >= 0, "cannot add to the archive");
    zip_set_file_compression(archive, index, method, method == ZIP_CM_DEFLATE ? 6 : 0);
    zip_file_set_mtime(archive, index, entryDate, 0);
}

} // namespace

PackageContent readArchive(std::string_view bytes) {
    const Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr));
    const Archive archive = open(source, ZIP_RDONLY);
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    require(count <= mostEntries, "the archive has too many entries");

    std::string manifest;
    decltype(PackageContent::sounds) sounds;
    zip_uint64_t room = mostBytes;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t entry;
        require(zip_stat_index(archive.get(), index, 0, &entry) == 0 && entry.name, "the archive is damaged");
        require(entry.size <= room, "the archive is too large");
        room -= entry.size;

        std::string_view name = entry.name;
        if (name == manifestName) {
            manifest = readEntry(archive.get(), entry);
        } else if (name.starts_with(soundFolder) && name.ends_with(soundEnding)) {
            name.remove_prefix(soundFolder.size());
            name.remove_suffix(soundEnding.size());
            sounds.emplace(name, std::make_shared<const std::string>(readEntry(archive.get(), entry)));
        }
    }
    PackageContent content = readManifest(manifest);
    content.sounds = std::move(sounds);
    return content;
}

std::string writeArchive(const PackageContent& content) {
    const Source buffer(zip_source_buffer_create(nullptr, 0, 0, nullptr));
    Archive archive = open(buffer, ZIP_TRUNCATE);
    const std::string manifest = writeManifest(content);
    addEntry(archive.get(), std::string(manifestName), manifest, ZIP_CM_DEFLATE);
    for (const auto& [name, ogg] : content.sounds)
        addEntry(archive.get(), std::string(soundFolder) + name + std::string(soundEnding), *ogg,
                 ZIP_CM_STORE);
    require(zip_close(archive.release()) == 0, "cannot finish the archive");

    zip_stat_t whole;
    require(zip_source_stat(buffer.get(), &whole) == 0 && zip_source_open(buffer.get()) == 0,
            "cannot finish the archive");
    std::string bytes(whole.size, '\0');
    zip_source_read(buffer.get(), bytes.data(), bytes.size());
    zip_source_close(buffer.get());
    return bytes;
}

} // namespace qm
