#pragma once
// The program's own help viewer: a window with a QTextBrowser over the
// bundled HTML help document. The windows ask for "korvt.hlp", its contents
// view or a context number (1000 contacts, 1001 calendar, 1002 World Time
// View, 1003 puzzle, 1004 export dialog); there is one viewer at a time.
// Back and Forward (Alt+Left, Alt+Right) go through the pages seen, Ctrl+F
// finds in the page (F3 and Shift+F3 again), Escape and Ctrl+W close.

#include <QIcon>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

class QLineEdit;
class QTextBrowser;
class QToolButton;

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
    // The icon the viewer's caption and task bar entry show: the program's.
    static void SetProgramIcon(const QIcon& icon);

    static QUrl DocumentUrl();                // the bundled document
    static QString AnchorOfContext(int context);  // "context1000"...; empty if unknown

    QTextBrowser* Browser() const { return browser_; }
    QUrl Source() const;  // the shown document with its anchor

    // The find bar: shown with the focus in its field; Return finds the next
    // match after the selection, wrapping at the end. False when none is.
    void ShowFindBar();
    bool FindNext(bool backwards = false);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    HelpViewer();
    static HelpViewer* Open(QWidget* owner);
    void Show(const QString& anchor);
    void AddShortcuts();
    void GoThroughHistory(bool forward);

    QTextBrowser* browser_;
    QToolButton* back_;
    QToolButton* forward_;
    QWidget* findBar_;
    QLineEdit* findField_;
    static QPointer<HelpViewer> current_;
    static QIcon programIcon_;
};

}  // namespace vantory::platform
