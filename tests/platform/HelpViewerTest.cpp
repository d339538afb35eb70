/*
 * Opens the help viewer through its static functions and works it with simulated keys and clicks.
 * The tests share one viewer, reached through Current(), so the fixture closes it after each of
 * them. ShownActive opens a context and waits until the window is active before keys are sent to
 * it. After a close by key, ClosedAndGone has to deliver the pending deletion before Current() can
 * be checked.
 */
#include "platform/HelpViewer.h"

#include <QFile>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <gtest/gtest.h>

namespace vantory::platform {
namespace {

class HelpViewerTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT has left the test early, so the next test doesn't start with a
    // viewer already open.
    void TearDown() override { HelpViewer::Close(); }
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the fixture's own.
class HelpContexts : public HelpViewerTest, public ::testing::WithParamInterface<int> {};

TEST_P(HelpContexts, OpensAtTheSectionOfTheContext) {
    const QString anchor = HelpViewer::AnchorOfContext(GetParam());
    ASSERT_FALSE(anchor.isEmpty());
    ASSERT_TRUE(HelpViewer::ShowContext(nullptr, QStringLiteral("korvt.hlp"), GetParam()));
    HelpViewer* viewer = HelpViewer::Current();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->Source().fragment(), anchor);
    // The anchor exists in the document, so the browser really scrolled to it.
    QFile document(QStringLiteral(":/help/korvt.html"));
    ASSERT_TRUE(document.open(QIODevice::ReadOnly));
    // For context 1000 the text sought is name="context1000". The closing quote keeps a longer
    // anchor with the same beginning from matching.
    EXPECT_TRUE(document.readAll().contains(QStringLiteral("name=\"%1\"").arg(anchor).toUtf8()));
}

INSTANTIATE_TEST_SUITE_P(HelpViewer, HelpContexts, ::testing::Values(1000, 1001, 1002, 1003, 1004));

TEST_F(HelpViewerTest, ContentsViewReusesOneViewerAndCloseEndsIt) {
    ASSERT_TRUE(HelpViewer::ShowContext(nullptr, HelpViewer::kHelpFileName, 1003));
    HelpViewer* first = HelpViewer::Current();
    ASSERT_TRUE(HelpViewer::ShowContents(nullptr));
    EXPECT_EQ(HelpViewer::Current(), first);
    // An empty fragment means the viewer has left the section of context 1003 for the contents.
    EXPECT_TRUE(first->Source().fragment().isEmpty());
    EXPECT_TRUE(first->Browser()->toPlainText().contains(
        QStringLiteral("How to uninstall this software")));
    // The name is given in capitals, so matching it must ignore case. Current() has to be null as
    // soon as this returns.
    HelpViewer::Close(QStringLiteral("KORVT.HLP"));
    EXPECT_EQ(HelpViewer::Current(), nullptr);
}

TEST_F(HelpViewerTest, UnknownFileOrContextOpensNothing) {
    EXPECT_FALSE(HelpViewer::ShowContents(nullptr, QStringLiteral("other.hlp")));
    // 999 lies just below the contexts 1000 to 1004 that the parameterised test opens.
    EXPECT_FALSE(HelpViewer::ShowContext(nullptr, HelpViewer::kHelpFileName, 999));
    EXPECT_EQ(HelpViewer::Current(), nullptr);
}

// A closed viewer is deleted once the events of its close are through.
bool ClosedAndGone() {
    // Deferred deletion normally waits for a running event loop, which the test doesn't have here,
    // so these events are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return HelpViewer::Current() == nullptr;
}

HelpViewer* ShownActive(int context) {
    EXPECT_TRUE(HelpViewer::ShowContext(nullptr, HelpViewer::kHelpFileName, context));
    HelpViewer* viewer = HelpViewer::Current();
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and can't be
    // used in a function that returns one.
    EXPECT_TRUE(QTest::qWaitForWindowActive(viewer));
    return viewer;
}

TEST_F(HelpViewerTest, EscapeAndCtrlWCloseButEscapeFirstPutsTheFindBarAway) {
    QTest::keyClick(ShownActive(1000), Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(ClosedAndGone());

    // Fetched anew: the viewer of the first part was deleted when it closed.
    HelpViewer* viewer = ShownActive(1000);
    QTest::keyClick(viewer, Qt::Key_F, Qt::ControlModifier);
    auto* find = viewer->findChild<QLineEdit*>(QStringLiteral("helpFind"));
    ASSERT_TRUE(find->isVisible());
    EXPECT_TRUE(find->hasFocus());
    QTest::keyClick(find, Qt::Key_Escape);
    EXPECT_FALSE(find->isVisible());
    ASSERT_TRUE(viewer->isVisible());
    // With the find bar hidden the same key now reaches the browser and must close the window.
    QTest::keyClick(viewer->Browser(), Qt::Key_Escape);
    EXPECT_TRUE(ClosedAndGone());
}

TEST_F(HelpViewerTest, FindSelectsTheNextMatchWrappingAndSaysWhenThereIsNone) {
    HelpViewer* viewer = ShownActive(1003);
    QTest::keyClick(viewer, Qt::Key_F, Qt::ControlModifier);
    auto* find = viewer->findChild<QLineEdit*>(QStringLiteral("helpFind"));
    QTest::keyClicks(find, QStringLiteral("uninstall"));
    QTest::keyClick(find, Qt::Key_Return);
    // Lowered before comparing, as the match may be a capitalised word in the page.
    EXPECT_EQ(viewer->Browser()->textCursor().selectedText().toLower(), QStringLiteral("uninstall"));
    const int first = viewer->Browser()->textCursor().position();
    // Again and again: it runs on to the end and comes round to the first.
    std::vector<int> seen{first};
    // The size test lets the first round through, where back() is still the starting position.
    // Matches at a, b and c give a, b, c, a and stop there; a single match would give a, a, which
    // the size check below rejects. The limit of 20 ends the loop if the search never comes round.
    for (int i = 0; i < 20 && (seen.size() == 1 || seen.back() != first); ++i) {
        ASSERT_TRUE(viewer->FindNext());
        seen.push_back(viewer->Browser()->textCursor().position());
    }
    EXPECT_EQ(seen.back(), first);
    EXPECT_GT(seen.size(), 2u);
    find->setText(QStringLiteral("no such words anywhere"));
    EXPECT_FALSE(viewer->FindNext());
    EXPECT_EQ(find->accessibleDescription(), QStringLiteral("Not found"));
}

TEST_F(HelpViewerTest, BackAndForwardGoThroughThePagesSeen) {
    HelpViewer* viewer = ShownActive(1000);
    auto* back = viewer->findChild<QToolButton*>(QStringLiteral("helpBack"));
    auto* forward = viewer->findChild<QToolButton*>(QStringLiteral("helpForward"));
    EXPECT_FALSE(back->isEnabled());
    ASSERT_TRUE(HelpViewer::ShowContext(nullptr, HelpViewer::kHelpFileName, 1003));
    EXPECT_TRUE(back->isEnabled());
    QTest::keyClick(viewer, Qt::Key_Left, Qt::AltModifier);
    // The key must step back through the same history that the buttons use.
    EXPECT_EQ(viewer->Source().fragment(), QStringLiteral("context1000"));
    EXPECT_TRUE(forward->isEnabled());
    forward->click();
    EXPECT_EQ(viewer->Source().fragment(), QStringLiteral("context1003"));
}

// A link followed from the contents leaves the link's focus mark behind; going
// forward again must show the section, not scroll back to that mark.
TEST_F(HelpViewerTest, ForwardShowsTheSectionOfAFollowedLinkAgain) {
    ASSERT_TRUE(HelpViewer::ShowContents(nullptr, HelpViewer::kHelpFileName));
    HelpViewer* viewer = HelpViewer::Current();
    ASSERT_TRUE(QTest::qWaitForWindowActive(viewer));
    // Small enough that the document has to scroll, which the check for a section position above
    // zero relies on.
    viewer->resize(560, 480);
    auto* browser = viewer->findChild<QTextBrowser*>(QStringLiteral("helpBrowser"));
    QScrollBar* scroll = browser->verticalScrollBar();
    browser->setFocus();
    // The first link of the contents, then Return as a keyboard user follows it.
    QTest::keyClick(browser, Qt::Key_Tab);
    QTest::keyClick(browser, Qt::Key_Return);
    ASSERT_FALSE(viewer->Source().fragment().isEmpty());
    const int section = scroll->value();
    // If the section lay at the very top, the later comparisons would hold even when going forward
    // didn't scroll at all.
    ASSERT_GT(section, 0);
    // The buttons and their keys alike.
    viewer->findChild<QToolButton*>(QStringLiteral("helpBack"))->click();
    ASSERT_TRUE(viewer->Source().fragment().isEmpty());
    viewer->findChild<QToolButton*>(QStringLiteral("helpForward"))->click();
    EXPECT_EQ(scroll->value(), section);
    QTest::keyClick(viewer, Qt::Key_Left, Qt::AltModifier);
    QTest::keyClick(viewer, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(scroll->value(), section);
}

TEST_F(HelpViewerTest, TheViewerShowsTheProgramsIcon) {
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    HelpViewer::SetProgramIcon(QIcon(picture));
    HelpViewer* viewer = ShownActive(1000);
    EXPECT_FALSE(viewer->windowIcon().isNull());
    // The icon is set for the class, not for one viewer, and the fixture doesn't reset it, so it
    // is cleared here for the tests that follow.
    HelpViewer::SetProgramIcon(QIcon());
}

}  // namespace
}  // namespace vantory::platform
