#include "base/core/TextCodec.h"

#include <gtest/gtest.h>

namespace vantory {
namespace {

TEST(TextCodec, EveryByteRoundTrips) {
    std::string all;
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(TextCodec, MapsTheWindowsCharacters) {
    struct Case { const char* utf8; const char* bytes; };
    for (const Case& c : {Case{"Caf\xC3\xA9", "Caf\xE9"}, Case{"\xE2\x82\xAC" "5", "\x80" "5"},
                          Case{"\xE2\x80\x9Cq\xE2\x80\x9D", "\x93q\x94"}, Case{"", ""}}) {
        EXPECT_EQ(Utf8ToCp1252(c.utf8), std::string(c.bytes)) << c.utf8;
        EXPECT_EQ(Cp1252ToUtf8(c.bytes), std::string(c.utf8));
    }
}

// UTF-8 of a code point below U+10000, written out here so that the table
// below does not lean on the codec's own encoder.
std::string Utf8Of(char32_t cp) {
    if (cp < 0x80) return std::string(1, static_cast<char>(cp));
    if (cp < 0x800)
        return {static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F))};
    return {static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
            static_cast<char>(0x80 | (cp & 0x3F))};
}

// The 27 characters Windows-1252 puts at 0x80..0x9F. A round trip alone
// cannot see two of them swapped.
TEST(TextCodec, MapsEveryWindowsByteToItsCharacter) {
    struct Case { unsigned char byte; char32_t cp; };
    const Case table[] = {
        {0x80, 0x20AC}, {0x82, 0x201A}, {0x83, 0x0192}, {0x84, 0x201E}, {0x85, 0x2026}, {0x86, 0x2020},
        {0x87, 0x2021}, {0x88, 0x02C6}, {0x89, 0x2030}, {0x8A, 0x0160}, {0x8B, 0x2039}, {0x8C, 0x0152},
        {0x8E, 0x017D}, {0x91, 0x2018}, {0x92, 0x2019}, {0x93, 0x201C}, {0x94, 0x201D}, {0x95, 0x2022},
        {0x96, 0x2013}, {0x97, 0x2014}, {0x98, 0x02DC}, {0x99, 0x2122}, {0x9A, 0x0161}, {0x9B, 0x203A},
        {0x9C, 0x0153}, {0x9E, 0x017E}, {0x9F, 0x0178},
    };
    for (const Case& c : table) {
        const std::string byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(Cp1252ToUtf8(byte), Utf8Of(c.cp)) << std::hex << int{c.byte};
        EXPECT_EQ(Utf8ToCp1252(Utf8Of(c.cp)), byte) << std::hex << int{c.byte};
        // The control character of the same number is not that byte: storing
        // it there would turn it into the Windows character.
        EXPECT_FALSE(CanStoreText(Utf8Of(c.byte))) << std::hex << int{c.byte};
    }
}

// The five bytes the code page leaves undefined stand for no character: they
// come out as the control of the same number, which alone goes back to them.
TEST(TextCodec, KeepsTheFiveUndefinedBytesAsControls) {
    for (const unsigned char b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(Cp1252ToUtf8(byte), Utf8Of(b)) << std::hex << int{b};
        EXPECT_EQ(Utf8ToCp1252(Utf8Of(b)), byte) << std::hex << int{b};
    }
}

TEST(TextCodec, RefusesWhatTheCodePageCannotHold) {
    EXPECT_FALSE(CanStoreText("\xE4\xB8\xAD"));        // a CJK character
    EXPECT_FALSE(CanStoreText("\xF0\x9F\x98\x80"));    // an emoji
    EXPECT_FALSE(CanStoreText("\xC3"));                // cut UTF-8
    EXPECT_TRUE(CanStoreText("M\xC3\xBCller, Z\xC3\xBCrich"));
}

}  // namespace
}  // namespace vantory
