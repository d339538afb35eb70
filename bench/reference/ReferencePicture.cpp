/*
 * Shows a still picture and, depending on the mode, a moving sprite or a ticking clock over it.
 * The timer's slots only change state, the sprite's position or the clock's image, and mark the
 * touched areas with update(). The painting itself happens later in paintEvent, which restores the
 * background there before it lays the moving part on top.
 */
#include "bench/reference/ReferencePicture.h"

#include <QDateTime>
#include <QPainter>
#include <QPaintEvent>

namespace vantory::reference {
namespace {

QImage Background() {
    QImage image(ReferencePicture::kSize, QImage::Format_RGB32);
    image.fill(QColor(192, 192, 192));
    QPainter p(&image);
    p.fillRect(QRect(20, 100, 570, 300), QColor(0, 0, 128));
    p.setPen(QColor(0, 0, 128));
    p.drawText(QPoint(130, 40), QStringLiteral("Product: reference window"));
    return image;
}

QImage Sprite() {
    QImage image(ReferencePicture::kSpriteSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; clearing them lets the picture show around the shape.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 0, 0));
    p.drawPolygon(QPolygon({QPoint(0, 7), QPoint(14, 0), QPoint(10, 7), QPoint(14, 14)}));
    return image;
}

}  // namespace

ReferencePicture::ReferencePicture(Mode mode, QWidget* parent)
    : QWidget(parent), mode_(mode), picture_(Background()), sprite_(Sprite()), clock_(kClockArea.size(), QImage::Format_RGB32) {
    // Qt then skips erasing the background, which is right only because paintEvent covers every
    // exposed rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(kSize);
    switch (mode_) {
    case Mode::Window: break;
    case Mode::Sprite:
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, &ReferencePicture::StepSprite);
        timer_.start(20);
        break;
    case Mode::Clock:
        // Fills the image before the first paint, as the timer first fires a second later.
        DrawClock();
        connect(&timer_, &QTimer::timeout, this, &ReferencePicture::DrawClock);
        timer_.start(1000);
        break;
    }
}

void ReferencePicture::StepSprite() {
    const QRect before(spriteAt_, kSpriteSize);
    // Used only to test for an edge. From x = 630 the next x, 632, would end at 647, past 645, so
    // the step flips and the sprite goes to 628.
    QPoint next = spriteAt_ + spriteStep_;
    // Bounces off the edges of the picture.
    if (next.x() < 0 || next.x() + kSpriteSize.width() > kSize.width()) spriteStep_.rx() = -spriteStep_.x();
    if (next.y() < 0 || next.y() + kSpriteSize.height() > kSize.height()) spriteStep_.ry() = -spriteStep_.y();
    spriteAt_ += spriteStep_;
    // Stays false in the other modes, so they paint no sprite.
    spriteShown_ = true;
    update(before);
    update(QRect(spriteAt_, kSpriteSize));
}

void ReferencePicture::DrawClock() {
    clock_.fill(QColor(192, 192, 192));
    QPainter p(&clock_);
    const QDateTime now = QDateTime::currentDateTime();
    QFont big = font();
    big.setPixelSize(35);
    p.setFont(big);
    p.drawText(QPoint(5, 35), now.toString(QStringLiteral("H:mm:ss")));
    QFont small = font();
    small.setPixelSize(15);
    p.setFont(small);
    p.drawText(QPoint(19, 57), now.toString(QStringLiteral("ddd MMM d yyyy")));
    update(kClockArea);
}

void ReferencePicture::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    for (const QRect& r : event->region()) p.drawImage(r, picture_, r);
    if (mode_ == Mode::Clock && event->region().intersects(kClockArea))
        p.drawImage(kClockArea.topLeft(), clock_);
    // Drawn last to lie on top; Qt clips it to the exposed region.
    if (spriteShown_) p.drawImage(spriteAt_, sprite_);
}

}  // namespace vantory::reference
