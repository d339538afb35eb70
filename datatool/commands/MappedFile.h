#pragma once
// A data file mapped read-only for an export: its pages come from the page
// cache as they are read, with no buffer to fill and copy first, which is
// most of an export's time for a full contacts file (1.8 MB).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace vantory::datatool {

class MappedFile final {
public:
    // Whether `path` could be opened and mapped (an empty file maps to an
    // empty span).
    bool Open(const std::string& path);
    ~MappedFile();
    MappedFile() = default;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::span<const std::uint8_t> bytes() const { return {data_, size_}; }

private:
    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace vantory::datatool
