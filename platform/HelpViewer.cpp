/*
 * Shows the built-in help page in a single top-level window with history buttons and a find bar.
 * The static entry points check the help file name, and for a context its number, before Open
 * creates or reuses the viewer and Show loads the page, at an anchor if one is given. The shared
 * current_ pointer tracks the one viewer and empties itself when the window is destroyed. Buttons
 * and shortcuts lead to the same history method, and the find field and its shortcuts to the same
 * search.
 */
#include "platform/HelpViewer.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

// The help document is compiled into this static library; its resource must
// be registered explicitly or the linker drops it.
static void InitHelpResource() { Q_INIT_RESOURCE(vantory_help); }

namespace vantory::platform {

namespace {
// The context numbers that have a section in the help page. A number added here needs an anchor of
// the matching name in the document.
constexpr std::array kContexts{1000, 1001, 1002, 1003, 1004};
const QString kCaption = QStringLiteral("Vantory Software Desktop Help");

// Compares the whole name without regard to case, so a name with a path in front does not match.
bool IsOurHelpFile(const QString& helpFile) {
    return helpFile.compare(HelpViewer::kHelpFileName, Qt::CaseInsensitive) == 0;
}

QToolButton* NavigationButton(const QString& text, const QKeySequence& keys, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setToolTip(QStringLiteral("%1 (%2)").arg(text, keys.toString(QKeySequence::NativeText)));
    // Disabled until the browser reports history in that direction; the constructor connects those
    // signals.
    button->setEnabled(false);
    return button;
}
}  // namespace

// A QPointer, because the viewer deletes itself on closing and the next Open must then see null.
QPointer<HelpViewer> HelpViewer::current_;
QIcon HelpViewer::programIcon_;

HelpViewer::HelpViewer()
    : browser_(new QTextBrowser(this)),
      back_(NavigationButton(QStringLiteral("Back"), QKeySequence::Back, this)),
      forward_(NavigationButton(QStringLiteral("Forward"), QKeySequence::Forward, this)),
      findBar_(new QWidget(this)),
      findField_(new QLineEdit(findBar_)) {
    setObjectName(QStringLiteral("helpViewer"));
    setWindowTitle(kCaption);
    if (!programIcon_.isNull()) setWindowIcon(programIcon_);
    browser_->setObjectName(QStringLiteral("helpBrowser"));
    // Links to outside addresses are not handed to the desktop's browser.
    browser_->setOpenExternalLinks(false);
    browser_->setAccessibleName(kCaption);
    back_->setObjectName(QStringLiteral("helpBack"));
    forward_->setObjectName(QStringLiteral("helpForward"));
    connect(back_, &QToolButton::clicked, this, [this] { GoThroughHistory(false); });
    connect(forward_, &QToolButton::clicked, this, [this] { GoThroughHistory(true); });
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);

    auto* label = new QLabel(QStringLiteral("&Find:"), findBar_);
    // With the buddy set, the label's Alt+F mnemonic moves the focus to the field.
    label->setBuddy(findField_);
    findField_->setObjectName(QStringLiteral("helpFind"));
    findField_->setAccessibleName(QStringLiteral("Find"));
    findField_->setClearButtonEnabled(true);
    connect(findField_, &QLineEdit::returnPressed, this, [this] { FindNext(); });
    auto* findRow = new QHBoxLayout(findBar_);
    findRow->setContentsMargins(4, 2, 4, 2);
    findRow->addWidget(label);
    findRow->addWidget(findField_, 1);
    findBar_->hide();

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(4, 2, 4, 2);
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(buttons);
    layout->addWidget(browser_, 1);
    layout->addWidget(findBar_);
    AddShortcuts();
    resize(560, 480);
}

void HelpViewer::AddShortcuts() {
    const auto add = [this](const QList<QKeySequence>& keys, auto&& what) {
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        // Window context lets the keys work whichever child has the focus, the page or the find
        // field.
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, what);
        addAction(action);
    };
    add({QKeySequence::Back}, [this] { GoThroughHistory(false); });
    add({QKeySequence::Forward}, [this] { GoThroughHistory(true); });
    add({QKeySequence::Find}, [this] { ShowFindBar(); });
    add({QKeySequence::FindNext}, [this] { FindNext(); });
    add({QKeySequence::FindPrevious}, [this] { FindNext(true); });
    add({QKeySequence(Qt::CTRL | Qt::Key_W)}, [this] { close(); });
}

// The browser puts back the focus mark of the link last followed, and scrolls
// to that mark: after a link from the contents that is the contents again.
// A page with an anchor is shown at its section.
void HelpViewer::GoThroughHistory(bool forward) {
    if (forward) browser_->forward();
    else browser_->backward();
    // Read after the step, so it is the anchor of the page arrived at. A page without one keeps
    // the position the browser gave it.
    const QString anchor = browser_->source().fragment();
    if (!anchor.isEmpty()) browser_->scrollToAnchor(anchor);
}

// Escape first puts the find bar away, then closes the viewer.
void HelpViewer::keyPressEvent(QKeyEvent* event) {
    // The keypad flag is masked out, so it does not matter; Escape with Shift, Ctrl or Alt goes to
    // the base class.
    if (event->key() == Qt::Key_Escape && !(event->modifiers() & ~Qt::KeypadModifier)) {
        if (findBar_->isVisible()) {
            findBar_->hide();
            browser_->setFocus(Qt::OtherFocusReason);
        } else {
            close();
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpViewer::ShowFindBar() {
    findBar_->show();
    // Selects the previous search text, so typing replaces it and Return repeats it.
    findField_->selectAll();
    findField_->setFocus(Qt::ShortcutFocusReason);
}

// Searches from the browser's cursor, which a hit moves onto the match, so repeated calls step
// through the page. An empty field returns false and leaves the last result's marking as it was.
bool HelpViewer::FindNext(bool backwards) {
    const QString text = findField_->text();
    if (text.isEmpty()) return false;
    const QTextDocument::FindFlags flags = backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    bool found = browser_->find(text, flags);
    if (!found) {  // wrap round once
        QTextCursor cursor = browser_->textCursor();
        // A forward search restarts at the top, a backward one at the end. A second miss means the
        // text is nowhere in the page, and the cursor stays at that edge.
        cursor.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
        browser_->setTextCursor(cursor);
        found = browser_->find(text, flags);
    }
    // The result is shown twice, as a colour and as an accessible description, so that a miss does
    // not depend on seeing the colour. The next hit clears both.
    findField_->setStyleSheet(found ? QString() : QStringLiteral("QLineEdit { background: #ffd0d0; }"));
    findField_->setAccessibleDescription(found ? QString() : QStringLiteral("Not found"));
    return found;
}

// Kept for viewers made later and also applied to one already open, so it may be called before or
// after Open.
void HelpViewer::SetProgramIcon(const QIcon& icon) {
    programIcon_ = icon;
    if (current_) current_->setWindowIcon(icon);
}

QUrl HelpViewer::DocumentUrl() {
    // Done before the address is handed out, as the page cannot be loaded until its resource is
    // registered.
    InitHelpResource();
    return QUrl(QStringLiteral("qrc:/help/korvt.html"));
}

// 1002 gives "context1002"; 1005 is not in the table and gives an empty string, which ShowContext
// takes as a refusal.
QString HelpViewer::AnchorOfContext(int context) {
    for (int known : kContexts) {
        if (known == context) return QStringLiteral("context%1").arg(context);
    }
    return QString();
}

HelpViewer* HelpViewer::Current() { return current_.data(); }

QUrl HelpViewer::Source() const { return browser_->source(); }

HelpViewer* HelpViewer::Open(QWidget* owner) {
    Q_UNUSED(owner);  // a window of its own, so dialogs holding the owner leave it usable
    if (!current_) {
        current_ = new HelpViewer;
        // Closing destroys the window instead of hiding it, so the next Open starts with a new
        // history and an empty find field.
        current_->setAttribute(Qt::WA_DeleteOnClose);
    }
    return current_;
}

void HelpViewer::Show(const QString& anchor) {
    QUrl url = DocumentUrl();
    if (!anchor.isEmpty()) url.setFragment(anchor);
    browser_->setSource(url);
    // The contents start at the top even if the open viewer had been scrolled down.
    if (anchor.isEmpty()) browser_->verticalScrollBar()->setValue(0);
    show();
    // show() alone leaves a minimized window minimized.
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
}

bool HelpViewer::ShowContents(QWidget* owner, const QString& helpFile) {
    if (!IsOurHelpFile(helpFile)) return false;
    Open(owner)->Show(QString());
    return true;
}

bool HelpViewer::ShowContext(QWidget* owner, const QString& helpFile, int context) {
    const QString anchor = AnchorOfContext(context);
    // Both checks come before Open, so a refused request neither creates a viewer nor disturbs one
    // already open.
    if (!IsOurHelpFile(helpFile) || anchor.isEmpty()) return false;
    Open(owner)->Show(anchor);
    return true;
}

void HelpViewer::Close(const QString& helpFile) {
    if (!IsOurHelpFile(helpFile) || !current_) return;
    // Destroys the viewer at once, without a close event, and current_ becomes null. Pointers
    // obtained earlier from Open or Current are invalid afterwards.
    delete current_.data();
}

}  // namespace vantory::platform
