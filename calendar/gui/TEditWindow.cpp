#include "calendar/gui/TEditWindow.h"

#include "base/core/CommandIds.h"
#include "base/core/TextCodec.h"
#include "base/core/WindowFrames.h"
#include "base/gui/SharedWindows.h"
#include "base/gui/VantoryButtonGadget.h"
#include "base/gui/WorkingWindowClose.h"
#include "calendar/core/CalendarCommands.h"
#include "calendar/core/DateHelpers.h"
#include "calendar/core/NoteFlag.h"
#include "calendar/core/SpokenCalendar.h"
#include "calendar/gui/TNOTESEdit.h"
#include "platform/Fonts.h"
#include "platform/FrameGeometry.h"
#include "platform/HelpViewer.h"
#include "platform/MessageBox.h"
#include "platform/OwnedDialog.h"

#include <QDialog>
#include <QFontMetrics>
#include <QTimer>
#include <QWindow>

namespace vantory {
namespace {

const QString kCaption = QStringLiteral("Notes for a Date");
constexpr QRgb kPanelBlue = 0xff0000ffu;
constexpr int kPanelFontHeight = 16;
constexpr int kPanelFontWeight = 500;

Date SelectedDate() {
    const SharedState& s = State();
    return FittedDate({s.selectedYear, s.selectedMonth, s.selectedDay});
}

QString DateText(const Date& date) { return QString::fromStdString(DateLine(date)); }

}  // namespace

// The bar has no help button: F1 is the window's only way to its help.
const CommandRow<TEditWindow> TEditWindow::kCommands[] = {
    {cmd::kShutDownWindow, &TEditWindow::AskToSaveAndClose, "Esc; Ctrl+W"},
    {cmd::kMoreInformation, &TEditWindow::ShowHelp, "F1"},
    {cmd::kSaveNote, &TEditWindow::SaveNote, "Ctrl+S"},
    // The edit control takes these itself while it has the focus.
    {cmd::kCutNote, &TEditWindow::CutText, "Ctrl+X"},
    {cmd::kCopyNote, &TEditWindow::CopyText, "Ctrl+C"},
    {cmd::kPasteNote, &TEditWindow::PasteText, "Ctrl+V"},
    {cmd::kRedFlag, &TEditWindow::ChooseRedFlag, "Ctrl+1"},
    {cmd::kBlueFlag, &TEditWindow::ChooseBlueFlag, "Ctrl+2"},
    {cmd::kGreenFlag, &TEditWindow::ChooseGreenFlag, "Ctrl+3"},
    {cmd::kPurpleFlag, &TEditWindow::ChoosePurpleFlag, "Ctrl+4"},
    {cmd::kDayBack, &TEditWindow::GoDayBack, "Alt+Left"},
    {cmd::kMonthBack, &TEditWindow::GoMonthBack, "Alt+PgUp"},
    {cmd::kMonthForward, &TEditWindow::GoMonthForward, "Alt+PgDown"},
    {cmd::kDayForward, &TEditWindow::GoDayForward, "Alt+Right"},
    {cmd::kRemoveNote, &TEditWindow::Remove, "Alt+Del"},
};

TEditWindow::TEditWindow(QWidget* parent) : TBaseEditWindow(parent) {
    SetCommands(this, kCommands);
    setAccessibleName(kCaption);
}

TEditWindow::~TEditWindow() = default;

void TEditWindow::SetupWindow() {
    dateShown_ = false;
    State().notesOpen = kOpen;
    panelFont_ = platform::MakeFont(QStringLiteral("Arial"), kPanelFontHeight, kPanelFontWeight);
    SharedState& s = State();
    // The mark stays for the first paint, which finds the date already shown.
    noteDate_ = s.notesForSelectedDate == kShowSelectedDate ? SelectedDate() : Today();
    currentFlag_ = 0;
    notes_.LoadNoteDates();
    editBlank_ = true;
    defaultFlagShown_ = false;
    pictures_ = std::make_unique<CalendarPictures>();
    edit_ = findChild<TNOTESEdit*>();
    if (!edit_) {
        edit_ = new TNOTESEdit(this);
        edit_->show();
    }
    FitToSize();
    ShowNoteOfDate();
    WatchFrameExposure();
}

// The frame is raised (the opener brings it to the top for a new date) or its
// native window uncovered: neither paints the window, so both are watched.
void TEditWindow::WatchFrameExposure() { exposure_.Watch(*this, *this); }

bool TEditWindow::HasUnsavedText() const {
    return edit_ && dateShown_ && (edit_->NoteText() != loadedText_ || currentFlag_ != loadedFlag_);
}

void TEditWindow::AskToSaveAndClose() {
    if (OfferToSave() == Outcome::Done) CloseNow();
}

void TEditWindow::CutText() { edit_->cut(); }
void TEditWindow::CopyText() { edit_->copy(); }
void TEditWindow::PasteText() { edit_->paste(); }
void TEditWindow::GoDayBack() { Step(&StepDayBack); }
void TEditWindow::GoMonthBack() { Step(&StepMonthBack); }
void TEditWindow::GoMonthForward() { Step(&StepMonthForward); }
void TEditWindow::GoDayForward() { Step(&StepDayForward); }
void TEditWindow::ChooseRedFlag() { ChooseFlag(static_cast<std::int32_t>(NoteFlag::Red)); }
void TEditWindow::ChooseBlueFlag() { ChooseFlag(static_cast<std::int32_t>(NoteFlag::Blue)); }
void TEditWindow::ChooseGreenFlag() { ChooseFlag(static_cast<std::int32_t>(NoteFlag::Green)); }
void TEditWindow::ChoosePurpleFlag() { ChooseFlag(static_cast<std::int32_t>(NoteFlag::Purple)); }

void TEditWindow::ShowHelp() {
    platform::HelpViewer::ShowContext(this, platform::HelpViewer::kHelpFileName, kCalendarHelpContext);
}

// The panel's flag changes at once; it is stored by the next Save.
void TEditWindow::ChooseFlag(std::int32_t flag) {
    currentFlag_ = flag;
    if (pictures_) CopyToScreen(pictures_->Flag(flag), pictures_->Flag(flag).Rect(), kFlagAt + panelShift_);
    PanelChanged();
}

// The panel as one text: "Notes For: Thursday 5 March 1998, Default Flag
// Set, purple flag", as far as it shows them.
QString TEditWindow::PanelText() const {
    QString text = QStringLiteral("Notes For: %1 %2")
                       .arg(QString::fromLatin1(DayName(WeekdayOf(noteDate_)).data()), DateText(noteDate_));
    if (defaultFlagShown_) text += QStringLiteral(", Default Flag Set");
    if (ShowsFlag(currentFlag_)) text += QStringLiteral(", ") + QString::fromStdString(FlagWords(currentFlag_));
    return text;
}

std::vector<int> TEditWindow::Children(int key) const { return key == 0 ? std::vector<int>{kPanelItem} : std::vector<int>{}; }

platform::DrawnItemFace TEditWindow::Face(int key) const {
    if (key != kPanelItem) return {};
    return {QAccessible::StaticText, PanelText(), {}, kPanel.translated(panelShift_), false};
}

// The flag buttons report the flag the panel shows; the edit, which keeps
// the focus while the date steps, is described by the panel.
void TEditWindow::PanelChanged() {
    if (edit_) edit_->setAccessibleDescription(PanelText());
    for (VantoryButtonGadget* button : window()->findChildren<VantoryButtonGadget*>())
        if (button->Id() >= cmd::kRedFlag && button->Id() <= cmd::kPurpleFlag)
            button->ReportChecked(button->Id() - cmd::kRedFlag + 1 == currentFlag_);
    accessibility_.NamesChanged({kPanelItem});
}

void TEditWindow::ShowNoteOfDate() {
    noteDate_ = FittedDate(noteDate_);
    if (notes_.LoadNoteForDate(noteDate_)) {
        currentFlag_ = notes_.recordBuffer().flag();
        editBlank_ = false;
        edit_->LoadNote(notes_.recordBuffer().text());
    } else {
        editBlank_ = true;
        edit_->LoadNote({});
        currentFlag_ = kFlagNotChosen;
        defaultFlagShown_ = false;
    }
    dateShown_ = true;
    loadedText_ = edit_->NoteText();
    loadedFlag_ = currentFlag_;
    PanelChanged();
}

TEditWindow::Outcome TEditWindow::SaveText() {
    platform::ClosingGuard guard(this);
    const std::optional<std::string> stored = edit_->StoredNote();
    if (!stored) {
        const bool tooLong = TNOTESEdit::CountedLength(edit_->NoteText()) > TNOTESEdit::kMaxLength;
        const QString text = tooLong ? QStringLiteral("The note is longer than %1 characters and has not been saved.")
                                           .arg(TNOTESEdit::kMaxLength)
                                     : QStringLiteral("The note holds characters that cannot be stored and has not "
                                                      "been saved.");
        platform::ShowMessage(this, text, kCaption, platform::MessageIcon::Information);
        return guard.Closing() ? Outcome::Gone : Outcome::Refused;
    }
    const SaveNoteResult result = notes_.SaveNote(noteDate_, currentFlag_, *stored);
    if (result.outcome != SaveOutcome::Saved) {
        if (result.message) platform::ShowMessage(this, *result.message);
        return guard.Closing() ? Outcome::Gone : Outcome::Refused;
    }
    if (result.defaultFlagApplied) {
        currentFlag_ = static_cast<std::int32_t>(NoteFlag::Purple);
        defaultFlagShown_ = true;
    }
    editBlank_ = false;
    loadedText_ = edit_->NoteText();
    loadedFlag_ = currentFlag_;
    Invalidate();
    PanelChanged();
    return Outcome::Done;
}

QString TEditWindow::SaveQuestion() const {
    return QStringLiteral("Save the note for %1?").arg(DateText(noteDate_));
}

TEditWindow::Outcome TEditWindow::OfferToSave() {
    if (asking_ || !HasUnsavedText()) return Outcome::Done;
    platform::ClosingGuard guard(this);
    asking_ = true;
    const platform::MessageAnswer answer =
        platform::ShowMessage(this, SaveQuestion(), kCaption, platform::MessageIcon::Question,
                              platform::MessageButtons::YesNo);
    if (guard.Closing()) return Outcome::Gone;
    asking_ = false;
    const Outcome outcome = answer == platform::MessageAnswer::Yes ? SaveText() : Outcome::Done;
    if (outcome != Outcome::Gone && State().notesForSelectedDate == kShowSelectedDate) CheckSelectedDateLater();
    return outcome;
}

void TEditWindow::Step(void (*step)(Date&)) {
    if (OfferToSave() != Outcome::Done) return;
    dateShown_ = false;
    step(noteDate_);
    ShowNoteOfDate();
    Invalidate();
}

// Remove asks nothing: the text goes with the note.
void TEditWindow::Remove() {
    platform::ClosingGuard guard(this);
    const RemoveNoteResult result = notes_.RemoveNote(noteDate_);
    if (result.message) {
        platform::ShowMessage(this, *result.message);
        return;
    }
    dateShown_ = false;
    ShowNoteOfDate();
    Invalidate();
}

// Never from inside a paint or an activation: taking the date may ask a
// question.
void TEditWindow::CheckSelectedDateLater() {
    if (dateCheckQueued_) return;
    dateCheckQueued_ = true;
    QTimer::singleShot(0, this, &TEditWindow::TakeSelectedDate);
}

void TEditWindow::TakeSelectedDate() {
    dateCheckQueued_ = false;
    SharedState& s = State();
    if (closingNow_ || asking_ || !edit_ || s.notesForSelectedDate != kShowSelectedDate) return;
    const Date wanted = SelectedDate();
    s.notesForSelectedDate = 0;
    if (wanted == noteDate_ && dateShown_) return;  // the same day again keeps its text
    if (OfferToSave() != Outcome::Done) return;
    noteDate_ = wanted;
    dateShown_ = false;
    ShowNoteOfDate();
    Invalidate();
}

bool TEditWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && State().notesForSelectedDate == kShowSelectedDate)
        CheckSelectedDateLater();
    if (event->type() == QEvent::Show) WatchFrameExposure();
    return TBaseEditWindow::event(event);
}

bool TEditWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool shown = exposure_.IsExposure(watched, event);
    if (shown && State().notesForSelectedDate == kShowSelectedDate) CheckSelectedDateLater();
    return TBaseEditWindow::eventFilter(watched, event);
}

void TEditWindow::PaintScreen(const QRect&) {
    platform::Picture& screen = Screen();
    // All of it, so a grown window shows no black beside the panel.
    screen.Fill(screen.Rect(), platform::SystemColour::ButtonFace);
    if (State().notesForSelectedDate == kShowSelectedDate) CheckSelectedDateLater();
    const QPoint shift = panelShift_;
    const QRect panel = kPanel.translated(shift);
    screen.Fill(panel, Qt::black);
    screen.Fill(panel.adjusted(1, 1, -1, -1), Qt::white);
    const QColor blue = QColor::fromRgb(kPanelBlue);
    // A line too long for the panel ("30 September 2026", "Default Flag Set"
    // in the substitute face) takes a smaller cell rather than run past it,
    // a pixel clear of its edge.
    const auto line = [&](QPoint at, const QString& text) {
        const int room = panel.right() - 1 - (at.x() + shift.x());
        if (QFontMetrics(panelFont_).tightBoundingRect(text).right() < room)
            screen.Text(at + shift, text, panelFont_, blue);
        else
            screen.Text(at + shift, text,
                        platform::MakeFittingFont(QStringLiteral("Arial"), kPanelFontHeight, kPanelFontWeight, text,
                                                  room),
                        blue);
    };
    line(QPoint(330, 60), QStringLiteral("Notes For:"));
    line(QPoint(330, 80), QString::fromLatin1(DayName(WeekdayOf(noteDate_)).data()));
    line(QPoint(310, 100), DateText(noteDate_));
    if (defaultFlagShown_) line(QPoint(320, 120), QStringLiteral("Default Flag Set"));
    if (pictures_ && ShowsFlag(currentFlag_)) screen.CopyFrom(pictures_->Flag(currentFlag_), kFlagAt + shift);
}

// The frame's default size shows the edit at its 280 x 200; what the frame
// grows by, the edit grows by, and the panel keeps beside its right edge.
void TEditWindow::resizeEvent(QResizeEvent* event) {
    TBaseEditWindow::resizeEvent(event);
    FitToSize();
}

void TEditWindow::FitToSize() {
    const WindowFrame& frame = FrameOf(WorkingWindow::Notes);
    const QSize bars = window()->size() - size();  // the tool bar above this client
    const QSize atDefault = platform::OwnSizeForOuter(QSize(frame.width, frame.height)) - bars;
    const QSize growth = (size() - atDefault).expandedTo(QSize(0, 0));
    panelShift_ = QPoint(growth.width(), 0);
    if (edit_) edit_->setGeometry(kEditAtDefaultSize.adjusted(0, 0, growth.width(), growth.height()));
}

// The close box: with unsaved text the question comes first, outside the
// frame's close handling; the window then closes by its own shut-down. When
// the program ends (the main window has gone) nothing is asked or refused:
// a refusal would cancel the end of the program.
bool TEditWindow::CanClose() {
    if (!closingNow_ && Windows().mainWindow && HasUnsavedText()) {
        QTimer::singleShot(0, this, [this] { Command(cmd::kShutDownWindow); });
        return false;
    }
    if (!cleanedUp_) {
        cleanedUp_ = true;
        pictures_.reset();
        State().notesForSelectedDate = 0;
        ReportWorkingWindowClosed(WorkingWindow::Notes);
    }
    return true;
}

void TEditWindow::CloseNow() {
    closingNow_ = true;
    CanClose();
    DestroyWithFrame(*this);
}

// Exit or the main frame's close box: the same question, with Cancel to keep
// the program running. A question already open (the window's own, modal to
// this frame only) is brought forward to be answered first.
bool TEditWindow::MayEndProgram() {
    if (closingNow_ || !edit_) return true;
    if (asking_) {
        RaiseOpenQuestion();
        return false;
    }
    if (!HasUnsavedText()) return true;
    window()->raise();  // the note asked about is in sight
    platform::ClosingGuard guard(this);
    asking_ = true;
    const platform::MessageAnswer answer = platform::ShowMessage(
        this, SaveQuestion(), kCaption, platform::MessageIcon::Question, platform::MessageButtons::YesNoCancel);
    if (guard.Closing()) return true;
    asking_ = false;
    switch (answer) {
    case platform::MessageAnswer::Yes: return SaveText() != Outcome::Refused;
    case platform::MessageAnswer::No: return true;
    default: return false;
    }
}

void TEditWindow::RaiseOpenQuestion() {
    for (QDialog* box : window()->findChildren<QDialog*>()) {
        if (!box->isVisible()) continue;
        box->raise();
        box->activateWindow();
    }
}

// The main window's Favorites closes the window: the question may come, the
// window closes whatever the answer.
void TEditWindow::ShutDown() {
    if (closingNow_) return;
    if (OfferToSave() == Outcome::Gone) return;
    CloseNow();
}

}  // namespace vantory
