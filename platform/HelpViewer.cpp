#include "platform/HelpViewer.h"

#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <array>

// The help document is compiled into this static library; its resource must
// be registered explicitly or the linker drops it.
static void InitHelpResource() { Q_INIT_RESOURCE(vantory_help); }

namespace vantory::platform {

namespace {
constexpr std::array kContexts{1000, 1001, 1002, 1003, 1004};
const QString kCaption = QStringLiteral("Vantory Software Desktop Help");

bool IsOurHelpFile(const QString& helpFile) {
    return helpFile.compare(HelpViewer::kHelpFileName, Qt::CaseInsensitive) == 0;
}
}  // namespace

QPointer<HelpViewer> HelpViewer::current_;

HelpViewer::HelpViewer() : browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("helpViewer"));
    setWindowTitle(kCaption);
    browser_->setObjectName(QStringLiteral("helpBrowser"));
    browser_->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(560, 480);
}

QUrl HelpViewer::DocumentUrl() {
    InitHelpResource();
    return QUrl(QStringLiteral("qrc:/help/korvt.html"));
}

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
    if (!current_) current_ = new HelpViewer;
    return current_;
}

void HelpViewer::Show(const QString& anchor) {
    QUrl url = DocumentUrl();
    if (!anchor.isEmpty()) url.setFragment(anchor);
    browser_->setSource(url);
    if (anchor.isEmpty()) browser_->verticalScrollBar()->setValue(0);
    show();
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
    if (!IsOurHelpFile(helpFile) || anchor.isEmpty()) return false;
    Open(owner)->Show(anchor);
    return true;
}

void HelpViewer::Close(const QString& helpFile) {
    if (!IsOurHelpFile(helpFile) || !current_) return;
    delete current_.data();
}

}  // namespace vantory::platform
