#pragma once
// The puzzle's decoder of Windows bitmaps with a colour table: 1, 4 or 8
// bits per pixel, stored plain or run-length packed (RLE8, RLE4), with the
// 40-byte (or longer) information header or the 12-byte core header.
//
// File header (little-endian): 0 "BM", 10 uint32 offset of the pixel data.
// Information header at 14: 0 uint32 its size, 4 int32 width, 8 int32 height
// (negative: rows stored top first; never with packing), 14 uint16 bits per
// pixel, 16 uint32 compression (0 none, 1 RLE8, 2 RLE4), 32 uint32 colours
// used (0: 2^bits). The core header holds 4 uint16 width, 6 uint16 height,
// 10 uint16 bits, and 3-byte colour entries instead of 4.
//
// Only the top-left 440 x 440 part is kept, as it is decoded, so a picture of
// any size costs no more memory than that part. Pixel data that the header
// promises and the file lacks, or packed data that runs past its row or
// picture, is refused; pixels a valid packed picture skips (delta, early end
// of line or of bitmap) are colour 0.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vantory {

// Where the bytes come from: a file read at offsets, never whole.
class BitmapSource {
public:
    virtual ~BitmapSource() = default;
    virtual std::uint64_t Size() = 0;
    // Up to `size` bytes at `offset` into `to`; the count read.
    virtual std::size_t ReadAt(std::uint64_t offset, std::uint8_t* to, std::size_t size) = 0;
};

enum class BitmapRefusal {
    None,
    CannotOpen,  // no bitmap, or one whose pixels are missing or inconsistent
    NoColourTable,  // 16, 24 or 32 bits per pixel
};

struct IndexedBitmap {
    BitmapRefusal refusal = BitmapRefusal::None;
    int width = 0;                       // at most 440
    int height = 0;                      // at most 440
    std::vector<std::uint32_t> colours;  // 0xffRRGGBB, 1 to 256 entries
    std::vector<std::uint8_t> pixels;    // width * height indices, top row first
};

IndexedBitmap DecodeIndexedBitmap(BitmapSource& source);

}  // namespace vantory
