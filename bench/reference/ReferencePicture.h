#pragma once
// The reference's client: a 645 x 485 picture painted from an image, with the
// two kinds of work our program does while it runs. Sprite mode moves a
// 15 x 15 sprite every 20 ms and repaints only the two rectangles it touched;
// clock mode redraws a 140 x 80 clock picture once a second and repaints it.

#include <QImage>
#include <QTimer>
#include <QWidget>

namespace vantory::reference {

enum class Mode { Window, Sprite, Clock };

class ReferencePicture final : public QWidget {
    Q_DISABLE_COPY_MOVE(ReferencePicture)

public:
    explicit ReferencePicture(Mode mode, QWidget* parent = nullptr);

    QSize sizeHint() const override { return kSize; }

    static constexpr QSize kSize{645, 485};
    static constexpr QSize kSpriteSize{15, 15};
    static constexpr QRect kClockArea{0, 0, 140, 80};

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void StepSprite();
    void DrawClock();

    Mode mode_;
    QImage picture_;
    QImage sprite_;
    QImage clock_;
    QTimer timer_;
    QPoint spriteAt_{300, 80};
    QPoint spriteStep_{2, 1};
    bool spriteShown_ = false;
};

}  // namespace vantory::reference
