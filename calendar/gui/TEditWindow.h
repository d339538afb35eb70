#pragma once
// The notes window, client of the frame "Vantory Software - Notes for a
// Date": the note of one date in its edit control (TNOTESEdit, made by the
// main window with it), the weekday and date on a white panel, and the date's
// flag. Save, Remove, the four flag colours and the day and month steps are
// its commands; the file work is NotesFile's. Leaving a date whose text was
// changed since it was loaded asks whether to save it first.

#include "calendar/gui/FrameExposureWatch.h"
#include "base/gui/TBaseEditWindow.h"
#include "calendar/core/Date.h"
#include "calendar/core/NotesFile.h"
#include "calendar/gui/CalendarPictures.h"
#include "platform/DrawnAccessibility.h"

#include <QFont>
#include <QPointer>
#include <memory>

namespace vantory {

class TNOTESEdit;

// The panel's texts and flag reach assistive technology as one drawn item.
class TEditWindow final : public TBaseEditWindow, private platform::DrawnItemSource {
    Q_DISABLE_COPY_MOVE(TEditWindow)

public:
    explicit TEditWindow(QWidget* parent = nullptr);
    ~TEditWindow() override;

    void SetupWindow() override;
    bool CanClose() override;
    void ShutDown() override;
    bool MayEndProgram() override;

    // What the window shows.
    Date NoteDate() const { return noteDate_; }
    std::int32_t CurrentFlag() const { return currentFlag_; }
    bool DefaultFlagShown() const { return defaultFlagShown_; }
    std::int32_t NoteCount() const { return notes_.noteCount(); }
    TNOTESEdit* Edit() const { return edit_; }
    // The text or the flag was changed since the note was loaded or saved.
    bool HasUnsavedText() const;

    // At the frame's default size; a grown frame moves them right with the
    // edit's right edge (PanelShift).
    static constexpr QRect kPanel{305, 50, 120, 95};
    static constexpr QPoint kFlagAt{395, 57};
    static constexpr QRect kEditAtDefaultSize{10, 30, 280, 200};
    QPoint PanelShift() const { return panelShift_; }

protected:
    void PaintScreen(const QRect& area) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Also before the set-up has made the edit control.
    bool IsClosed() const override { return closingNow_ || !edit_; }

private:
    static const CommandRow<TEditWindow> kCommands[];
    // What became of the window after a question or a message.
    enum class Outcome { Done, Refused, Gone };

    void ShowNoteOfDate();
    void FitToSize();
    QString SaveQuestion() const;
    void RaiseOpenQuestion();
    Outcome SaveText();
    // Before the date changes or the window closes: unsaved text is offered
    // for saving. Done: go on; Refused: the save failed, stay; Gone: the
    // window was shut down meanwhile, touch nothing.
    Outcome OfferToSave();
    void Step(void (*step)(Date&));
    void Remove();
    void ChooseFlag(std::int32_t flag);
    QString PanelText() const;
    void PanelChanged();

    // The panel as a drawn item.
    static constexpr int kPanelItem = 1;
    std::vector<int> Children(int key) const override;
    int Parent(int) const override { return 0; }
    platform::DrawnItemFace Face(int key) const override;
    int FocusItem() const override { return 0; }

    // Command handlers.
    void AskToSaveAndClose();
    void SaveNote() { SaveText(); }
    void CutText();
    void CopyText();
    void PasteText();
    void GoDayBack();
    void GoMonthBack();
    void GoMonthForward();
    void GoDayForward();
    void ChooseRedFlag();
    void ChooseBlueFlag();
    void ChooseGreenFlag();
    void ChoosePurpleFlag();
    void ShowHelp();
    void CheckSelectedDateLater();
    void TakeSelectedDate();
    void CloseNow();
    void WatchFrameExposure();

    QPointer<TNOTESEdit> edit_;
    NotesFile notes_;
    std::unique_ptr<CalendarPictures> pictures_;
    QFont panelFont_;
    QPoint panelShift_;
    Date noteDate_;
    std::int32_t currentFlag_ = 0;
    bool defaultFlagShown_ = false;
    bool dateShown_ = false;
    bool editBlank_ = true;
    QString loadedText_;
    std::int32_t loadedFlag_ = 0;
    bool asking_ = false;
    bool dateCheckQueued_ = false;
    bool closingNow_ = false;
    bool cleanedUp_ = false;
    FrameExposureWatch exposure_;
    platform::DrawnAccessibility accessibility_{*this, *this, QAccessible::Client};
};

}  // namespace vantory
