/*
 * Builds a Qt file dialog from a FileRequest, runs it over the owner's window and turns the
 * outcome into one absolute path or nullopt.
 */
#include "platform/FileDialog.h"

#include "platform/OwnedDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace vantory::platform {

std::optional<QString> AskFileName(QWidget* owner, const FileRequest& request) {
    if (owner && IsClosing(owner)) return std::nullopt;
    const QString directory = request.directory.isEmpty() ? QDir::currentPath() : request.directory;
    GuardedDialog<QFileDialog> dialog(owner ? owner->window() : nullptr, request.caption, directory);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    const bool save = request.mode == FileRequest::Mode::Save;
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (!request.nameFilters.isEmpty()) dialog->setNameFilters(request.nameFilters);
    if (!request.defaultSuffix.isEmpty()) dialog->setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty()) dialog->selectFile(request.fileName);
    // Set up before the dialog runs, so that it covers the whole time the dialog is open.
    ClosingGuard guard(owner);
    const int result = dialog.Run(owner);
    // The dialog may be gone when Run returns, so it is tested before anything is read from it. An
    // accepted answer is still dropped if the owner is closing.
    if (!dialog || result != QDialog::Accepted || (owner && guard.Closing())) return std::nullopt;
    const QStringList chosen = dialog->selectedFiles();
    if (chosen.isEmpty()) return std::nullopt;
    return QDir::cleanPath(QFileInfo(chosen.front()).absoluteFilePath());
}

}  // namespace vantory::platform
