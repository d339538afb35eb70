#pragma once
// An in-memory file system for the fuzz targets: the readers and writers run
// unchanged over bytes the fuzzer chose, without touching the disk, so each
// input costs microseconds and leaves nothing behind.

#include "base/core/FileSystem.h"

#include <cstdlib>
#include <map>
#include <set>
#include <string>

namespace vantory::fuzz {

class MemoryFiles final : public FileSystem {
public:
    std::map<std::string, Bytes> files;
    std::set<std::string> readOnly;

    bool Exists(const std::string& path) override { return files.contains(path); }
    bool IsWritable(const std::string& path) override {
        return Exists(path) && !readOnly.contains(path);
    }
    std::optional<Bytes> ReadAll(const std::string& path) override {
        const auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        return it->second;
    }
    std::optional<Bytes> ReadAt(const std::string& path, std::uint64_t offset,
                                std::size_t size) override {
        const auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        const Bytes& f = it->second;
        if (offset >= f.size()) return Bytes{};
        const std::size_t n = std::min<std::uint64_t>(size, f.size() - offset);
        return Bytes(f.begin() + static_cast<std::ptrdiff_t>(offset),
                     f.begin() + static_cast<std::ptrdiff_t>(offset + n));
    }
    IoStatus WriteAt(const std::string& path, std::uint64_t offset,
                     std::span<const std::uint8_t> data) override {
        const auto it = files.find(path);
        if (it == files.end() || readOnly.contains(path)) return IoStatus::OpenFailed;
        Bytes& f = it->second;
        if (f.size() < offset + data.size()) f.resize(offset + data.size());
        std::copy(data.begin(), data.end(), f.begin() + static_cast<std::ptrdiff_t>(offset));
        return IoStatus::Ok;
    }
    IoStatus WriteNew(const std::string& path, std::span<const std::uint8_t> data) override {
        if (readOnly.contains(path)) return IoStatus::OpenFailed;
        files[path] = Bytes(data.begin(), data.end());
        return IoStatus::Ok;
    }
    bool Remove(const std::string& path) override {
        files.erase(path);
        return true;
    }
    bool Rename(const std::string& from, const std::string& to) override {
        const auto it = files.find(from);
        if (it == files.end()) return false;
        Bytes moved = std::move(it->second);
        files.erase(it);
        files[to] = std::move(moved);
        return true;
    }
    // No second names here: the callers fall back to a copy.
    bool Link(const std::string&, const std::string&) override { return false; }
};

// A broken promise of a reader or writer: stop with a crash the fuzzer reports.
#define FUZZ_CHECK(condition)             \
    do {                                  \
        if (!(condition)) std::abort();   \
    } while (false)

}  // namespace vantory::fuzz
