// A working window can be shut down (Favorites, the Director palette) while
// one of its own boxes or dialogs is up. Neither the window nor the handler
// that opened the box may crash, and nothing of the box may stay behind.
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/OwnedDialog.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace vantory::platform {
namespace {

int LiveDialogs() {
    int count = 0;
    for (QWidget* w : QApplication::allWidgets())
        if (qobject_cast<QDialog*>(w)) ++count;
    return count;
}

void FlushDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// What the program's shut-down does: mark, hide, delete once back in the loop.
void ShutDown(QWidget* frame) {
    MarkClosing(frame);
    frame->hide();
    frame->deleteLater();
}

struct NestedLoop {
    const char* name;
    // Runs the box or dialog owned by `client`; returns true when it reported
    // an answer that the handler would act on (it must not).
    std::function<bool(QWidget* client)> run;
};

class ShutDownUnderDialog : public ::testing::TestWithParam<NestedLoop> {
protected:
    ShutDownUnderDialog() : frame(new QWidget(nullptr, Qt::Window)), client(new QWidget(frame)) { frame->show(); }
    ~ShutDownUnderDialog() override {
        delete frame.data();
        FlushDeferredDeletes();
    }

    QPointer<QWidget> frame;
    QPointer<QWidget> client;
};

TEST_P(ShutDownUnderDialog, HandlerLearnsItMustStopAndNothingIsLeft) {
    OwnedDialogDriver driver;
    for (int i = 0; i < 2; ++i)
        driver.QueueAction([this](QDialog&) { ShutDown(frame); });

    ClosingGuard guard(client);
    EXPECT_FALSE(guard.Closing());
    EXPECT_FALSE(GetParam().run(client));
    EXPECT_TRUE(guard.Closing());
    EXPECT_EQ(driver.DialogsShown(), 1);

    // A second box asked for by the same handler shows nothing and answers no.
    EXPECT_FALSE(GetParam().run(client));
    EXPECT_EQ(driver.DialogsShown(), 1);

    FlushDeferredDeletes();
    EXPECT_TRUE(frame.isNull());
    EXPECT_EQ(LiveDialogs(), 0);
}

TEST_P(ShutDownUnderDialog, WindowDeletedOutrightTakesItsDialogAlong) {
    OwnedDialogDriver driver;
    driver.QueueAction([this](QDialog&) { delete frame.data(); });

    ClosingGuard guard(client);
    EXPECT_FALSE(GetParam().run(client));
    EXPECT_TRUE(guard.Closing());
    EXPECT_TRUE(frame.isNull());
    FlushDeferredDeletes();
    EXPECT_EQ(LiveDialogs(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfBox, ShutDownUnderDialog,
    ::testing::Values(
        NestedLoop{"MessageBox",
                   [](QWidget* client) {
                       return ShowMessage(client, QStringLiteral("Delete?"), QStringLiteral("Contacts"),
                                          MessageIcon::Question, MessageButtons::YesNo) == MessageAnswer::Yes;
                   }},
        NestedLoop{"OwnDialog",
                   [](QWidget* client) {
                       GuardedDialog<QDialog> dialog(nullptr);
                       return dialog.Run(client) == QDialog::Accepted;
                   }},
        NestedLoop{"FileDialog",
                   [](QWidget* client) {
                       FileRequest request;
                       request.mode = FileRequest::Mode::Save;
                       request.caption = QStringLiteral("Export");
                       return AskFileName(client, request).has_value();
                   }}),
    [](const ::testing::TestParamInfo<NestedLoop>& info) { return std::string(info.param.name); });

TEST(ClosingGuard, AWindowNeverShutDownIsNotClosing) {
    QWidget frame;
    QWidget* child = new QWidget(&frame);
    ClosingGuard guard(child);
    EXPECT_FALSE(guard.Closing());
    MarkClosing(child);  // marks the child's window
    EXPECT_TRUE(IsClosing(&frame));
    EXPECT_TRUE(guard.Closing());
}

}  // namespace
}  // namespace vantory::platform
