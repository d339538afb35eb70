#pragma once
// The contacts window: the client of the "Vantory Software - Contacts" frame.
// A hint strip over a nine-column list of the register's contacts, sorted by
// heading clicks, with the commands of its bar: add, amend (right click on a
// line's symbol), delete, the expanded view, the export, set and reset the
// column widths, help and shut down.
//
// The add/amend dialog, the expanded view and the export options belong to
// the main window, so the list stays usable while they run; the window closes
// them itself before it changes the register or goes. Every handler that ran
// a nested loop (a dialog, a box) checks afterwards that the window is not
// closing before it touches anything of its own.

#include "base/gui/TBaseContact.h"
#include "contacts/core/ContactLines.h"
#include "contacts/core/ContactTexts.h"
#include "contacts/gui/ContactSymbols.h"
#include "platform/Picture.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QRect>
#include <QString>
#include <optional>

class QTreeView;

namespace vantory {

class AContactDlg;
class AContactShow;
class AExportOPTION;
class ContactFindBox;
class ContactListModel;

class TContactWindow final : public TBaseContact {
    Q_DISABLE_COPY_MOVE(TContactWindow)

public:
    static constexpr int kListId = 2555;
    static constexpr QRect kListArea{0, 24, 636, 290};

    explicit TContactWindow(QWidget* parent = nullptr, IconLoader icons = LoadIconResource);
    ~TContactWindow() override;

    void SetupWindow() override;
    bool CanClose() override;

    void AddContact() override;
    void DeleteContact() override;
    void AmendContact() override;
    void RefreshDetails() override;
    void NextExportEntry() override;
    void WriteContact(std::int32_t recordIndex) override;
    void ShutDown() override;

    // What the window works from, for its tests; the list is null when it
    // could not be made.
    QTreeView* List() const { return list_; }
    const ContactLines& Lines() const { return lines_; }
    int SelectedIndex() const { return lines_.selectedIndex; }
    bool ExpandedViewOpen() const { return expandedViewOpen_; }
    bool ExportBusy() const { return exportBusy_; }
    const platform::Picture& HintStrip() const { return hintStrip_; }

protected:
    void PaintScreen(const QRect& area) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool IsClosed() const override { return closed_; }

private:
    static const CommandRow<TContactWindow> kCommands[];

    void ShowHelp();
    bool MakeList();
    void ApplyColumnWidths(bool fromOptions);
    QWidget* DialogOwner() const;

    void HeadingClicked(int column);
    template <int column>
    void SortByColumn() {
        HeadingClicked(column);
    }
    void SortLines();
    void LineStateChanged();
    // The list's current line follows selectedIndex (none when it is -1).
    void ShowSelectedLine();
    void RightClicked(QPoint at);
    // The amend of the line at `position`: its symbol right-clicked, the line
    // double-clicked, or Return, the Menu key or Shift+F10 on the selected line.
    void AmendLine(int position);
    void AmendSelectedLine();
    // Selects the line at `position` and scrolls it into view, as a click would.
    void SelectLine(int position);
    // Letters typed into the list: the next line whose sort column begins with them.
    void TypedIntoList(const QString& text);
    void OpenFindBox();
    void FindNext();
    void FindText(const QString& text);
    void RunContactDialog();

    void OpenExpandedView();
    void Export();
    bool ExportTo(const QString& path);
    void SetColumnWidths();
    void ResetColumnWidths();
    void ShowOptionsProblem();

    void CloseExpandedView();
    void CloseContactDialog();
    void CloseExportDialog();

    IconLoader iconLoader_;
    std::optional<ContactSymbols> symbols_;
    platform::Picture hintStrip_;
    ContactLines lines_;
    QTreeView* list_ = nullptr;
    ContactListModel* model_ = nullptr;

    bool expandedViewOpen_ = false;
    bool dialogApplied_ = false;
    bool exportBusy_ = false;
    bool closed_ = false;

    QString typed_;  // letters typed in quick succession
    QElapsedTimer typedAt_;
    QString findText_;  // what the find box looked for last, for F3
    QPointer<ContactFindBox> findBox_;

    QPointer<AContactDlg> contactDialog_;
    QPointer<AContactShow> expandedView_;
    QPointer<AExportOPTION> exportDialog_;
};

}  // namespace vantory
