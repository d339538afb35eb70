#pragma once
// Dialog 501, "Add or Amend Contacts": shows the texts of a contact and, on
// "Apply Changes", hands them back as the dialog applied them
// (ContactDialogTexts.h). It never touches the register or the file: its
// caller does, after it returns, when Applied() says so.

#include "contacts/core/ContactTexts.h"
#include "contacts/gui/AContactDlgBase.h"

namespace vantory {

class AContactDlg final : public AContactDlgBase {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AContactDlg)

public:
    static constexpr int kResourceId = 501;

    // The fields show `texts`.
    explicit AContactDlg(const ContactTexts& texts, QWidget* parent = nullptr);

    bool Applied() const { return applied_; }
    // What "Apply Changes" took from the fields; meaningful once Applied().
    const ContactTexts& Result() const { return result_; }

    void WarnFinishFirst() override;
    // Closes the dialog as Cancel does; the caller clears contactDialogOpen.
    void CloseDialog() override;

protected:
    void ButtonPressed(int id) override;

private:
    void Apply();

    ContactTexts result_;
    bool applied_ = false;
    bool warning_ = false;  // the finish-first message is showing
};

}  // namespace vantory
