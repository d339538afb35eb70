// The window bases: the class name each kind of window registers under, and
// the closing report to the main window.
#include "base/gui/SharedWindows.h"
#include "base/gui/TBaseContact.h"
#include "base/gui/TBaseEditWindow.h"
#include "app/gui/TMainWin.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace vantory {
namespace {

TEST(WindowBases, ClassNamesComeFromTheFirstBaseThatNamesOne) {
    const std::pair<std::function<QWidget*()>, const char*> cases[] = {
        {[] { return new TMainWin; }, "Vantory_M"},
        {[] { return new TBaseContact; }, "Vantory_LVHND"},
        {[] { return new TBaseCAL; }, "Vantory_A"},
        {[] { return new TBaseEditWindow; }, "Vantory_A"},
        {[] { return new TBaseWorld; }, "Vantory_A"},
        {[] { return new TBasePuzzle; }, "Vantory_A"},
        {[] { return new TBaseTime; }, ""},  // the clock names itself
    };
    for (const auto& [make, name] : cases) {
        std::unique_ptr<QWidget> window(make());
        EXPECT_EQ(window->objectName(), QString::fromLatin1(name));
    }
}

class CountingMain final : public TBaseMain {
public:
    void WindowClosed() override { ++closed; }
    int closed = 0;
};

TEST(WindowBases, ClosingReportsToTheMainWindowUnlessItIsClosing) {
    CountingMain main;
    Windows().mainWindow = &main;
    ReportWindowClosed();
    EXPECT_EQ(main.closed, 1);
    Windows().mainWindow = nullptr;
    ReportWindowClosed();
    EXPECT_EQ(main.closed, 1);
}

}  // namespace
}  // namespace vantory
