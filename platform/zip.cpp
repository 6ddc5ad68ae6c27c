/*
 * Unpacks zip archives from memory into a map of names and bytes, and packs such a map again,
 * through libzip. Unpacking answers a bad archive with an empty result, while packing throws. Both
 * lean on libzip's reference counts: a source handed over successfully belongs to the archive, so
 * an extra reference is taken for the local owner.
 */
#include "platform/zip.h"

#include <zip.h>

#include <array>
#include <memory>
#include <stdexcept>

#include "platform/files.h"

namespace Platform::Zip {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using File = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

/// 1 January 2000, in the archive's own form, for every entry.
constexpr zip_uint16_t entryDate = (2000 - 1980) << 9 | 1 << 5 | 1;

// The source borrows `bytes` without copying, so they must outlive its last use.
Source SourceOf(std::string_view bytes) {
  return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

/// `source` stays the caller's too.
Archive Open(const Source& source, int flags) {
  Archive archive(source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr, zip_discard);
  // Success hands the caller's reference to the archive, so another is added; on failure the
  // caller still has its own.
  if (archive) zip_source_keep(source.get());
  return archive;
}

/// Reads to the end, whatever size was declared: only there is the checksum checked.
template <class ReadChunk>
std::optional<std::string> ReadAll(std::uint64_t maxBytes, ReadChunk read) {
  std::string bytes;
  std::array<char, 16384> chunk;
  for (;;) {
    const zip_int64_t count = read(chunk.data(), chunk.size());
    if (count == 0) return bytes;
    // The limit is checked before the chunk is added: with 16384 bytes read and a limit of 20000,
    // another 16384 gives none.
    if (count < 0 || bytes.size() + count > maxBytes) return std::nullopt;
    bytes.append(chunk.data(), count);
  }
}

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("Cannot pack the archive");
}

}  // namespace

std::optional<Entries> Unpack(std::string_view bytes, std::uint64_t maxBytes) {
  if (bytes.empty()) return std::nullopt;
  const Archive archive = Open(SourceOf(bytes), ZIP_RDONLY | ZIP_CHECKCONS);
  if (!archive) return std::nullopt;

  Entries entries;
  for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
    const char* name = zip_get_name(archive.get(), index, 0);
    if (!name || !Files::StaysInside(name)) return std::nullopt;
    // A folder entry has no content to keep, but its name has been checked like the others.
    if (std::string_view(name).ends_with('/')) continue;

    const File file(zip_fopen_index(archive.get(), index, 0), zip_fclose);
    if (!file) return std::nullopt;
    auto content = ReadAll(maxBytes, [&](char* to, std::size_t size) { return zip_fread(file.get(), to, size); });
    if (!content) return std::nullopt;
    // The limit covers the archive as a whole: of 100 bytes, a file of 60 leaves 40 for the rest.
    maxBytes -= content->size();
    entries.emplace(name, std::move(*content));
  }
  return entries;
}

std::string Pack(const Entries& entries) {
  // The library writes nothing at all for no entries; an empty archive is its end record alone.
  if (entries.empty()) return "PK\5\6" + std::string(18, '\0');

  const Source output = SourceOf({});
  Archive archive = Open(output, ZIP_TRUNCATE);
  Require(archive != nullptr);
  for (const auto& [name, bytes] : entries) {
    const Source content = SourceOf(bytes);
    const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), content.get(), ZIP_FL_ENC_UTF_8);
    Require(index >= 0);
    // The archive reads the content only in `zip_close`, so `entries` must stay unchanged until
    // then.
    zip_source_keep(content.get());
    Require(zip_file_set_dostime(archive.get(), index, 0, entryDate, 0) == 0);
  }
  Require(zip_close(archive.get()) == 0);
  // A successful `zip_close` has freed the archive, so `zip_discard` must not run on it. After a
  // failure it still does.
  static_cast<void>(archive.release());

  // `output` outlives the archive through the reference added in `Open`, and now holds the packed
  // bytes.
  Require(zip_source_open(output.get()) == 0);
  auto bytes = ReadAll(UINT64_MAX, [&](char* to, std::size_t size) { return zip_source_read(output.get(), to, size); });
  zip_source_close(output.get());
  Require(bytes.has_value());
  return std::move(*bytes);
}

}  // namespace Platform::Zip
