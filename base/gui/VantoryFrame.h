#pragma once
// A decorated frame: a top-level window that carries tool bars along its top
// (in insertion order, the first uppermost) or left edge around a client
// window. It is the main frame and the frame of every working window but the
// clock. Tool-bar commands go to the client; closing asks the client first.

#include <QWidget>
#include <vector>

class QBoxLayout;

namespace vantory {

class VantoryControlBar;
class VantoryWindow;

class VantoryFrame final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VantoryFrame)

public:
    enum class Edge { Top, Left };

    // `owner` null for the main frame; the main window for a working window,
    // whose frame is destroyed with its client once its close is allowed.
    // The frame takes `client` as its child.
    VantoryFrame(QWidget* owner, const QString& caption, VantoryWindow* client);

    VantoryWindow* Client() const { return client_; }

    // Commands of the bar's buttons go to the client; a button whose command
    // the client handles is enabled whatever its initial flag.
    void Insert(VantoryControlBar* bar, Edge edge);
    const std::vector<VantoryControlBar*>& Bars() const { return bars_; }

    // Without the resizable border the user cannot resize the frame; the
    // program still can (platform::SetOuterRect keeps it fixed at the new size).
    void SetResizable(bool resizable);
    bool IsResizable() const;
    void SetMaximizeBox(bool present);
    bool HasMaximizeBox() const;

    // The program's icon 2, with its 16-pixel variant for small captions.
    void SetProgramIcon();

    // Shows the frame and runs the client's set-up once.
    void Create();

signals:
    // The close was allowed: the frame is going away.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void UpdateFlags(bool maximizeBox);

    VantoryWindow* client_;
    QBoxLayout* top_;
    QBoxLayout* row_;  // left bars, then the client
    std::vector<VantoryControlBar*> bars_;
    bool created_ = false;
};

}  // namespace vantory
