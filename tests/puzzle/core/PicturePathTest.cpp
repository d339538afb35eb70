#include "puzzle/core/PicturePath.h"

#include <gtest/gtest.h>

namespace vantory {
namespace {

struct PathCase {
    const char* path;
    const char* folder;
    const char* name;
};

// Windows paths as a record written there holds them, and this platform's.
const PathCase kPaths[] = {
    {R"(C:\PICS\SEA.BMP)", R"(C:\PICS)", "SEA.BMP"},
    {R"(D:\SEA.BMP)", R"(D:\)", "SEA.BMP"},
    {R"(\\server\share\SEA.BMP)", R"(\\server\share)", "SEA.BMP"},
    {"/home/ann/pics/sea.bmp", "/home/ann/pics", "sea.bmp"},
    {"/a/b.bmp", "/a", "b.bmp"},
    {"/sea.bmp", "/", "sea.bmp"},
    {"sea.bmp", "", "sea.bmp"},
    {"/odd\\dir/sea.bmp", "/odd\\dir", "sea.bmp"},
};

TEST(PicturePathTest, SplitsAtTheLastSeparatorOfItsFormAndJoinsBack) {
    for (const auto& c : kPaths) {
        SCOPED_TRACE(c.path);
        const PicturePathParts parts = SplitPicturePath(c.path);
        EXPECT_EQ(parts, (PicturePathParts{c.folder, c.name}));
        EXPECT_EQ(JoinPicturePath(parts.folder, parts.name), c.path);
    }
}

TEST(PicturePathTest, JoinAddsOneSeparatorByTheRuleOfTheFoldersForm) {
    struct JoinCase {
        const char* folder;
        const char* joined;
    };
    const JoinCase cases[] = {
        {R"(C:\PICS)", R"(C:\PICS\SEA.BMP)"},
        {R"(D:\)", R"(D:\SEA.BMP)"},  // a drive root gets no second backslash
        {"C:", "C:SEA.BMP"},
        {"/a", "/a/SEA.BMP"},  // a length rule would glue "/a" and the name
        {"/pics/", "/pics/SEA.BMP"},
        {"/", "/SEA.BMP"},
        {"", "SEA.BMP"},
    };
    for (const auto& c : cases) EXPECT_EQ(JoinPicturePath(c.folder, "SEA.BMP"), c.joined) << c.folder;
}

}  // namespace
}  // namespace vantory
