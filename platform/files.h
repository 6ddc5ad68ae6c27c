#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole files. A file is replaced in one step, so a crash or a power cut leaves the old one or the new one, never a
/// mixture; what a crashed process left half written is deleted by the next write into its folder. Reading sees a save
/// that is still on its way to the disk. Safe on any thread.
namespace Platform::Files {

/// What the game stores holds a few kilobytes: a stored file far larger than that is not one that it wrote.
constexpr std::size_t kStoredFileLimit = 4u << 20;

bool Exists(const std::string& path);
/// None when the file is missing, cannot be read, or holds more than `limit` bytes.
std::optional<std::string> Read(const std::string& path, std::size_t limit = SIZE_MAX);
/// Reads a file that the game stored. None when it is missing, and also, with an error that names it, when it cannot
/// be read for now, as for lack of permission (it stays where it is, as it may be whole, and `Save` leaves it so until
/// a read succeeds), or when it is read with an error of the disk, such as a bad spot, once and again, or holds more
/// than `limit` bytes or is no plain file, or none that can ever be opened, such as a socket or a link that leads round
/// to itself (it is set aside with its bytes, so that the next save writes a fresh file in its place).
std::optional<std::string> ReadStored(const std::string& path, std::size_t limit = kStoredFileLimit);
/// The names of the files and folders directly in `folder`, sorted; empty when there is no such folder.
std::vector<std::string> List(const std::string& folder);

/// Replaces the file in the background, making its folder if need be: the way to save from inside a frame. A failure
/// is logged, once for as long as the file keeps failing. Bytes that `ReadStored` would refuse, more than
/// `kStoredFileLimit`, are not saved, and the file stays as it was.
void Save(const std::string& path, std::string bytes);
/// Waits until every save has reached the disk. The end of the process does so too.
void Flush();

/// Replaces the file before returning, making its folder if need be, even one that could not be read. Throws
/// `std::system_error`.
void Write(const std::string& path, std::string_view bytes);
/// `Write` for a file that is read back with `ReadStored`: bytes that it would refuse, more than `kStoredFileLimit`,
/// are not written, and the file stays as it was. Throws `std::system_error`, and `std::length_error`, which names the
/// file, for those bytes.
void WriteStored(const std::string& path, std::string_view bytes);
/// Makes the folder and those above it. Throws `std::system_error`.
void MakeFolder(const std::string& path);
/// Deletes a file, or a folder with all that it holds. False when it is still there.
bool Remove(const std::string& path);
/// Renames a file that cannot be understood to `path` + ".damaged", or to `path` + ".2.damaged" and so on when that is
/// taken, so that no earlier damaged copy is lost, and logs an error that names both.
void SetAside(const std::string& path);

/// Whether `name`, which may come from outside, stays inside any folder that it is joined to.
bool StaysInside(std::string_view name);

}  // namespace Platform::Files
