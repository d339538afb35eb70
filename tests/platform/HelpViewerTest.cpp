#include "platform/HelpViewer.h"

#include <QFile>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace vantory::platform {
namespace {

class HelpViewerTest : public ::testing::Test {
protected:
    void TearDown() override { HelpViewer::Close(); }
};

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
    EXPECT_TRUE(document.readAll().contains(QStringLiteral("name=\"%1\"").arg(anchor).toUtf8()));
}

INSTANTIATE_TEST_SUITE_P(HelpViewer, HelpContexts, ::testing::Values(1000, 1001, 1002, 1003, 1004));

TEST_F(HelpViewerTest, ContentsViewReusesOneViewerAndCloseEndsIt) {
    ASSERT_TRUE(HelpViewer::ShowContext(nullptr, HelpViewer::kHelpFileName, 1003));
    HelpViewer* first = HelpViewer::Current();
    ASSERT_TRUE(HelpViewer::ShowContents(nullptr));
    EXPECT_EQ(HelpViewer::Current(), first);
    EXPECT_TRUE(first->Source().fragment().isEmpty());
    EXPECT_TRUE(first->Browser()->toPlainText().contains(
        QStringLiteral("How to uninstall this software")));
    HelpViewer::Close(QStringLiteral("KORVT.HLP"));
    EXPECT_EQ(HelpViewer::Current(), nullptr);
}

TEST_F(HelpViewerTest, UnknownFileOrContextOpensNothing) {
    EXPECT_FALSE(HelpViewer::ShowContents(nullptr, QStringLiteral("other.hlp")));
    EXPECT_FALSE(HelpViewer::ShowContext(nullptr, HelpViewer::kHelpFileName, 999));
    EXPECT_EQ(HelpViewer::Current(), nullptr);
}

}  // namespace
}  // namespace vantory::platform
