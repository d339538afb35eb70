// The main frame's two tool bars as laid out on the screen, their tooltips,
// the exclusive pair and the routing of commands to the frame's client.
#include "base/gui/GadgetTable.h"
#include "app/gui/VantoryApp.h"
#include "base/gui/VantoryButtonGadget.h"
#include "base/gui/VantoryControlBar.h"
#include "base/gui/VantoryControlBarV.h"
#include "base/gui/VantoryFrame.h"
#include "base/gui/VantoryWindow.h"
#include "platform/MessageBox.h"
#include "resources/StringTable.h"
#include "tests/support/TempDir.h"

#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace vantory {
namespace {

constexpr int kSep = 0;

// The bar as it shows: button ids left to right, kSep for each separator's gap.
std::vector<int> LaidOut(const VantoryControlBar& bar) {
    std::vector<VantoryButtonGadget*> buttons = bar.Buttons();
    std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    std::vector<int> out;
    int cursor = VantoryControlBar::kMargin;
    for (VantoryButtonGadget* b : buttons) {
        const int gap = b->x() - cursor;
        EXPECT_EQ(gap % VantoryControlBar::kSeparatorSize, 0) << "button " << b->Id() << " at " << b->x();
        out.insert(out.end(), static_cast<std::size_t>(gap / VantoryControlBar::kSeparatorSize), kSep);
        out.push_back(b->Id());
        cursor = b->x() + b->width();
    }
    return out;
}

class MainBars : public ::testing::Test {
protected:
    void SetUp() override {
        frame_ = VantoryApp::BuildMainWindow();
        frame_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame_.get()));
        ASSERT_EQ(frame_->Bars().size(), 2u);
    }
    VantoryControlBar& Upper() { return *frame_->Bars()[0]; }
    VantoryControlBar& Lower() { return *frame_->Bars()[1]; }

    // Cycling opens the working windows, which read their files and may ask.
    testing::TempDir dir_;
    platform::MessageBoxRecorder boxes_;
    std::unique_ptr<VantoryFrame> frame_;
};

TEST_F(MainBars, GadgetsAndSeparatorsInOrder) {
    EXPECT_EQ(LaidOut(Upper()), (std::vector<int>{147, kSep, 50, kSep, 53, kSep, 54, kSep, 10, kSep, 111, kSep,
                                                  256, kSep, 88, kSep, 208}));
    EXPECT_EQ(LaidOut(Lower()), (std::vector<int>{27, kSep, 6, kSep, 85, kSep, 7, kSep, 80, kSep, 81, kSep, 9,
                                                  kSep, 58, kSep, kSep, 108, 109}));
    EXPECT_EQ(Upper().WindowId(), kStandardToolBarId);
    // The upper bar lies above the lower one, both above the client.
    EXPECT_LT(Upper().y(), Lower().y());
    EXPECT_LE(Lower().geometry().bottom(), frame_->Client()->y());
    EXPECT_EQ(Upper().objectName(), QStringLiteral("Vantory_C"));
}

TEST_F(MainBars, TooltipAndAccessibleNameAreTheHintText) {
    for (VantoryControlBar* bar : frame_->Bars())
        for (VantoryButtonGadget* b : bar->Buttons()) {
            const std::string_view hint = TooltipText(b->Id());
            const QString expected = QString::fromLatin1(hint.data(), static_cast<qsizetype>(hint.size()));
            EXPECT_FALSE(expected.isEmpty()) << b->Id();
            // The tip may go on with the command's keys ("... (F1)").
            EXPECT_TRUE(b->toolTip() == expected || b->toolTip().startsWith(expected + QStringLiteral(" ("))) << b->Id();
            EXPECT_EQ(b->accessibleName(), expected) << b->Id();
        }
}

TEST_F(MainBars, CyclingPairIsExclusiveAndEnabledByItsHandlers) {
    VantoryButtonGadget* cycle = Lower().Button(108);
    VantoryButtonGadget* stop = Lower().Button(109);
    ASSERT_TRUE(cycle && stop);
    EXPECT_TRUE(cycle->isEnabled());
    EXPECT_TRUE(stop->isEnabled());
    EXPECT_FALSE(cycle->isChecked() || stop->isChecked());

    QTest::mouseClick(cycle, Qt::LeftButton);
    EXPECT_TRUE(cycle->isChecked());
    QTest::mouseClick(cycle, Qt::LeftButton);  // stays down until 109
    EXPECT_TRUE(cycle->isChecked());
    QTest::mouseClick(stop, Qt::LeftButton);
    EXPECT_TRUE(stop->isChecked());
    EXPECT_FALSE(cycle->isChecked());

    EXPECT_FALSE(Upper().Button(147)->isCheckable());
    EXPECT_FALSE(Lower().Button(58)->isCheckable());
}

// A client that records what reaches it.
class RecordingWindow final : public VantoryWindow {
public:
    bool Command(int id) override {
        commands.push_back(id);
        return true;
    }
    bool HandlesCommand(int id) const override { return id == 195; }
    std::vector<int> commands;
};

TEST(ControlBar, CommandsGoToTheClientAndDisabledButtonsWithoutHandlerStayDisabled) {
    auto* client = new RecordingWindow;
    VantoryFrame frame(nullptr, QStringLiteral("Puzzle"), client);
    auto* bar = new VantoryControlBarV;
    bar->Insert(ParseGadgets(bars::kPuzzle));
    frame.Insert(bar, VantoryFrame::Edge::Left);
    frame.resize(517, 471);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));

    EXPECT_EQ(bar->objectName(), QStringLiteral("Vantory_CV"));
    EXPECT_LT(bar->geometry().right(), client->x());  // the bar is on the left edge
    EXPECT_LE(bar->sizeHint().height(), frame.height());
    EXPECT_TRUE(bar->Button(195)->isEnabled());  // its client handles it
    EXPECT_FALSE(bar->Button(197)->isEnabled());
    EXPECT_FALSE(bar->Button(198)->isEnabled());

    QTest::mouseClick(bar->Button(156), Qt::LeftButton);
    QTest::mouseClick(bar->Button(122), Qt::LeftButton);
    QTest::mouseClick(bar->Button(197), Qt::LeftButton);  // disabled: nothing
    EXPECT_EQ(client->commands, (std::vector<int>{156, 122}));
}

}  // namespace
}  // namespace vantory
