#pragma once
// The program's own help viewer: a window with a QTextBrowser over the
// bundled HTML help document. The windows ask for "korvt.hlp", its contents
// view or a context number (1000 contacts, 1001 calendar, 1002 World Time
// View, 1003 puzzle, 1004 export dialog); there is one viewer at a time.

#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

class QTextBrowser;

namespace vantory::platform {

class HelpViewer final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HelpViewer)

public:
    inline static const QString kHelpFileName = QStringLiteral("korvt.hlp");

    // Shows the contents view / the section of `context`, creating or raising
    // the viewer. False (and no window) for an unknown help file or context.
    static bool ShowContents(QWidget* owner, const QString& helpFile = kHelpFileName);
    static bool ShowContext(QWidget* owner, const QString& helpFile, int context);
    // Closes the viewer of `helpFile` if it is open.
    static void Close(const QString& helpFile = kHelpFileName);
    // The open viewer, or null.
    static HelpViewer* Current();

    static QUrl DocumentUrl();                // the bundled document
    static QString AnchorOfContext(int context);  // "context1000"...; empty if unknown

    QTextBrowser* Browser() const { return browser_; }
    QUrl Source() const;  // the shown document with its anchor

private:
    HelpViewer();
    static HelpViewer* Open(QWidget* owner);
    void Show(const QString& anchor);

    QTextBrowser* browser_;
    static QPointer<HelpViewer> current_;
};

}  // namespace vantory::platform
