/*
 * Runs the contacts list: loads the register, shows its entries as sortable lines and carries out
 * the commands on them. A line's position on the screen and its slot in the register are different
 * numbers; lines_ maps between them, and selectedIndex in lines_ is the selection that the
 * handlers work from. Texts travel to and from the add/amend dialog through contactTransfer, and
 * to the expanded view through contactDetails. SetupWindow must run before the commands have a
 * list to act on; CanClose sets closed_ and marks the window as closing, which stops handlers
 * still waiting on a dialog.
 */
#include "contacts/gui/TContactWindow.h"

#include "base/core/CommandIds.h"
#include "base/core/OptionsFile.h"
#include "base/core/SharedState.h"
#include "base/core/TextCodec.h"
#include "base/gui/SharedWindows.h"
#include "base/gui/WorkingWindowClose.h"
#include "contacts/core/ContactColumns.h"
#include "contacts/core/ContactCommands.h"
#include "contacts/core/ContactDetails.h"
#include "contacts/core/ContactExport.h"
#include "contacts/core/ContactFind.h"
#include "contacts/core/ContactMessages.h"
#include "contacts/core/ContactRecord.h"
#include "contacts/core/ContactsFile.h"
#include "contacts/core/ContactsRunMemory.h"
#include "contacts/gui/AContactDlg.h"
#include "contacts/gui/AContactShow.h"
#include "contacts/gui/AExportOPTION.h"
#include "contacts/gui/CategorySymbolDelegate.h"
#include "contacts/gui/ContactCollation.h"
#include "contacts/gui/ContactFindBox.h"
#include "contacts/gui/ContactHintStrip.h"
#include "contacts/gui/ContactListModel.h"
#include "contacts/gui/ContactListView.h"
#include "platform/FileDialog.h"
#include "platform/Fonts.h"
#include "platform/HelpViewer.h"
#include "platform/MessageBox.h"
#include "platform/OwnedDialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTreeView>
#include <utility>

namespace vantory {
namespace {

using platform::ClosingGuard;
using platform::MessageAnswer;
using platform::MessageButtons;

constexpr int kContactsHelpContext = 1000;
constexpr int kListFontHeight = 13;

ContactTexts& SlotTexts(int slot) { return contactRegister.Slot(slot).texts; }

}  // namespace

// The nine sort rows use consecutive ids from kSortByFirstColumn, and each offset equals the
// column in its template argument. The two have to stay in step, or a key sorts by another column
// than its id says.
const CommandRow<TContactWindow> TContactWindow::kCommands[] = {
    {cmd::kShutDownWindow, &TContactWindow::ShutDown, "Esc; Ctrl+W"},
    {cmd::kMoreInformation, &TContactWindow::ShowHelp, "F1"},
    {cmd::kExpandedView, &TContactWindow::OpenExpandedView},
    {cmd::kDeleteContact, &TContactWindow::DeleteContact, "Del"},
    {cmd::kAddContact, &TContactWindow::AddContact, "Ins; Ctrl+N"},
    {cmd::kExportContacts, &TContactWindow::Export},
    {cmd::kSetColumnWidths, &TContactWindow::SetColumnWidths},
    {cmd::kResetColumnWidths, &TContactWindow::ResetColumnWidths},
    // Keyboard only (Return amends in the list too).
    {cmd::kAmendSelectedContact, &TContactWindow::AmendSelectedLine, "Menu; Shift+F10"},
    {cmd::kFindContact, &TContactWindow::OpenFindBox, "Ctrl+F"},
    {cmd::kFindNextContact, &TContactWindow::FindNext, "F3"},
    // The headings take no keyboard focus: these keys sort as their clicks do.
    {cmd::kSortByFirstColumn, &TContactWindow::SortByColumn<0>, "Ctrl+1"},
    {cmd::kSortByFirstColumn + 1, &TContactWindow::SortByColumn<1>, "Ctrl+2"},
    {cmd::kSortByFirstColumn + 2, &TContactWindow::SortByColumn<2>, "Ctrl+3"},
    {cmd::kSortByFirstColumn + 3, &TContactWindow::SortByColumn<3>, "Ctrl+4"},
    {cmd::kSortByFirstColumn + 4, &TContactWindow::SortByColumn<4>, "Ctrl+5"},
    {cmd::kSortByFirstColumn + 5, &TContactWindow::SortByColumn<5>, "Ctrl+6"},
    {cmd::kSortByFirstColumn + 6, &TContactWindow::SortByColumn<6>, "Ctrl+7"},
    {cmd::kSortByFirstColumn + 7, &TContactWindow::SortByColumn<7>, "Ctrl+8"},
    {cmd::kSortByFirstColumn + 8, &TContactWindow::SortByColumn<8>, "Ctrl+9"},
};

// Only keeps the loader and registers the commands. The list is made in SetupWindow, so until then
// list_ is null and the handlers test for that.
TContactWindow::TContactWindow(QWidget* parent, IconLoader icons)
    : TBaseContact(parent),
      iconLoader_(std::move(icons)) {
    SetCommands(this, kCommands);
}

// The list goes first: it reads the lines and symbols, which die before the
// base class would delete its children.
TContactWindow::~TContactWindow() {
    QTreeView* list = std::exchange(list_, nullptr);  // no handler reaches it while it goes
    delete list;
}

QWidget* TContactWindow::DialogOwner() const { return Windows().mainWindow.data(); }

// Resets the window's state, loads the register, makes the list and sorts it, in that order,
// because the model reads the register and the sort needs the model. Without a list it ends after
// two messages, and the window stays up with list_ null.
void TContactWindow::SetupWindow() {
    lines_.Reset();
    expandedViewOpen_ = false;
    exportBusy_ = false;
    State().contactDialogOpen = 0;
    hintStrip_ = DrawHintStrip();

    ClosingGuard guard(this);
    // A failed load is reported but does not end the set-up: the list is still made from what the
    // register holds.
    if (const auto failure = LoadRegister()) {
        platform::ShowMessage(this, *failure);
        if (guard.Closing()) return;
    }
    if (!MakeList()) {
        platform::ShowMessage(this, ListFailedMessage());
        if (guard.Closing()) return;
        platform::ShowMessage(this, ListProblemMessage());
        return;
    }
    SortLines();
}

// Builds the view, its model and the connections. The symbols come first, so a missing one returns
// false before any widget exists and list_ stays null, which the commands take as their sign to do
// nothing.
bool TContactWindow::MakeList() {
    symbols_ = LoadContactSymbols(iconLoader_);
    if (!symbols_) return false;

    auto* view = new ContactListView(this);
    list_ = view;
    list_->setObjectName(QStringLiteral("list_%1").arg(kListId));
    list_->setGeometry(kListArea);
    list_->setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), kListFontHeight));
    list_->setRootIsDecorated(false);
    list_->setItemsExpandable(false);
    list_->setUniformRowHeights(true);
    // Qt's own sorting stays off, since a sort here needs a ContactCollation, which HeadingClicked
    // and SortLines build and hand to the model.
    list_->setSortingEnabled(false);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setAllColumnsShowFocus(true);
    list_->setTextElideMode(Qt::ElideNone);
    list_->setIconSize(QSize(16, 16));
    list_->setItemDelegateForColumn(0, new CategorySymbolDelegate(list_));
    list_->setAccessibleName(QStringLiteral("Contacts"));
    list_->setAccessibleDescription(HintStripText());  // the strip above is only drawn

    // Blue on white, and the selection as plain to see when the list has no focus.
    QPalette palette = list_->palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 255));
    palette.setColor(QPalette::Base, Qt::white);
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    list_->setPalette(palette);

    model_ = new ContactListModel(contactRegister, lines_, *symbols_, list_);
    model_->ShowSlots(contactRegister.entryCount);
    // Setting the model gives the view its selection model and the header its sections, so the
    // column widths and the selection connections can only follow after this.
    list_->setModel(model_);

    QHeaderView* header = list_->header();
    // Lets a column be narrower than the style's minimum, down to zero, so that a width is applied
    // as given.
    header->setMinimumSectionSize(0);
    header->setStretchLastSection(false);
    header->setSectionsMovable(false);
    header->setSortIndicatorShown(false);
    header->setSectionsClickable(true);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ApplyColumnWidths(true);

    connect(header, &QHeaderView::sectionClicked, this, &TContactWindow::HeadingClicked);
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this, &TContactWindow::LineStateChanged);
    // Both signals are needed: a line counts only when it is current and selected, and either of
    // the two changes can be the one that completes this.
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TContactWindow::LineStateChanged);
    connect(view, &ContactListView::typed, this, &TContactWindow::TypedIntoList);
    // Mouse events arrive at the viewport and key events at the view itself, so the filter has to
    // sit on both.
    list_->viewport()->installEventFilter(this);
    list_->installEventFilter(this);
    list_->show();
    return true;
}

// With fromOptions the widths in the options file are first copied into the run memory; when the
// block cannot be read, the run memory stays as it was and is used. Without it the widths are
// worked out from a fresh ContactsRunMemory, and the real one is left alone.
void TContactWindow::ApplyColumnWidths(bool fromOptions) {
    ContactsRunMemory& memory = contactsRunMemory;
    if (fromOptions)
        if (const std::optional<OptionsBlock> block = ReadOptionsBlock()) {
            memory.contactWidthsSaved = block->contactWidthsSaved;
            memory.contactColumnWidths = block->contactColumnWidths;
        }
    const auto widths = ListColumnWidths(fromOptions ? memory : ContactsRunMemory{});
    for (int c = 0; c < kContactFieldCount; ++c) list_->header()->resizeSection(c, widths[static_cast<std::size_t>(c)]);
}

void TContactWindow::PaintScreen(const QRect& area) {
    FillScreen(area, platform::SystemColourValue(platform::SystemColour::ButtonFace));
    if (!hintStrip_.IsNull())
        CopyToScreen(hintStrip_, QRect(0, 0, kHintStripShownWidth, kHintStripShownHeight), QPoint(0, 0));
}

// Closes everything that hangs on this window and reports the close, once: a second call finds
// closed_ set and returns true straight away. closed_ is set before the dialogs are closed, so
// that handlers set off by their closing already see it and return.
bool TContactWindow::CanClose() {
    if (closed_) return true;
    closed_ = true;
    // The handlers still on the stack below a dialog learn that they must stop.
    platform::MarkClosing(this);
    CloseExpandedView();
    CloseContactDialog();
    CloseExportDialog();
    if (findBox_) findBox_->hide();
    return ReportWorkingWindowClosed(WorkingWindow::Contacts);
}

// CanClose is called for its work here, not for its answer: the frame is destroyed whatever it
// returns.
void TContactWindow::ShutDown() {
    CanClose();
    DestroyWithFrame(*this);
}

void TContactWindow::ShowHelp() {
    platform::HelpViewer::ShowContext(this, platform::HelpViewer::kHelpFileName, kContactsHelpContext);
}

// --- The list -------------------------------------------------------------

void TContactWindow::HeadingClicked(int column) {
    // Header sections and ContactField values share one numbering, which is what allows the cast
    // below. The collation is made anew from the lines as they stand, and the selected line is
    // shown again afterwards because the model has reordered the lines.
    if (!list_ || closed_) return;
    const ContactCollation texts(contactRegister, lines_.Lines(), static_cast<ContactField>(column));
    model_->HeadingClicked(column, texts);
    ShowSelectedLine();
}

// Sorts again by the column that was sorted last, without a heading click. Set-up and deletion use
// it once the model has been given its slots.
void TContactWindow::SortLines() {
    if (!list_) return;
    const ContactCollation texts(contactRegister, lines_.Lines(),
                                 static_cast<ContactField>(lines_.Ordering().lastSortColumn()));
    model_->Sort(texts);
    ShowSelectedLine();
}

// Carries selectedIndex over to the view; LineStateChanged carries the user's choice the other
// way. Call it after each change to selectedIndex or to the order of the lines.
void TContactWindow::ShowSelectedLine() {
    QItemSelectionModel* selection = list_->selectionModel();
    const int position = lines_.selectedIndex;
    if (position < 0 || position >= lines_.Count()) {
        // Clearing the selection first matters: LineStateChanged then finds a current line that is
        // not selected and returns, so it does not write the old row back into selectedIndex.
        selection->clearSelection();
        selection->clearCurrentIndex();
        return;
    }
    const QModelIndex line = model_->index(position, 0);
    // A line that is already current and selected is left alone, which spares a round of change
    // signals and a refresh of the expanded view.
    if (selection->currentIndex() != line || !selection->isRowSelected(position))
        selection->setCurrentIndex(line, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TContactWindow::LineStateChanged() {
    // A line counts once it is both current and selected: a click makes it
    // current first and selects it after, and the view's focus cursor alone
    // selects nothing.
    if (!list_) return;
    // Losing the current line does not reset selectedIndex. Code that wants no line selected sets
    // it to kNoLine itself, as DeleteContact and Export do.
    const QModelIndex current = list_->currentIndex();
    if (!current.isValid() || closed_ || !list_->selectionModel()->isRowSelected(current.row())) return;
    lines_.selectedIndex = current.row();
    if (expandedViewOpen_) RefreshDetails();
}

// Picks out the mouse and key events that amend a line before the view sees them. True means the
// event is used up; what is not handled here goes on to the base class.
bool TContactWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (list_ && watched == list_->viewport() &&
        (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (type == QEvent::MouseButtonPress && mouse->button() == Qt::RightButton) {
            // The press is used up wherever it falls, so a right click outside the symbol column
            // neither amends nor moves the selection.
            RightClicked(mouse->position().toPoint());
            return true;
        }
        if (type == QEvent::MouseButtonDblClick && mouse->button() == Qt::LeftButton) {
            // A double click below the last line hits no index and is passed on.
            if (const QModelIndex hit = list_->indexAt(mouse->position().toPoint()); hit.isValid()) {
                AmendLine(hit.row());
                return true;
            }
        }
    }
    if (list_ && watched == list_ && type == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            AmendSelectedLine();
            return true;
        }
    }
    return TBaseContact::eventFilter(watched, event);
}

void TContactWindow::RightClicked(QPoint at) {
    const QModelIndex hit = list_->indexAt(at);
    if (hit.isValid() && hit.column() == 0) AmendLine(hit.row());
}

void TContactWindow::AmendSelectedLine() { AmendLine(lines_.selectedIndex); }

void TContactWindow::AmendLine(int position) {
    // While a dialog is open the transfer record is its own: no second amend.
    if (!list_ || closed_ || State().contactDialogOpen) return;
    // Positions change with each sort while the slot stays with the contact, so from here on the
    // amend goes by the slot.
    const int slot = lines_.SlotAt(position);
    if (slot == ContactLines::kNoLine) return;
    lines_.selectedIndex = position;
    ShowSelectedLine();
    // The dialog works on the transfer record. The register keeps its old texts until the dialog
    // has been applied.
    contactTransfer = SlotTexts(slot);

    ClosingGuard guard(this);
    AmendContact();
    // False when the dialog was left without applying; the register and its file are then not
    // touched.
    if (guard.Closing() || !dialogApplied_) return;
    const auto failure = AmendRecord(contactRegister, slot, contactTransfer);
    model_->LineChanged(lines_.PositionOf(slot));
    if (failure) platform::ShowMessage(this, *failure);
}

void TContactWindow::SelectLine(int position) {
    // The searches return kNoLine when nothing fits; the present selection then stays.
    if (position < 0 || position >= lines_.Count()) return;
    lines_.selectedIndex = position;
    ShowSelectedLine();
    list_->scrollTo(model_->index(position, 0));
}

// --- Finding lines -------------------------------------------------------------

void TContactWindow::TypedIntoList(const QString& text) {
    if (!list_ || closed_ || text.isEmpty()) return;
    // A pause of Qt's keyboard input interval or longer starts a new word. isValid covers the very
    // first letter, before the timer has ever been started.
    if (!typedAt_.isValid() || typedAt_.elapsed() >= QApplication::keyboardInputInterval()) typed_.clear();
    typedAt_.restart();
    typed_ += text;
    // A new first letter looks past the selected line; more letters first
    // try the selected line itself.
    const int selected = lines_.selectedIndex;
    const int from = typed_.size() == text.size() ? selected + 1 : std::max(selected, 0);
    const std::optional<std::string> prefix = Utf8ToCp1252(typed_.toStdString());
    // A letter outside Windows-1252 cannot occur in the stored texts. It stays in typed_, so the
    // letters after it find nothing either until a pause clears the word.
    if (!prefix) return;
    const auto column = static_cast<ContactField>(lines_.Ordering().lastSortColumn());
    SelectLine(FindLineStartingWith(contactRegister, lines_, column, *prefix, from));
}

void TContactWindow::OpenFindBox() {
    if (!list_) return;
    // The box is made once and used again, and it is connected only when it is made; connecting at
    // each opening would run one search per opening.
    if (!findBox_) {
        findBox_ = new ContactFindBox(this);
        connect(findBox_, &ContactFindBox::findNext, this, &TContactWindow::FindText);
    }
    findBox_->Start();
}

void TContactWindow::FindNext() {
    if (findText_.isEmpty()) OpenFindBox();
    else FindText(findText_);
}

void TContactWindow::FindText(const QString& text) {
    if (!list_ || closed_) return;
    // Kept before the search, so F3 repeats a text even when it was not found.
    findText_ = text;
    const std::optional<std::string> bytes = Utf8ToCp1252(text.toStdString());
    const int found =
        bytes ? FindLineHolding(contactRegister, lines_, *bytes, lines_.selectedIndex + 1) : ContactLines::kNoLine;
    if (found == ContactLines::kNoLine) {
        platform::ShowMessage(this, TextNotFoundMessage(text.toStdString()));
        return;
    }
    SelectLine(found);
}

// --- Hooks -------------------------------------------------------------------

void TContactWindow::RunContactDialog() {
    State().contactDialogOpen = kShowing;
    dialogApplied_ = false;
    platform::GuardedDialog<AContactDlg> dialog(contactTransfer, nullptr);
    contactDialog_ = dialog.get();
    ClosingGuard guard(this);
    dialog.Run(DialogOwner());
    // Cleared before the closing check, because this flag is shared state and would otherwise stay
    // set after the window has gone.
    State().contactDialogOpen = 0;
    if (guard.Closing()) return;
    // The dialog itself is tested first, as it may be gone by the time its loop returns.
    if (dialog && dialog->Applied()) {
        contactTransfer = dialog->Result();
        dialogApplied_ = true;
    }
}

// Expects the contact's texts in contactTransfer, put there by AmendLine, which also stores the
// result.
void TContactWindow::AmendContact() {
    if (!list_ || closed_ || State().contactDialogOpen) return;
    CloseExpandedView();
    RunContactDialog();
}

void TContactWindow::AddContact() {
    if (!list_ || closed_ || State().contactDialogOpen) return;
    CloseExpandedView();
    ClosingGuard guard(this);
    // Checked before the dialog opens, so nobody fills in a contact that the register has no room
    // for.
    if (const auto full = CheckContactLimit()) {
        platform::ShowMessage(this, *full);
        return;
    }
    contactTransfer = ContactTexts();
    RunContactDialog();
    if (guard.Closing() || !dialogApplied_) return;
    if (const auto failure = AppendRecord()) {
        platform::ShowMessage(this, *failure);
        return;
    }
    // The count before the addition is the new contact's slot: with 5 entries it is slot 5, and
    // the count then becomes 6. No sort follows, so the new line stays last until the next one.
    const int slot = contactRegister.entryCount;
    model_->Append(slot);
    ++contactRegister.entryCount;
    // To the new line itself, however long the list.
    list_->scrollTo(model_->index(lines_.Count() - 1, 0));
}

// Removes the selected contact after a question. The expanded view and the add/amend dialog are
// closed first, so neither goes on showing a contact while the register changes beneath it.
void TContactWindow::DeleteContact() {
    if (!list_ || closed_) return;
    CloseExpandedView();
    CloseContactDialog();
    ClosingGuard guard(this);
    const int slot = lines_.SlotAt(lines_.selectedIndex);
    if (slot == ContactLines::kNoLine) {
        platform::ShowMessage(this, SelectLineToDeleteMessage());
        return;
    }
    const ContactEntry& entry = contactRegister.Slot(slot);
    // Copied before the question runs its own loop, so that the record removed is the one the
    // question named.
    const std::int32_t recordIndex = entry.recordIndex;
    const MessageAnswer answer = platform::ShowMessage(this, DeleteContactQuestion(entry.texts), MessageButtons::YesNo);
    if (guard.Closing() || answer != MessageAnswer::Yes) return;
    if (const auto failure = RemoveRecord(recordIndex)) {
        platform::ShowMessage(this, *failure);
        return;
    }
    // Dropped before the sort, which ends in ShowSelectedLine; with the old index still in place,
    // the line that moved up would become selected.
    lines_.selectedIndex = ContactLines::kNoLine;
    model_->ShowSlots(contactRegister.entryCount);
    SortLines();
}

void TContactWindow::RefreshDetails() {
    if (!list_ || !expandedViewOpen_) return;
    const int slot = lines_.SlotAt(lines_.selectedIndex);
    // With no line selected the expanded view keeps the texts it last showed.
    if (slot == ContactLines::kNoLine) return;
    contactDetails = SlotTexts(slot);
    if (expandedView_ && expandedView_->isVisible()) expandedView_->RefreshFields();
}

void TContactWindow::NextExportEntry() {
    if (!list_) return;
    const int slot = lines_.NextExportEntry();
    // When lines_ has no further entry, contactDetails keeps what it held.
    if (slot != ContactLines::kNoLine) contactDetails = SlotTexts(slot);
}

void TContactWindow::WriteContact(std::int32_t recordIndex) {
    if (!list_ || closed_) return;
    if (const auto failure = RewriteRecord(recordIndex)) platform::ShowMessage(this, *failure);
}

// --- Expanded view -----------------------------------------------------------

void TContactWindow::OpenExpandedView() {
    if (!list_ || expandedViewOpen_) return;
    if (State().contactDialogOpen) {
        if (contactDialog_) contactDialog_->WarnFinishFirst();
        return;
    }
    // Set before the dialog runs, because LineStateChanged tests it to refresh the view as the
    // user moves through the list.
    expandedViewOpen_ = true;
    const int slot = lines_.SlotAt(lines_.selectedIndex);
    // With no line selected the view opens with blank texts rather than those left from an earlier
    // contact.
    contactDetails = slot == ContactLines::kNoLine ? ContactTexts() : SlotTexts(slot);
    platform::GuardedDialog<AContactShow> view(nullptr);
    expandedView_ = view.get();
    ClosingGuard guard(this);
    view.Run(DialogOwner());
    if (guard.Closing()) return;
    expandedViewOpen_ = false;
}

void TContactWindow::CloseExpandedView() {
    // Cleared first, so that a line change during the closing no longer refreshes the view. With
    // no view open, the call changes nothing else.
    expandedViewOpen_ = false;
    if (expandedView_) expandedView_->CloseDialog();
}

void TContactWindow::CloseContactDialog() {
    if (contactDialog_ && contactDialog_->isVisible()) {
        // Cleared here as well, because RunContactDialog clears it only when its nested loop has
        // returned, which is after the caller of this method has gone on.
        State().contactDialogOpen = 0;
        contactDialog_->CloseDialog();
    }
}

void TContactWindow::CloseExportDialog() {
    if (exportDialog_) exportDialog_->reject();
}

// --- Export ------------------------------------------------------------------

void TContactWindow::Export() {
    // Asks for the options, then for the file name, then writes. exportBusy_ keeps a second export
    // from starting while the options dialog is up, since the window's commands can still be used
    // then.
    if (!list_ || exportBusy_) return;
    exportBusy_ = true;
    ClosingGuard guard(this);
    platform::GuardedDialog<AExportOPTION> dialog(nullptr);
    exportDialog_ = dialog.get();
    dialog.Run(DialogOwner());
    // Closing the window under the dialog abandons the export.
    if (guard.Closing()) return;
    exportBusy_ = false;
    if (!dialog || !dialog->Confirmed()) return;
    const ExportOptions options = dialog->Options();

    platform::FileRequest request;
    request.mode = platform::FileRequest::Mode::Save;
    request.caption = QString::fromLatin1(kExportSaveCaption);
    request.nameFilters = {QString::fromLatin1(kExportFileFilter)};
    request.defaultSuffix = QString::fromLatin1(kExportFileSuffix);
    request.confirmOverwrite = true;
    // Offers the last file again, split in two: "/data/out.csv" gives the folder "/data" and the
    // name "out.csv".
    if (const QString last = QString::fromStdString(contactsRunMemory.lastExportFile); !last.isEmpty()) {
        request.directory = QFileInfo(last).absolutePath();
        request.fileName = QFileInfo(last).fileName();
    }
    const std::optional<QString> path = platform::AskFileName(this, request);
    if (guard.Closing() || !path) return;
    // Remembered before the writing, so the next export offers this name even if the writing
    // fails.
    contactsRunMemory.lastExportFile = path->toStdString();

    // As the list runs now; the export then leaves no line selected.
    const Bytes text = BuildExportText(options, ContactsInListOrder(contactRegister, lines_));
    lines_.selectedIndex = ContactLines::kNoLine;
    ShowSelectedLine();
    // The writer takes a byte path, so the name is put into the encoding the system uses for file
    // names.
    const std::string filePath = QFile::encodeName(*path).toStdString();
    if (const auto failure = WriteExportFile(filePath, text)) {
        platform::ShowMessage(this, *failure);
        return;
    }
    platform::ShowMessage(this, ExportFinishedMessage(QDir::toNativeSeparators(*path).toStdString()));
}

// --- Column widths -----------------------------------------------------------

void TContactWindow::ShowOptionsProblem() { platform::ShowMessage(this, OptionsFileProblemMessage()); }

void TContactWindow::SetColumnWidths() {
    if (!list_) return;
    CloseExpandedView();
    CloseContactDialog();
    ContactColumnWidths widths{};
    for (int c = 0; c < kContactFieldCount; ++c) widths[static_cast<std::size_t>(c)] = list_->header()->sectionSize(c);
    // The file comes first and the run memory follows only on success, so the memory does not
    // claim widths that were not saved.
    if (SaveContactColumnWidths(widths) != IoStatus::Ok) {
        ShowOptionsProblem();
        return;
    }
    contactsRunMemory.contactWidthsSaved = 1;
    contactsRunMemory.contactColumnWidths = widths;
    platform::ShowMessage(this, ColumnWidthsSetMessage());
}

void TContactWindow::ResetColumnWidths() {
    if (!list_) return;
    CloseExpandedView();
    CloseContactDialog();
    ClosingGuard guard(this);
    const MessageAnswer answer = platform::ShowMessage(this, ResetColumnWidthsQuestion(), MessageButtons::YesNo);
    if (guard.Closing() || answer != MessageAnswer::Yes) return;
    // The list changes at once, whatever the options file then answers; contactWidthsSaved is
    // cleared only when the file has dropped its widths.
    ApplyColumnWidths(false);
    if (ForgetContactColumnWidths() != IoStatus::Ok) {
        ShowOptionsProblem();
        return;
    }
    contactsRunMemory.contactWidthsSaved = 0;
}

}  // namespace vantory
