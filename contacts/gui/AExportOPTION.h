#pragma once
// Dialog 910, "Select Info to Export and the Order": the order number of each
// of the nine texts and how the file is laid out. Nothing is remembered
// between exports: it opens with the defaults every time.

#include "base/gui/ResourceDialog.h"
#include "contacts/core/ExportOptions.h"

namespace vantory {

class AExportOPTION final : public ResourceDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AExportOPTION)

public:
    static constexpr int kResourceId = 910;
    static constexpr int kHelpButton = 1021;
    static constexpr int kSeparatorEdit = 350;
    static constexpr int kFirstOrderEdit = 301;  // 301..309 in ContactField order
    enum Ticks { kPad = 401, kTabAfterItem, kNewLine, kDescribe, kTabAfterLabel };

    explicit AExportOPTION(QWidget* parent = nullptr);

    // True once "Export to Text File" took the options.
    bool Confirmed() const { return confirmed_; }
    const ExportOptions& Options() const { return options_; }

protected:
    void ButtonPressed(int id) override;

private:
    ExportOptions ReadOptions() const;

    ExportOptions options_;
    bool confirmed_ = false;
};

}  // namespace vantory
