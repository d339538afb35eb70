// The Director palette as StartDirector builds it from the options file, its
// buttons' commands, and the ways it shuts down.
#include "base/core/FileSystem.h"
#include "base/core/OptionsBlock.h"
#include "base/core/SharedState.h"
#include "app/director/ATToolbox.h"
#include "app/director/Director.h"
#include "app/director/TButtonPalette.h"
#include "base/gui/SharedWindows.h"
#include "base/gui/TBaseMain.h"
#include "app/gui/TMainWin.h"
#include "app/gui/VantoryApp.h"
#include "base/gui/VantoryFrame.h"
#include "base/gui/VantoryButtonGadget.h"
#include "platform/FrameGeometry.h"
#include "platform/TopLevelWindows.h"
#include "platform/WindowTimers.h"
#include "resources/StringTable.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <vector>

namespace vantory {
namespace {

// Records the commands the palette sends and, like the real main window,
// shuts the Director down on 8.
class RecordingMain final : public TBaseMain {
public:
    // The id is stored before the shutdown runs, because ShutDownDirector sends 80 back into this
    // same method when the main frame was hidden. A click on 8 therefore records 8 and then 80,
    // and a test can read the 80 with back().
    bool Command(int id) override {
        commands.push_back(id);
        if (id == 8) ShutDownDirector(*this);
        return true;
    }
    std::vector<int> commands;
};

// Call this before StartDirector, which reads the file. ASSERT_EQ may only stand in a function
// returning void, and when it fails it leaves this helper alone, so the calling test still runs
// on.
void WriteOptions(const OptionsBlock& block) {
    const auto bytes = block.Encode();
    ASSERT_EQ(Files().WriteNew(kOptionsFileName, bytes), IoStatus::Ok);
}

// The tests run no event loop, so an object given to deleteLater would stay alive. Sending the
// DeferredDelete events for every receiver carries those deletions out at once, which the checks
// for a vanished palette rely on.
void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class DirectorPalette : public ::testing::Test {
protected:
    void SetUp() override { State() = SharedState(); }
    // The shutdown comes first because it still needs main_ and writes to State. The reset comes
    // last so that those writes do not reach the next test. With no palette open the shutdown only
    // resets flags.
    void TearDown() override {
        ShutDownDirector(main_);
        FlushDeletes();
        State() = SharedState();
    }

    // The cast gives null both when no palette is open and when the window is of another class, so
    // one check against null covers both.
    TButtonPalette* Palette() const { return qobject_cast<TButtonPalette*>(Windows().directorPalette.data()); }
    ATToolbox* Toolbox() const { return qobject_cast<ATToolbox*>(Windows().directorToolbox.data()); }

    // Toolbox() is used without a check, so a caller must first have asserted that it is not null.
    std::vector<int> ButtonIds() const {
        std::vector<int> ids;
        for (VantoryButtonGadget* b : Toolbox()->Buttons()) ids.push_back(b->Id());
        return ids;
    }

    testing::TempDir dir_;
    RecordingMain main_;
};

// These are the 14 buttons that OptionsBlock::Created() switches on, in the order they are placed,
// which is not numeric. 80 and 81 are off by default.
const std::vector<int> kDefaultOrder{7, 8, 85, 50, 10, 53, 54, 111, 256, 108, 109, 58, 208, 9};

// stateColumns is the stored setting, while columns and rows count what can be seen. A setting of
// 99 stays 99, but 14 buttons fill only 14 columns. Rows round up: 16 buttons in 3 columns need 6
// rows, the last holding one button.
struct GridCase {
    const char* name;
    std::optional<std::int32_t> fileColumns;  // nullopt: no options file
    bool allButtons;
    std::vector<int> order;
    std::int32_t stateColumns;  // directorColumns once started
    int columns;
    int rows;
};

class DirectorGridCases : public DirectorPalette, public ::testing::WithParamInterface<GridCase> {};

TEST_P(DirectorGridCases, ButtonsInTableOrderRowByRow) {
    const GridCase& c = GetParam();
    if (c.fileColumns) {
        OptionsBlock block = OptionsBlock::Created();
        block.directorColumns = *c.fileColumns;
        // Setting each used flag to 1 adds 80 and 81 to the default 14.
        if (c.allButtons)
            for (int i = 0; i < kDirectorButtonUsedCount; ++i) block.directorButtons[i] = 1;
        WriteOptions(block);
    }
    StartDirector(main_);
    ASSERT_NE(Toolbox(), nullptr);
    EXPECT_EQ(ButtonIds(), c.order);
    EXPECT_EQ(State().directorColumns, c.stateColumns);

    // Row r, column k of button i = r * columns + k, placed left to right, top to bottom.
    const auto buttons = Toolbox()->Buttons();
    std::vector<int> xs, ys;
    for (VantoryButtonGadget* b : buttons) {
        xs.push_back(b->x());
        ys.push_back(b->y());
    }
    // With 3 columns, button 7 falls in row 2, column 1: it must share its y with button 6 and its
    // x with button 1, lie right of button 6 and below button 4.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const std::size_t row = i / c.columns, column = i % c.columns;
        EXPECT_EQ(ys[i], ys[row * c.columns]) << "button " << buttons[i]->Id();
        EXPECT_EQ(xs[i], xs[column]) << "button " << buttons[i]->Id();
        if (column > 0) {
            EXPECT_GT(xs[i], xs[i - 1]);
        }
        // Row 0 has nothing above it, and i - columns would fall before the start of the list.
        if (row > 0) {
            EXPECT_GT(ys[i], ys[i - c.columns]);
        }
    }
    // The loop compares buttons only with each other, so the totals are fixed here: 16 buttons in
    // 3 columns must show 6 different y values and 3 different x values.
    EXPECT_EQ(std::set<int>(ys.begin(), ys.end()).size(), static_cast<std::size_t>(c.rows));
    EXPECT_EQ(std::set<int>(xs.begin(), xs.end()).size(), static_cast<std::size_t>(c.columns));
    // A null QRect adds nothing to a union, so the result spans the buttons alone and is not
    // stretched by its starting value.
    QRect covered;
    for (VantoryButtonGadget* b : buttons) covered |= b->geometry();
    EXPECT_EQ(covered, Toolbox()->rect());  // no margins, nothing else in the box
}

const std::vector<int> kEveryButton{7, 8, 85, 50, 10, 53, 54, 111, 256, 108, 109, 58, 208, 9, 80, 81};

// The case names become part of the test names, so each must be unique and free of spaces and
// punctuation. The last case shows that 7 and 8 appear even without an options file, in the
// fallback of 2 columns.
INSTANTIATE_TEST_SUITE_P(
    Options, DirectorGridCases,
    ::testing::Values(GridCase{"DefaultTwoColumns", 2, false, kDefaultOrder, 2, 2, 7},
                      GridCase{"MaximumWidthOneRow", 99, false, kDefaultOrder, 99, 14, 1},
                      GridCase{"ZeroColumnsTakenAsTwo", 0, false, kDefaultOrder, 2, 2, 7},
                      GridCase{"EveryButtonThreeColumns", 3, true, kEveryButton, 3, 3, 6},
                      GridCase{"NoOptionsFileOnlyFixedButtons", std::nullopt, false, {7, 8}, 2, 2, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DirectorPalette, FloatingTopmostAtItsPlaceFittingItsToolbox) {
    WriteOptions(OptionsBlock::Created());
    StartDirector(main_);
    TButtonPalette* palette = Palette();
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(State().directorOpen, 1);
    EXPECT_EQ(palette->windowTitle(), QStringLiteral("Director VLD"));
    EXPECT_EQ(palette->objectName(), QStringLiteral("Vantory_DirF"));
    EXPECT_EQ(Toolbox()->objectName(), QStringLiteral("Vantory_DiTL"));
    EXPECT_TRUE(palette->isVisible());
    EXPECT_TRUE(palette->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(platform::IsTopmost(*palette));
    EXPECT_EQ(platform::FindTopLevelWindow(QStringLiteral("Director VLD")), palette);
    EXPECT_EQ(palette->pos(), QPoint(400, 200));
    // Equal sizes together with the toolbox at 0,0 mean that it fills the whole inside of the
    // palette.
    EXPECT_EQ(palette->size(), Toolbox()->size());
    EXPECT_EQ(Toolbox()->pos(), QPoint(0, 0));
    EXPECT_GT(State().screenWidth, 0);

    StartDirector(main_);  // a second start is ignored
    // The same pointer shows that the first palette was kept, not replaced by a new one.
    EXPECT_EQ(Palette(), palette);
}

// In Director-only use the main frame is hidden and the palette is never
// activated, so its tips must not wait for an active window.
TEST_F(DirectorPalette, TipsShowWhileNoWindowOfTheProgramIsActive) {
    WriteOptions(OptionsBlock::Created());
    StartDirector(main_);
    ASSERT_NE(Palette(), nullptr);
    EXPECT_FALSE(Palette()->isActiveWindow());
    EXPECT_TRUE(Palette()->testAttribute(Qt::WA_AlwaysShowToolTips));
    for (VantoryButtonGadget* b : Toolbox()->Buttons())
        EXPECT_EQ(b->toolTip().toStdString(), TooltipText(b->Id())) << "button " << b->Id();
}

TEST_F(DirectorPalette, ButtonsSendTheirCommandsAndCyclingIsOneExclusivePair) {
    WriteOptions(OptionsBlock::Created());
    StartDirector(main_);
    VantoryButtonGadget* cycle = Toolbox()->Button(108);
    VantoryButtonGadget* stop = Toolbox()->Button(109);
    QTest::mouseClick(Toolbox()->Button(50), Qt::LeftButton);
    QTest::mouseClick(cycle, Qt::LeftButton);
    EXPECT_TRUE(cycle->isChecked());
    QTest::mouseClick(stop, Qt::LeftButton);
    EXPECT_TRUE(stop->isChecked());
    EXPECT_FALSE(cycle->isChecked());
    EXPECT_FALSE(Toolbox()->Button(50)->isCheckable());
    // Each click sends its id once. Releasing 108 when 109 goes down sends nothing, or a second
    // 108 would be in the list.
    EXPECT_EQ(main_.commands, (std::vector<int>{50, 108, 109}));
}

// Command 27 left the main frame hidden; the palette's 8 and its close box
// both end the Director and bring the frame back, and 6 starts it again.
struct ShutDownCase {
    const char* name;
    bool closeBox;
};

class DirectorShutDownCases : public DirectorPalette, public ::testing::WithParamInterface<ShutDownCase> {};

TEST_P(DirectorShutDownCases, EndsDirectorOnlyAndRestoresTheMainFrame) {
    WriteOptions(OptionsBlock::Created());
    StartDirector(main_);
    // These two values stand in for command 27, which RecordingMain would record without acting on
    // it.
    State().directorOnly = 1;
    State().mainWindowState = kMainHidden;
    // A QPointer turns null when its object is deleted, so it can still be tested after the
    // shutdown, where a plain pointer would dangle.
    QPointer<TButtonPalette> palette = Palette();

    // The two ways start at different ends: close() goes straight to the palette, while the click
    // sends 8 to main_, whose Command calls ShutDownDirector.
    if (GetParam().closeBox)
        palette->close();
    else
        QTest::mouseClick(Toolbox()->Button(8), Qt::LeftButton);
    FlushDeletes();

    EXPECT_TRUE(palette.isNull());
    EXPECT_EQ(State().directorOpen, 0);
    EXPECT_EQ(State().directorOnly, 0);
    EXPECT_EQ(main_.commands.back(), 80);  // Normal size
    EXPECT_EQ(platform::FindTopLevelWindow(QStringLiteral("Director VLD")), nullptr);

    // StartDirector ignores a call while the Director is open, so a new palette here proves that
    // the shutdown cleared everything that marks it as open.
    StartDirector(main_);
    EXPECT_EQ(State().directorOpen, 1);
    ASSERT_NE(Palette(), nullptr);
    EXPECT_TRUE(Palette()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Ways, DirectorShutDownCases,
                         ::testing::Values(ShutDownCase{"ButtonEight", false}, ShutDownCase{"CloseBox", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The frame is shrunk, not hidden, so there is nothing to bring back: both flags return to 0 and
// no 80 is sent.
TEST_F(DirectorPalette, ShutDownWithoutPaletteResetsFlagsAndLeavesANormalFrameAlone) {
    State().directorOnly = 1;
    State().mainWindowState = kMainShrunk;
    ShutDownDirector(main_);
    EXPECT_EQ(State().directorOpen, 0);
    EXPECT_EQ(State().directorOnly, 0);
    EXPECT_TRUE(main_.commands.empty());
}

TEST_F(DirectorPalette, GoesAwayWithTheMainWindow) {
    WriteOptions(OptionsBlock::Created());
    // This test needs a main window that it can destroy midway. main_ lives on for TearDown, which
    // then finds no palette.
    auto main = std::make_unique<RecordingMain>();
    StartDirector(*main);
    QPointer<TButtonPalette> palette = Palette();
    main.reset();
    FlushDeletes();
    EXPECT_TRUE(palette.isNull());
}

// The real main window: 27 leaves only the palette, the palette's 8 brings
// the main frame back at its normal size.
TEST(DirectorWithMainWindow, DirectorOnlyThenShutDownFromThePalette) {
    // The folder and the timers are declared before the frame, so they outlive it when the locals
    // are destroyed in reverse order.
    testing::TempDir dir;
    platform::ManualTimers timers;
    std::unique_ptr<VantoryFrame> frame = VantoryApp::BuildMainWindow();
    auto* main = static_cast<TMainWin*>(frame->Client());
    frame->Create();

    main->Command(27);
    auto* palette = qobject_cast<TButtonPalette*>(Windows().directorPalette.data());
    ASSERT_NE(palette, nullptr);
    EXPECT_TRUE(palette->isVisible());
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(State().directorOpen, 1);
    EXPECT_EQ(State().directorOnly, 1);
    EXPECT_EQ(State().mainWindowState, kMainHidden);
    // Without an options file the palette would have only 7 and 8. Fourteen buttons show that the
    // default options were in place before 27 ran.
    EXPECT_EQ(palette->Client()->Buttons().size(), 14u);

    QTest::mouseClick(palette->Client()->Button(8), Qt::LeftButton);
    FlushDeletes();
    EXPECT_EQ(Windows().directorPalette.data(), nullptr);
    EXPECT_EQ(State().directorOpen, 0);
    EXPECT_EQ(State().directorOnly, 0);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(State().mainWindowState, kMainNormal);
    EXPECT_EQ(platform::OuterRect(*frame).size(), QSize(470, 184));

    // Unlike 27, command 6 opens the palette and leaves the main frame on the screen.
    main->Command(6);
    EXPECT_EQ(State().directorOpen, 1);
    ASSERT_NE(Windows().directorPalette.data(), nullptr);
    EXPECT_TRUE(frame->isVisible());
    // No fixture cleans up after this test, so it closes the palette and resets the shared state
    // itself.
    main->Command(8);
    FlushDeletes();
    State() = SharedState();
}

}  // namespace
}  // namespace vantory
