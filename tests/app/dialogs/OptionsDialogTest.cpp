// The Options dialog on the real window, run as command 9 runs it: set-up
// from the options file, "Update All" storing the choices, and the ways out
// that store nothing.
#include "base/core/FileSystem.h"
#include "base/core/OptionsBlock.h"
#include "app/core/OptionsDialogRules.h"
#include "base/core/OptionsFile.h"
#include "base/core/SharedState.h"
#include "app/dialogs/ADeskOPTION.h"
#include "app/dialogs/OptionsDialog.h"
#include "platform/MessageBox.h"
#include "platform/OwnedDialog.h"
#include "tests/support/FailingFileSystem.h"
#include "tests/support/TempDir.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDialog>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace vantory {
namespace {

using platform::OwnedDialogDriver;

// A missing file also reads as empty here, so a test that cares about its absence asks Exists
// instead.
Bytes FileBytes() { return Files().ReadAll(kOptionsFileName).value_or(Bytes{}); }

// ASSERT_EQ leaves only this helper when the write fails; the calling test goes on.
void WriteOptions(const OptionsBlock& block) {
    const auto bytes = block.Encode();
    ASSERT_EQ(Files().WriteNew(kOptionsFileName, bytes), IoStatus::Ok);
}

// A created block with some column widths saved, which the dialog must keep.
OptionsBlock StartingBlock() {
    OptionsBlock block = OptionsBlock::Created();
    block.contactWidthsSaved = 1;
    block.contactColumnWidths = {11, 22, 33, 44, 55, 66, 77, 88, 99};
    return block;
}

ADeskOPTION& AsOptions(QDialog& dialog) {
    auto* options = qobject_cast<ADeskOPTION*>(&dialog);
    EXPECT_NE(options, nullptr);
    return *options;
}

std::vector<int> TickedIds(const ADeskOPTION& dialog) {
    std::vector<int> ids;
    // The prefix is eight characters long, so "control_103" gives 103. Child order need not be id
    // order, hence the sort before lists are compared.
    for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
        if (b->isChecked()) ids.push_back(b->objectName().mid(8).toInt());  // "control_<id>"
    std::sort(ids.begin(), ids.end());
    return ids;
}

class OptionsDialog : public ::testing::Test {
protected:
    // The dialog leaves its flag and column count in the shared State(), so both are cleared
    // before and after each test.
    void SetUp() override { State() = SharedState(); }
    void TearDown() override { State() = SharedState(); }

    // Runs the dialog as command 9 does, with `action` inside it.
    bool Run(std::function<void(ADeskOPTION&)> action) {
        // The action is queued first because RunOptionsDialog does not return until the dialog has
        // ended. Its result is true when the dialog was shown and false when one was already open.
        driver_.QueueAction([action = std::move(action)](QDialog& d) { action(AsOptions(d)); });
        return RunOptionsDialog(&owner_);
    }
    std::vector<int> TicksShownNextTime() {
        std::vector<int> ticked;
        // Update All is not pressed, so looking at the ticks does not store them.
        Run([&](ADeskOPTION& d) { ticked = TickedIds(d); });
        return ticked;
    }

    testing::TempDir dir_;
    OwnedDialogDriver driver_;
    QWidget owner_;
};

TEST_F(OptionsDialog, DefaultOptionsTickAllButNormalSizeAndShrinkColumnTwoAndEveryFavourite) {
    WriteOptions(OptionsBlock::Created());
    std::vector<int> expected{103};  // column choice "2"
    // 123 and 124 are the normal size and shrink boxes, which the default options leave off.
    for (int id : kDirectorCheckIds)
        if (id != 123 && id != 124) expected.push_back(id);
    for (int id : kFavouriteCheckIds) expected.push_back(id);
    std::sort(expected.begin(), expected.end());
    bool fixedDisabled = false;
    EXPECT_TRUE(Run([&](ADeskOPTION& d) {
        EXPECT_EQ(TickedIds(d), expected);
        // The two fixed buttons are ticked but disabled, so the user cannot remove them.
        fixedDisabled = !d.Control(114)->isEnabled() && !d.Control(183)->isEnabled();
        d.Button(2)->click();
    }));
    EXPECT_TRUE(fixedDisabled);
}

// A screen reader hears a box's name and description: no two boxes alike.
TEST_F(OptionsDialog, EveryBoxTellsItsGroupToAScreenReader) {
    WriteOptions(OptionsBlock::Created());
    // Built directly rather than through Run, as its controls can be queried without showing it.
    ADeskOPTION dialog(&owner_);
    std::set<std::pair<QString, QString>> heard;
    std::vector<int> boxes(kDirectorCheckIds.begin(), kDirectorCheckIds.end());
    boxes.insert(boxes.end(), kFavouriteCheckIds.begin(), kFavouriteCheckIds.end());
    for (int id : boxes) {
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(dialog.Control(id));
        ASSERT_NE(box, nullptr) << id;
        EXPECT_FALSE(box->text(QAccessible::Description).isEmpty()) << id;
        // emplace reports false for a repeated pair, so two boxes may share a name only if their
        // descriptions differ.
        EXPECT_TRUE(heard.emplace(box->text(QAccessible::Name), box->text(QAccessible::Description)).second) << id;
    }
}

struct UpdateCase {
    const char* name;
    std::int32_t storedColumns;
    std::vector<std::pair<int, bool>> ticks;  // control, ticked, applied in order
    std::int32_t expectedColumns;
    std::vector<int> expectedDirector;    // directorButtons 0..15
    std::vector<int> expectedFavourites;  // favourites 0..6
    int radioShownNextTime;               // 0: none
};

const std::vector<int> kDefaultDirector{1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1};
// Entries 0 and 14 are the two buttons that cannot be unticked.
const std::vector<int> kFixedOnly{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0};
const std::vector<int> kAllFavourites{1, 1, 1, 1, 1, 1, 1};

std::vector<std::pair<int, bool>> UntickEveryButtonThenTick(int radio) {
    std::vector<std::pair<int, bool>> ticks;
    // These are the twelve removable buttons that the defaults tick; 123 and 124 are already off.
    // Only the two fixed ones remain, and then the column radio is ticked.
    for (int id : {117, 118, 119, 120, 121, 122, 125, 126, 127, 128, 129, 157}) ticks.emplace_back(id, false);
    ticks.emplace_back(radio, true);
    return ticks;
}

// WithParamInterface adds just the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the one from OptionsDialog.
class OptionsUpdateCases : public OptionsDialog, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(OptionsUpdateCases, StoresTheChoicesAndKeepsEverythingElse) {
    const UpdateCase& c = GetParam();
    OptionsBlock start = StartingBlock();
    start.directorColumns = c.storedColumns;
    WriteOptions(start);

    int flagInside = 0;
    EXPECT_TRUE(Run([&](ADeskOPTION& d) {
        flagInside = State().optionsDialogOpen;
        for (const auto& [id, ticked] : c.ticks) {
            // A click toggles a check box, so a box already in the wanted state is left alone.
            if (d.IsTicked(id) != ticked) d.Button(id)->click();
        }
        d.Button(1)->click();
    }));
    EXPECT_EQ(flagInside, 1);
    EXPECT_EQ(State().optionsDialogOpen, 0);
    EXPECT_EQ(State().directorColumns, c.expectedColumns);

    const auto stored = ReadOptionsBlock();
    ASSERT_TRUE(stored);
    // Starting from the block written to disk means that the saved contact widths and any unused
    // flags must come back unchanged in the byte comparison.
    OptionsBlock expected = start;
    expected.directorColumns = c.expectedColumns;
    for (int i = 0; i < kDirectorButtonUsedCount; ++i) expected.directorButtons[i] = c.expectedDirector[i];
    for (int i = 0; i < kFavouriteUsedCount; ++i) expected.favourites[i] = c.expectedFavourites[i];
    const auto encoded = expected.Encode();
    EXPECT_EQ(FileBytes(), Bytes(encoded.begin(), encoded.end()));

    // Reopening shows which radio the stored count selects, which need not be the one clicked.
    const std::vector<int> next = TicksShownNextTime();
    for (int radio : kColumnRadioIds) {
        const bool shown = std::find(next.begin(), next.end(), radio) != next.end();
        EXPECT_EQ(shown, radio == c.radioShownNextTime) << "radio " << radio;
    }
}

// Maximum width, radio 182, with 14 buttons stores 14, and reopening shows 181 for fourteen. Radio
// 113 asks for twelve columns, but with two buttons left 2 is stored and 103 shown. In the last
// case 123 sets Director entry 7, 117 clears entry 1, and 151 and 156 clear favourites 1 and 6.
INSTANTIATE_TEST_SUITE_P(
    Choices, OptionsUpdateCases,
    ::testing::Values(
        UpdateCase{"UnchangedDefaults", 2, {}, 2, kDefaultDirector, kAllFavourites, 103},
        UpdateCase{"MaximumWidthStoresTheButtonCount", 2, {{182, true}}, 14, kDefaultDirector, kAllFavourites, 181},
        UpdateCase{"TwelveWithTheTwoFixedButtonsStoresTwo", 2, UntickEveryButtonThenTick(113), 2, kFixedOnly,
                   kAllFavourites, 103},
        UpdateCase{"StoredZeroStoresTwo", 0, {}, 2, kDefaultDirector, kAllFavourites, 103},
        UpdateCase{"ButtonsAndFavouritesAsTicked", 7, {{123, true}, {117, false}, {151, false}, {156, false}}, 7,
                   {1, 0, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1}, {1, 0, 1, 1, 1, 1, 0}, 108}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionsDialog, StoredZeroShowsNoColumnTicked) {
    OptionsBlock block = StartingBlock();
    block.directorColumns = 0;
    WriteOptions(block);
    bool anyRadio = true;
    Run([&](ADeskOPTION& d) {
        const auto columns = d.Ticks().columns;
        anyRadio = std::any_of(columns.begin(), columns.end(), [](bool t) { return t; });
    });
    EXPECT_FALSE(anyRadio);
}

struct LeaveCase {
    const char* name;
    std::function<void(ADeskOPTION&)> leave;
};

class OptionsLeaveCases : public OptionsDialog, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(OptionsLeaveCases, LeaveTheFileByteForByte) {
    WriteOptions(StartingBlock());
    const Bytes before = FileBytes();
    EXPECT_TRUE(Run([&](ADeskOPTION& d) {
        // Changes are made first, so that leaving has something to discard.
        d.Button(182)->click();
        d.Button(118)->click();
        d.Button(150)->click();
        GetParam().leave(d);
    }));
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(State().optionsDialogOpen, 0);
    // The file holds 2 columns while State() keeps its initial 0, so opening and leaving does not
    // pass on the file's count.
    EXPECT_EQ(State().directorColumns, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, OptionsLeaveCases,
    ::testing::Values(LeaveCase{"Cancel", [](ADeskOPTION& d) { d.Button(2)->click(); }},
                      LeaveCase{"Escape", [](ADeskOPTION& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
                      LeaveCase{"WindowClosed", [](ADeskOPTION& d) { d.close(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionsDialog, WhileShowingASecondOpenDoesNothingAndTheOwnerIsHeld) {
    WriteOptions(StartingBlock());
    bool nested = true;
    bool held = false;
    Run([&](ADeskOPTION& d) {
        // The refused call leaves the first dialog open, so it can still be cancelled below.
        nested = RunOptionsDialog(&owner_);
        // Sampled while the dialog is up; the same question is asked again after Run, when the
        // owner must have been released.
        held = platform::IsInputHeldByDialog(&owner_);
        d.Button(2)->click();
    });
    EXPECT_FALSE(nested);
    EXPECT_TRUE(held);
    EXPECT_FALSE(platform::IsInputHeldByDialog(&owner_));
    EXPECT_EQ(driver_.DialogsShown(), 1);
}

TEST_F(OptionsDialog, MissingFileShowsTheLastValuesReadAndIsNotCreated) {
    OptionsBlock block = StartingBlock();
    block.directorColumns = 5;
    WriteOptions(block);
    // This first run reads the file, which is what leaves 5 columns to show once the file is gone.
    Run([](ADeskOPTION& d) { d.Button(2)->click(); });
    ASSERT_TRUE(Files().Remove(kOptionsFileName));

    bool fiveShown = false;
    Run([&](ADeskOPTION& d) {
        // 106 is the radio for five columns.
        fiveShown = d.IsTicked(106);
        d.Button(1)->click();
    });
    EXPECT_TRUE(fiveShown);
    EXPECT_FALSE(Files().Exists(kOptionsFileName));
    // Update All still passes the choice to State(), although there is no file to update.
    EXPECT_EQ(State().directorColumns, 5);
}

TEST_F(OptionsDialog, ShortFileIsNotWritten) {
    // The options block encodes to 1500 bytes, so 700 cannot hold one, and Update All must leave
    // such a file as it is.
    const Bytes half(700, 1);
    ASSERT_EQ(Files().WriteNew(kOptionsFileName, half), IoStatus::Ok);
    Run([](ADeskOPTION& d) { d.Button(1)->click(); });
    EXPECT_EQ(FileBytes(), half);
}

TEST_F(OptionsDialog, AFailedWriteIsReportedAndTheOldBlockStands) {
    WriteOptions(StartingBlock());
    const Bytes before = FileBytes();
    testing::FailingFileSystem failing;
    // Failing after 100 of the 1500 bytes interrupts the save part-way; the old bytes must still
    // be there in full.
    failing.FailWritesAfter(100);
    // Installed after the starting file is written, so that only the dialog's own saving fails.
    ScopedFileSystem scoped(failing);
    // In place before the dialog runs, so that the error message is captured and can be counted.
    platform::MessageBoxRecorder messages;
    Run([](ADeskOPTION& d) {
        d.Button(182)->click();
        d.Button(1)->click();
    });
    EXPECT_EQ(FileBytes(), before);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].icon, platform::MessageIcon::Error);
}

}  // namespace
}  // namespace vantory
