/*
 * Decodes a bitmap in three steps that must run in order: the header is read and checked, then the
 * colour table, then the pixels by the plain or the packed reader. Both readers write through
 * Canvas, which sizes the output and drops whatever falls outside the kept part. The plain reader
 * knows where each row lies and reads just the kept bytes, while the packed one has to walk the
 * data from its start through ByteStream. A failure in a step ends the decoding with a refusal and
 * no picture.
 */
#include "puzzle/core/IndexedBitmap.h"

#include "puzzle/core/PuzzleBoard.h"

#include <algorithm>
#include <array>
#include <optional>

namespace vantory {
namespace {

constexpr std::uint64_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kPlain = 0, kRle8 = 1, kRle4 = 2;

// Joins the bytes one by one, so the result depends on neither the machine's byte order nor the
// alignment of p. The casts keep the shift by 24 unsigned.
std::uint32_t U32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

IndexedBitmap Refused(BitmapRefusal refusal) {
    IndexedBitmap out;
    out.refusal = refusal;
    return out;
}

struct Header {
    std::uint64_t pixelsAt = 0;
    std::uint64_t tableAt = 0;
    std::uint32_t entrySize = 4;
    std::int64_t width = 0;
    std::int64_t rows = 0;
    bool topDown = false;
    int bits = 0;
    std::uint32_t compression = kPlain;
    std::uint32_t colours = 0;
};

// The kept part of the picture: pixels outside it are dropped as they come.
class Canvas {
public:
    // The pixels start as zeros because packed data may skip some of them. rows_ keeps the full
    // row count, not the cut one, since KeptRow needs it to turn bottom-up rows over.
    Canvas(const Header& h, IndexedBitmap& out) : rows_(h.rows), topDown_(h.topDown), out_(out) {
        out.width = static_cast<int>(std::min<std::int64_t>(h.width, kMaxPictureSide));
        out.height = static_cast<int>(std::min<std::int64_t>(h.rows, kMaxPictureSide));
        out.pixels.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height), 0);
    }
    // The picture row (top first) of a file row, or -1 when it is not kept.
    std::int64_t KeptRow(std::int64_t fileRow) const {
        // With 500 rows stored bottom up, file row 499 is picture row 0, file row 60 is row 439
        // and still kept, and file row 59 would be row 440 and gives -1. The caller must pass a
        // row below rows_, or the result could be another negative number.
        const std::int64_t y = topDown_ ? fileRow : rows_ - 1 - fileRow;
        return y < out_.height ? y : -1;
    }
    void Set(std::int64_t keptRow, std::int64_t x, std::uint8_t index) {
        // Callers go on counting x past the kept width, so a run that crosses column 440 needs no
        // special case. There is no lower check on x, which must not be negative.
        if (keptRow < 0 || x >= out_.width) return;
        out_.pixels[static_cast<std::size_t>(keptRow * out_.width + x)] = index;
    }

private:
    std::int64_t rows_;
    bool topDown_;
    IndexedBitmap& out_;
};

// Reads the file forward in pieces, for the packed data.
class ByteStream {
public:
    ByteStream(BitmapSource& source, std::uint64_t from) : source_(source), next_(from) {}
    bool Next(std::uint8_t& byte) {
        // Refills when the buffer is used up. next_ moves by the count really read, so a short
        // read loses nothing, and a read of zero bytes counts as the end of the data.
        if (at_ == filled_) {
            filled_ = source_.ReadAt(next_, buffer_.data(), buffer_.size());
            next_ += filled_;
            at_ = 0;
            if (filled_ == 0) return false;
        }
        byte = buffer_[at_++];
        return true;
    }

private:
    BitmapSource& source_;
    std::uint64_t next_;
    std::array<std::uint8_t, 65536> buffer_{};
    std::size_t filled_ = 0;
    std::size_t at_ = 0;
};

std::optional<Header> ReadHeader(BitmapSource& source, BitmapRefusal& refusal) {
    // Set in advance so that each early return below reports it, unless the bit depth gives a more
    // exact reason. It becomes None just before the header is returned.
    refusal = BitmapRefusal::CannotOpen;
    std::array<std::uint8_t, kFileHeaderSize + kInfoHeaderSize> b{};
    const std::size_t got = source.ReadAt(0, b.data(), b.size());
    // A file with the core header may be shorter than the 54 bytes asked for, so 26 are enough
    // here. The longer header asks for all 54 further down.
    if (got < kFileHeaderSize + kCoreHeaderSize || b[0] != 'B' || b[1] != 'M') return std::nullopt;
    Header h;
    h.pixelsAt = U32(&b[10]);
    const std::uint32_t infoSize = U32(&b[14]);
    // The colour table follows the information header directly, at 54 for the 40-byte header and
    // at 26 for the core one. The sum is made in 64 bits, so a huge infoSize cannot wrap it.
    h.tableAt = kFileHeaderSize + infoSize;
    std::uint32_t used = 0;
    if (infoSize == kCoreHeaderSize) {
        h.width = U16(&b[18]);
        h.rows = U16(&b[20]);
        h.bits = U16(&b[24]);
        h.entrySize = 3;
    } else {
        if (infoSize < kInfoHeaderSize || got < b.size()) return std::nullopt;
        h.width = static_cast<std::int32_t>(U32(&b[18]));
        // Widened to 64 bits before the sign is turned, because -2147483648 has no positive
        // counterpart in 32 bits.
        const std::int64_t height = static_cast<std::int32_t>(U32(&b[22]));
        h.topDown = height < 0;
        h.rows = h.topDown ? -height : height;
        h.bits = U16(&b[28]);
        h.compression = U32(&b[30]);
        used = U32(&b[46]);
    }
    if (h.bits == 16 || h.bits == 24 || h.bits == 32) {
        refusal = BitmapRefusal::NoColourTable;
        return std::nullopt;
    }
    if (h.bits != 1 && h.bits != 4 && h.bits != 8) return std::nullopt;
    if (h.width <= 0 || h.rows <= 0) return std::nullopt;
    const bool packed = h.compression == kRle8 || h.compression == kRle4;
    if (h.compression != kPlain && !packed) return std::nullopt;
    // Each packing goes with one depth, RLE8 with 8 bits and RLE4 with 4. ReadPacked relies on
    // this and looks at the compression alone.
    if (packed && (h.topDown || h.bits != (h.compression == kRle8 ? 8 : 4))) return std::nullopt;
    h.colours = used == 0 ? 1u << h.bits : used;
    // Bounds the table that ReadColours allocates from a number in the file: at most 256 entries
    // of 4 bytes.
    if (h.colours > 256) return std::nullopt;
    refusal = BitmapRefusal::None;
    return h;
}

bool ReadColours(BitmapSource& source, const Header& h, IndexedBitmap& out) {
    std::vector<std::uint8_t> table(static_cast<std::size_t>(h.colours) * h.entrySize);
    if (source.ReadAt(h.tableAt, table.data(), table.size()) != table.size()) return false;
    out.colours.resize(h.colours);
    for (std::size_t i = 0; i < h.colours; ++i) {
        const std::uint8_t* e = &table[i * h.entrySize];  // blue, green, red
        // The alpha is set to opaque, and the fourth byte of a 4-byte entry is ignored. The bytes
        // 10 20 30 (hex) become 0xff302010.
        out.colours[i] = 0xff000000u | static_cast<std::uint32_t>(e[2]) << 16 | static_cast<std::uint32_t>(e[1]) << 8 | e[0];
    }
    return true;
}

// Every row the header promises must be in the file; only the kept ones are read.
bool ReadPlain(BitmapSource& source, const Header& h, IndexedBitmap& out) {
    // Rows are padded to 4 bytes: 10 pixels of 4 bits are 40 bits, which take 8 bytes in the file.
    // The last row may lack its padding, so just 5 bytes are asked of it.
    const std::uint64_t rowBytes = (static_cast<std::uint64_t>(h.width) * h.bits + 31) / 32 * 4;
    const std::uint64_t lastRowBytes = (static_cast<std::uint64_t>(h.width) * h.bits + 7) / 8;
    const std::uint64_t size = source.Size();
    // The offset is compared first because the unsigned subtraction would wrap if it lay beyond
    // the end. Width and row count are below or at 2^31, so the product fits in 64 bits.
    if (h.pixelsAt > size || size - h.pixelsAt < rowBytes * static_cast<std::uint64_t>(h.rows - 1) + lastRowBytes)
        return false;
    Canvas canvas(h, out);
    const std::size_t keptBytes = (static_cast<std::size_t>(out.width) * h.bits + 7) / 8;
    std::vector<std::uint8_t> row(keptBytes);
    const int perByte = 8 / h.bits;
    const std::uint8_t mask = static_cast<std::uint8_t>((1 << h.bits) - 1);
    for (int y = 0; y < out.height; ++y) {
        // The reverse of Canvas::KeptRow: y is already a picture row, so it goes to Set unchanged.
        const std::int64_t fileRow = h.topDown ? y : h.rows - 1 - y;
        if (source.ReadAt(h.pixelsAt + static_cast<std::uint64_t>(fileRow) * rowBytes, row.data(), keptBytes) !=
            keptBytes)
            return false;
        for (int x = 0; x < out.width; ++x) {
            // The leftmost pixel sits in the highest bits. At 4 bits, x = 0 shifts by 4 and x = 1
            // by 0; at 1 bit, x = 0 shifts by 7.
            const int shift = 8 - h.bits * (x % perByte + 1);
            canvas.Set(y, x, static_cast<std::uint8_t>((row[static_cast<std::size_t>(x / perByte)] >> shift) & mask));
        }
    }
    return true;
}

// Packed rows run bottom up. A run or an absolute piece that would pass the
// end of its row or of the picture, a delta past the picture, and data that
// stops before the end of the bitmap or of its last row are refused.
bool ReadPacked(BitmapSource& source, const Header& h, IndexedBitmap& out) {
    if (h.pixelsAt >= source.Size()) return false;
    Canvas canvas(h, out);
    ByteStream in(source, h.pixelsAt);
    const bool four = h.compression == kRle4;
    std::int64_t x = 0, fileRow = 0;
    // Tested before a run or piece is drawn, which also keeps the row passed to KeptRow inside the
    // picture.
    const auto fits = [&](std::int64_t count) { return fileRow < h.rows && x + count <= h.width; };
    for (;;) {
        // The data comes in byte pairs. A count above zero repeats the value; a count of zero
        // makes the value a code, or the length of an absolute piece when it is 3 or more.
        std::uint8_t count = 0, value = 0;
        // The data may stop without an end of bitmap once every row is there.
        if (!in.Next(count)) return fileRow >= h.rows || (fileRow == h.rows - 1 && x == h.width);
        if (!in.Next(value)) return false;
        if (count > 0) {
            if (!fits(count)) return false;
            const std::int64_t y = canvas.KeptRow(fileRow);
            // An RLE4 run alternates the two halves of its byte, high half first: count 5 with
            // value 3a (hex) gives 3, a, 3, a, 3.
            for (int i = 0; i < count; ++i, ++x)
                canvas.Set(y, x, four ? static_cast<std::uint8_t>(i % 2 == 0 ? value >> 4 : value & 0x0f) : value);
            continue;
        }
        switch (value) {
        case 0:  // end of line
            x = 0;
            // This may step past the last row without a refusal, since the data may end there.
            // Pixels that still follow fail in fits.
            ++fileRow;
            continue;
        case 1: return true;  // end of bitmap
        case 2: {             // delta: right and up
            std::uint8_t dx = 0, dy = 0;
            if (!in.Next(dx) || !in.Next(dy)) return false;
            x += dx;
            fileRow += dy;
            // x may equal the width, because an end of line can still follow; a run or piece
            // placed there fails in fits.
            if (x > h.width || fileRow >= h.rows) return false;
            continue;
        }
        default: {  // an absolute piece of `value` pixels, padded to 16 bits
            if (!fits(value)) return false;
            // Five RLE4 pixels take 3 bytes. The low half of the third is unused and skipped by
            // the test in the loop, and as 3 is odd, one padding byte follows.
            const int bytes = four ? (value + 1) / 2 : value;
            const std::int64_t y = canvas.KeptRow(fileRow);
            for (int i = 0; i < bytes; ++i) {
                std::uint8_t b = 0;
                if (!in.Next(b)) return false;
                if (!four) {
                    canvas.Set(y, x++, b);
                    continue;
                }
                canvas.Set(y, x++, static_cast<std::uint8_t>(b >> 4));
                if (2 * i + 1 < value) canvas.Set(y, x++, static_cast<std::uint8_t>(b & 0x0f));
            }
            std::uint8_t pad = 0;
            if (bytes % 2 == 1 && !in.Next(pad)) return false;
        }
        }
    }
}

}  // namespace

// A refusal is built as a new object, so colours or pixels decoded before the failure do not reach
// the caller.
IndexedBitmap DecodeIndexedBitmap(BitmapSource& source) {
    BitmapRefusal refusal = BitmapRefusal::None;
    const std::optional<Header> header = ReadHeader(source, refusal);
    if (!header) return Refused(refusal);
    IndexedBitmap out;
    if (!ReadColours(source, *header, out)) return Refused(BitmapRefusal::CannotOpen);
    const bool read = header->compression == kPlain ? ReadPlain(source, *header, out) : ReadPacked(source, *header, out);
    return read ? out : Refused(BitmapRefusal::CannotOpen);
}

}  // namespace vantory
