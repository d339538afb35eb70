// Setting and resetting the list's column widths, against the bytes of
// "pelmopto", and the widths a damaged file holds.
#include "base/core/ByteField.h"
#include "base/core/OptionsFile.h"
#include "contacts/core/ContactColumns.h"
#include "contacts/core/ContactCommands.h"
#include "tests/contacts/gui/ContactWindowFixture.h"

namespace vantory {
namespace {

using testing::Stored;
using testing::Store;
using platform::MessageAnswer;

// Reads four bytes with the lowest first, starting from the highest: 96 00 00 00 (hex) gives 150.
// The shifts are done unsigned, and only the result becomes signed.
std::int32_t Int32At(const Bytes& bytes, std::size_t offset) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | bytes[offset + static_cast<std::size_t>(i)];
    return static_cast<std::int32_t>(v);
}

class ContactColumnWidths : public testing::ContactWindowTest {
protected:
    // A new window has a new header, so widths seen afterwards cannot be left over from the old
    // one.
    void Reopen() {
        Window().ShutDown();
        FlushDeletes();
        Open();
    }
    // Read from the live header by logical column number, the order in which the file stores them.
    std::vector<int> Widths() {
        std::vector<int> widths;
        for (int c = 0; c < kContactFieldCount; ++c) widths.push_back(List().header()->sectionSize(c));
        return widths;
    }
    static std::vector<int> Defaults() {
        std::vector<int> widths;
        for (const ContactColumn& c : kContactColumns) widths.push_back(c.defaultWidth);
        return widths;
    }
};

TEST_F(ContactColumnWidths, SetStoresTheWidthsAndTheyComeBack) {
    Open();
    const Bytes before = Stored(kOptionsFileName);
    List().header()->resizeSection(1, 150);
    // A very narrow width is stored as it is and not raised to some minimum.
    List().header()->resizeSection(8, 3);
    Window().Command(cmd::kSetColumnWidths);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Column widths are set"}));

    const Bytes after = Stored(kOptionsFileName);
    ASSERT_EQ(after.size(), 1500u);
    // The first four bytes are the flag that widths were saved. The nine widths follow at 4 to 39,
    // so column 1 is at offset 8 and column 8 at 36.
    EXPECT_EQ(Int32At(after, 0), 1);
    std::vector<int> stored;
    for (int c = 0; c < kContactFieldCount; ++c) stored.push_back(Int32At(after, 4 + 4 * static_cast<std::size_t>(c)));
    std::vector<int> expected = Defaults();
    expected[1] = 150;
    expected[8] = 3;
    EXPECT_EQ(stored, expected);
    // From byte 40 on the block holds other options, which the command must not disturb.
    EXPECT_TRUE(std::equal(after.begin() + 40, after.end(), before.begin() + 40));

    Reopen();
    EXPECT_EQ(Widths(), expected);
}

TEST_F(ContactColumnWidths, ResetGoesBackToTheDefaultsNowAndNextTime) {
    Open();
    List().header()->resizeSection(2, 200);
    Window().Command(cmd::kSetColumnWidths);
    const Bytes set = Stored(kOptionsFileName);
    // Drops the message of the set command, so the captions below are those of the two resets.
    boxes_.Clear();

    // Queued beforehand because the command asks its question before it returns. After No, neither
    // the list nor the file may change.
    boxes_.QueueAnswer(MessageAnswer::No);
    Window().Command(cmd::kResetColumnWidths);
    EXPECT_EQ(List().header()->sectionSize(2), 200);
    EXPECT_EQ(Stored(kOptionsFileName), set);

    boxes_.QueueAnswer(MessageAnswer::Yes);
    Window().Command(cmd::kResetColumnWidths);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Reset column widths to standard defaults",
                                                    "Reset column widths to standard defaults"}));
    EXPECT_EQ(Widths(), Defaults());
    // Only the flag goes back to 0. The 200 stays in the file, yet the reopened window shows the
    // default because the flag is clear.
    Bytes expected = set;
    std::fill(expected.begin(), expected.begin() + 4, std::uint8_t{0});  // the widths stay, unused
    EXPECT_EQ(Stored(kOptionsFileName), expected);
    Reopen();
    EXPECT_EQ(Widths(), Defaults());
}

struct BadFileCase {
    const char* name;
    std::optional<std::size_t> length;  // nullopt: no file
};

class ContactColumnWidthsBadFile : public ContactColumnWidths, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(ContactColumnWidthsBadFile, BothCommandsReportTheProblemAndWriteNothing) {
    // The file is damaged only after the window has opened, so the commands meet the problem and
    // not the opening.
    Open();
    const std::string kProblem = "A problem";
    if (GetParam().length) {
        // 1499 bytes are one fewer than a full options block.
        Store(kOptionsFileName, Bytes(*GetParam().length, 0));
    } else {
        ASSERT_TRUE(Files().Remove(kOptionsFileName));
    }
    const Bytes before = Stored(kOptionsFileName);
    Window().Command(cmd::kSetColumnWidths);
    EXPECT_EQ(Captions(), std::vector<std::string>{kProblem});
    boxes_.Clear();
    Window().Command(cmd::kResetColumnWidths);
    // The reset asks first and touches the file afterwards, so its question comes before the
    // problem.
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Reset column widths to standard defaults", kProblem}));
    // A missing file must stay missing and not be created by either command.
    EXPECT_EQ(Files().Exists(kOptionsFileName), GetParam().length.has_value());
    EXPECT_EQ(Stored(kOptionsFileName), before);
}

INSTANTIATE_TEST_SUITE_P(Files, ContactColumnWidthsBadFile,
                         ::testing::Values(BadFileCase{"Missing", std::nullopt}, BadFileCase{"Short", 1499}),
                         [](const auto& info) { return std::string(info.param.name); });

// -5 is raised to 0, and 100000 and 2147483647 come down to kWidestColumn. The correction is made
// for the list only: opening does not write the file.
TEST_F(ContactColumnWidths, WidthsNoWindowCouldHaveAreHeldInRangeAndTheFileKept) {
    OptionsBlock block = OptionsBlock::Created();
    block.contactWidthsSaved = 1;
    block.contactColumnWidths = {-5, 100000, 60, 40, 100, 105, 75, 75, 2147483647};
    const auto encoded = block.Encode();
    Store(kOptionsFileName, Bytes(encoded.begin(), encoded.end()));
    Open();
    EXPECT_EQ(Widths(), (std::vector<int>{0, kWidestColumn, 60, 40, 100, 105, 75, 75, kWidestColumn}));
    EXPECT_EQ(Stored(kOptionsFileName), Bytes(encoded.begin(), encoded.end()));
}

TEST_F(ContactColumnWidths, WithoutTheOptionsFileTheWindowOpensWithTheWidthsReadBefore) {
    Open();
    List().header()->resizeSection(3, 90);
    Window().Command(cmd::kSetColumnWidths);
    ASSERT_TRUE(Files().Remove(kOptionsFileName));
    Reopen();
    // With the file gone, 90 can only come from the options kept in memory, which the set command
    // must have updated.
    EXPECT_EQ(List().header()->sectionSize(3), 90);
}

}  // namespace
}  // namespace vantory
