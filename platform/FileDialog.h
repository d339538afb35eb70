#pragma once
// The program's file dialogs: Qt's own (not the desktop's native one, which
// would run a loop of its own that no test can drive), run through
// RunOwnedDialog, so they are modal to their owner's window only and tests
// answer them with OwnedDialogDriver. The working directory never changes.

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace vantory::platform {

struct FileRequest {
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    QString caption;
    QString directory;      // empty: the working directory
    QString fileName;       // proposed name
    QStringList nameFilters;  // e.g. "Text Files (*.TXT)"
    QString defaultSuffix;  // added to a name typed without one (Save)
    bool confirmOverwrite = true;
};

// The chosen file's absolute path; nullopt when cancelled, or when the owner
// went away or is closing.
std::optional<QString> AskFileName(QWidget* owner, const FileRequest& request);

}  // namespace vantory::platform
