/*
 * Puts switches and a byte budget in front of the real file operations, so that tests can make
 * chosen ones fail. Each method checks its switch first and otherwise passes the call on to
 * PosixFileSystem. The two write methods share one budget through Allow, so earlier writes decide
 * where a later one breaks off.
 */
#include "tests/support/FailingFileSystem.h"

#include <algorithm>
#include <filesystem>

namespace vantory::testing {

std::size_t FailingFileSystem::Allow(std::size_t size) {
    // An unlimited budget is not charged. With 100 left, a write of 60 gets all 60, the next of 60
    // gets 40, and later ones get 0.
    if (budget_ == kUnlimited) return size;
    const std::size_t allowed = std::min(size, budget_);
    budget_ -= allowed;
    return allowed;
}

bool FailingFileSystem::IsWritable(const std::string& path) {
    return !readOnly_ && PosixFileSystem::IsWritable(path);
}

std::optional<Bytes> FailingFileSystem::ReadAll(const std::string& path) {
    // Only an existing file fails. For a missing one the real class gives its usual answer, so
    // callers can still tell the two cases apart.
    if (failReads_ && Exists(path)) return std::nullopt;
    return PosixFileSystem::ReadAll(path);
}

std::optional<Bytes> FailingFileSystem::ReadAt(const std::string& path, std::uint64_t offset,
                                               std::size_t size) {
    if (failReads_ && Exists(path)) return std::nullopt;
    return PosixFileSystem::ReadAt(path, offset, size);
}

IoStatus FailingFileSystem::WriteAt(const std::string& path, std::uint64_t offset,
                                    std::span<const std::uint8_t> data) {
    if (readOnly_ && Exists(path)) return IoStatus::OpenFailed;
    const std::size_t allowed = Allow(data.size());
    if (allowed == data.size()) return PosixFileSystem::WriteAt(path, offset, data);
    // Store the part that fits, as a full disk would, then fail the way the
    // real implementation does: whatever went past the old end is cut off
    // again, a part-way overwrite inside the file stays.
    std::error_code ec;
    // Taken before the write, because afterwards the old end is no longer known.
    const auto oldSize = std::filesystem::file_size(path, ec);
    if (ec) return IoStatus::OpenFailed;
    const IoStatus partial = PosixFileSystem::WriteAt(path, offset, data.first(allowed));
    if (partial == IoStatus::OpenFailed) return partial;
    // With 100 bytes on file, 30 to write at 90 and 20 allowed, the file grows to 110 and is cut
    // back to 100. Bytes 90 to 99 keep the new data.
    if (offset + data.size() > oldSize) std::filesystem::resize_file(path, oldSize, ec);
    return IoStatus::WriteFailed;
}

IoStatus FailingFileSystem::WriteNew(const std::string& path, std::span<const std::uint8_t> data) {
    if (failCreates_ && !Exists(path)) return IoStatus::OpenFailed;
    const std::size_t allowed = Allow(data.size());
    if (allowed == data.size()) return PosixFileSystem::WriteNew(path, data);
    const IoStatus partial = PosixFileSystem::WriteNew(path, data.first(allowed));
    // Nothing is cut back here: a new file that ran out of budget stays short.
    return partial == IoStatus::OpenFailed ? partial : IoStatus::WriteFailed;
}

bool FailingFileSystem::CreateLike(const std::string& model, const std::string& path) {
    // A name that already exists is not a creation, so it passes the switch.
    if (failCreates_ && !Exists(path)) return false;
    return PosixFileSystem::CreateLike(model, path);
}

bool FailingFileSystem::Rename(const std::string& from, const std::string& to) {
    return !failRenames_ && PosixFileSystem::Rename(from, to);
}

bool FailingFileSystem::Link(const std::string& existing, const std::string& newName) {
    return !failLinks_ && PosixFileSystem::Link(existing, newName);
}

}  // namespace vantory::testing
