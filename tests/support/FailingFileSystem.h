#pragma once
#include "base/core/FileSystem.h"

#include <cstddef>
#include <limits>

namespace vantory::testing {

// The real file system, except that writes stop after a budget of bytes:
// the write that crosses the budget stores only the bytes within it and
// reports failure, like a disk that fills up part-way. Renames and links can
// be made to fail too. Install it with ScopedFileSystem.
class FailingFileSystem : public PosixFileSystem {
public:
    static constexpr std::size_t kUnlimited = std::numeric_limits<std::size_t>::max();

    void FailWritesAfter(std::size_t bytes) { budget_ = bytes; }
    void FailRenames(bool fail) { failRenames_ = fail; }
    void FailLinks(bool fail) { failLinks_ = fail; }
    void FailReads(bool fail) { failReads_ = fail; }
    // Every existing file counts as read-only, as for a user without write
    // rights (root ignores the mode bits, so tests cannot rely on chmod).
    void MakeFilesReadOnly(bool readOnly) { readOnly_ = readOnly; }
    // New files cannot be made, as in a read-only directory.
    void FailCreates(bool fail) { failCreates_ = fail; }

    bool IsWritable(const std::string& path) override;

    std::optional<Bytes> ReadAll(const std::string& path) override;
    std::optional<Bytes> ReadAt(const std::string& path, std::uint64_t offset,
                                std::size_t size) override;
    IoStatus WriteAt(const std::string& path, std::uint64_t offset,
                     std::span<const std::uint8_t> data) override;
    IoStatus WriteNew(const std::string& path, std::span<const std::uint8_t> data) override;
    bool CreateLike(const std::string& model, const std::string& path) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool Link(const std::string& existing, const std::string& newName) override;

private:
    // How many of `size` bytes may still be written; charges the budget.
    std::size_t Allow(std::size_t size);

    std::size_t budget_ = kUnlimited;
    bool failRenames_ = false;
    bool failLinks_ = false;
    bool failReads_ = false;
    bool readOnly_ = false;
    bool failCreates_ = false;
};

}  // namespace vantory::testing
