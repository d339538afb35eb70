/*
 * Gives each test an open puzzle window and the means to drive it without real time, sound or
 * user. SetUp calls Open, which builds the window and its frame; a test then calls Paint to let
 * the first paint run, clicks buttons or sends mouse events, and reads the window, the recorders
 * or the puzzle file. The record helpers work on that file in the current directory and need no
 * window, so a test can write a puzzle before it opens one. TearDown deletes the frame and gives
 * the pointer free.
 */
#pragma once
// A puzzle window in its frame as the main window opens it (its bar's
// buttons recorded in the shared references), in a fresh working directory,
// with every seam in place: manual timers, a fixed clock, recorded sounds and
// boxes, driven dialogs.

#include "base/core/Clock.h"
#include "base/core/FileSystem.h"
#include "base/gui/SharedWindows.h"
#include "base/gui/VantoryControlBar.h"
#include "base/gui/VantoryFrame.h"
#include "base/gui/WorkingFrames.h"
#include "platform/MessageBox.h"
#include "platform/OwnedDialog.h"
#include "platform/Pointer.h"
#include "platform/Sound.h"
#include "platform/WindowTimers.h"
#include "puzzle/core/PuzzleFile.h"
#include "puzzle/core/PuzzleRecord.h"
#include "puzzle/gui/TPuzzleWin.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <numeric>

namespace vantory {

// processEvents does not carry out a deleteLater made at the same loop level, so a test has to ask
// for these deletions before it checks that a window is gone.
inline void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class PuzzleWindowTest : public ::testing::Test {
protected:
    PuzzleWindowTest() : clock_(MakeLocalTime(1998, 11, 25, 12)), scopedClock_(clock_) {}

    void SetUp() override { Open(); }

    // A test may have closed the window already; frame_ is then null and the delete does nothing.
    // The pointer's confinement outlives the window, so it is reset for the next test.
    void TearDown() override {
        delete frame_.data();
        FlushDeletes();
        platform::ConfinePointer(QRect());
    }

    // Builds and creates the frame; the first paint waits for Paint().
    void Open() {
        win_ = new TPuzzleWin;
        frame_ = BuildWorkingFrame(nullptr, WorkingWindow::Puzzle, win_);
        // The shared references are filled before Create, so they are in place for whatever the
        // creation sets off.
        Windows().puzzleWindow = win_.data();
        const VantoryControlBar& bar = *frame_->Bars().front();
        for (std::size_t i = 0; i < kPuzzleButtonIds.size(); ++i)
            Windows().puzzleButtons[i] = bar.Button(kPuzzleButtonIds[i]);
        frame_->Create();
    }

    void Paint() {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame_.data()));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    VantoryButtonGadget* Button(int id) const { return frame_->Bars().front()->Button(id); }
    void Click(int id) { Button(id)->click(); }
    bool Checked(int id) const { return Button(id)->isChecked(); }

    // Looks the timers up under the window each time, so this still works after ShutDown but not
    // once FlushDeletes has deleted the window.
    platform::WindowTimers& Timers() const { return *win_->findChild<platform::WindowTimers*>(); }
    // The clock stands still between calls; without this, successive ticks would see the same
    // time.
    void NextSecond() {
        LocalTime t = clock_.Now();
        clock_.Set(MakeLocalTime(t.year, t.month, t.day, t.hour, t.minute, t.second + 1));
    }

    // The event goes straight to the window and is handled before this returns. button is the one
    // that changed and held are those down afterwards, hence none held for a release and no button
    // for a move.
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), QPointF(win_->mapToGlobal(at)), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(win_.data(), &event);
    }
    void Press(QPoint at) { Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
    void MoveHeld(QPoint at) { Mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }
    void Release(QPoint at) { Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); }
    void Drag(QPoint from, QPoint to) {
        Press(from);
        MoveHeld((from + to) / 2);
        MoveHeld(to);
        Release(to);
    }

public:
    static PuzzleBoard::Sources Identity() {
        PuzzleBoard::Sources s{};
        std::iota(s.begin(), s.end(), std::uint16_t{0});
        return s;
    }
    // Fills in the record byte by byte: the difficulty's low byte at 198, then the same 400
    // sources twice as 16-bit values, low byte first, at 200 and at 1000. A source of 5 for cell 1
    // puts 5, 0 at 202 and again at 1002.
    static void WriteRecord(std::int32_t difficulty, const PuzzleBoard::Sources& sources,
                            const std::string& path = {}) {
        PuzzleRecord record;
        Bytes bytes(record.Bytes().begin(), record.Bytes().end());
        bytes[198] = static_cast<std::uint8_t>(difficulty);
        for (std::size_t n = 0; n < 400; ++n) {
            for (const std::size_t at : {200 + 2 * n, 1000 + 2 * n}) {
                bytes[at] = static_cast<std::uint8_t>(sources[n] & 0xff);
                bytes[at + 1] = static_cast<std::uint8_t>(sources[n] >> 8);
            }
        }
        PuzzleRecord filled(bytes);
        ASSERT_TRUE(filled.SetPicturePath(path));
        ASSERT_EQ(ReplaceFile(kPuzzleFileName, filled.Bytes()), IoStatus::Ok);
    }
    // With no file this records a failure and returns an empty record, so the caller can go on.
    static PuzzleRecord StoredRecord() {
        const auto bytes = Files().ReadAll(kPuzzleFileName);
        EXPECT_TRUE(bytes && bytes->size() == PuzzleRecord::kSize);
        return bytes ? PuzzleRecord(*bytes) : PuzzleRecord();
    }
protected:
    static QString InTemp(const QString& name) { return QDir::current().absoluteFilePath(name); }

    std::vector<QString> Sounds() const { return sounds_.Played(); }
    std::vector<QString> Captions() const {
        std::vector<QString> captions;
        for (const auto& m : boxes_.Messages()) captions.push_back(m.caption);
        return captions;
    }

    // Members are built in this order and before SetUp, so the directory, clock, timers and
    // recorders stand ready when the window opens. clock_ must stay ahead of scopedClock_, which
    // is built from it.
    testing::TempDir dir_;
    FixedClock clock_;
    ScopedClock scopedClock_;
    platform::ManualTimers timers_;
    platform::SoundRecorder sounds_;
    platform::MessageBoxRecorder boxes_;
    platform::OwnedDialogDriver dialogs_;
    // Both turn null when Qt deletes the object, which is how tests see that a window has gone.
    QPointer<VantoryFrame> frame_;
    QPointer<TPuzzleWin> win_;
};

}  // namespace vantory
