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

TEST(TextCodec, RefusesWhatTheCodePageCannotHold) {
    EXPECT_FALSE(CanStoreText("\xE4\xB8\xAD"));        // a CJK character
    EXPECT_FALSE(CanStoreText("\xF0\x9F\x98\x80"));    // an emoji
    EXPECT_FALSE(CanStoreText("\xC3"));                // cut UTF-8
    EXPECT_TRUE(CanStoreText("M\xC3\xBCller, Z\xC3\xBCrich"));
}

}  // namespace
}  // namespace vantory
