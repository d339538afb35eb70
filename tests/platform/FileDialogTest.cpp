/*
 * Drives AskFileName through a real dialog. An action queued on OwnedDialogDriver acts on the
 * dialog while AskFileName waits for it to end, and the returned optional is checked afterwards.
 * The action has to be queued before the call.
 */
#include "platform/FileDialog.h"
#include "platform/OwnedDialog.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QWidget>
#include <gtest/gtest.h>

namespace vantory::platform {
namespace {

TEST(FileDialog, SaveAddsTheDefaultSuffixAndKeepsTheWorkingDirectory) {
    testing::TempDir dir;
    const QString folder = QString::fromStdString(dir.path());
    // Read before the dialog opens, so the last check can tell whether visiting another folder
    // moved the process's current directory.
    const QString before = QDir::currentPath();
    QWidget owner;
    OwnedDialogDriver driver;
    QString filters;
    driver.QueueAction([&](QDialog& d) {
        auto& fd = static_cast<QFileDialog&>(d);
        filters = fd.nameFilters().join(QLatin1Char(';'));
        // The name goes in without a suffix: "out" with the default suffix TXT must come back as
        // out.TXT, its upper case kept.
        fd.selectFile(QDir(folder).filePath(QStringLiteral("out")));
        d.accept();  // QFileDialog's own accept is protected
    });
    FileRequest request;
    request.mode = FileRequest::Mode::Save;
    request.directory = folder;
    request.nameFilters = {QStringLiteral("Text Files (*.TXT)")};
    request.defaultSuffix = QStringLiteral("TXT");
    const auto chosen = AskFileName(&owner, request);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, QDir(folder).filePath(QStringLiteral("out.TXT")));
    EXPECT_EQ(filters, QStringLiteral("Text Files (*.TXT)"));
    EXPECT_EQ(QDir::currentPath(), before);
}

TEST(FileDialog, CancelGivesNothing) {
    QWidget owner;
    OwnedDialogDriver driver;
    driver.QueueAction([](QDialog& d) { d.reject(); });
    EXPECT_FALSE(AskFileName(&owner, FileRequest{}).has_value());
    EXPECT_EQ(driver.DialogsShown(), 1);
}

}  // namespace
}  // namespace vantory::platform
