#pragma once
// A main frame as the program builds and creates it, in a fresh working
// directory with its timers on the manual seam. Whatever it deletes later is
// deleted when the test ends.

#include "app/gui/TMainWin.h"
#include "app/gui/VantoryApp.h"
#include "base/gui/VantoryFrame.h"
#include "platform/WindowTimers.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>
#include <memory>

namespace vantory {

inline void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class CreatedMainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        frame_ = VantoryApp::BuildMainWindow();
        main_ = static_cast<TMainWin*>(frame_->Client());
        frame_->Create();
    }
    void TearDown() override {
        frame_.reset();
        FlushDeletes();
    }

    testing::TempDir dir_;
    platform::ManualTimers timers_;
    std::unique_ptr<VantoryFrame> frame_;
    TMainWin* main_ = nullptr;
};

}  // namespace vantory
