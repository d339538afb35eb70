// Entry of every window test program: one QApplication for the whole run,
// on the offscreen platform unless the environment chose another.
#include "platform/OwnedDialog.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

// No window test may wait on a real modal box. A box or dialog that no test
// drives is rejected at once by this driver, and the test that showed it fails.
class UndrivenDialogs final : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { shownAtStart_ = driver_.DialogsShown(); }
    void OnTestEnd(const ::testing::TestInfo& test) override {
        const int shown = driver_.DialogsShown() - shownAtStart_;
        if (shown != 0)
            ADD_FAILURE() << test.test_suite_name() << "." << test.name() << " showed " << shown
                          << " real dialog(s) or box(es) that no test drove";
    }

private:
    vantory::platform::OwnedDialogDriver driver_;
    int shownAtStart_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new UndrivenDialogs);
    return RUN_ALL_TESTS();
}
