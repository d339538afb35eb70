// The World Time View's full redraw against copying its 620 x 345 picture,
// and one plane step (wipe, compose, copy, repaint of the cells) against a
// bare Qt widget that moves a 15 x 15 sprite with update(rect). Both windows
// are shown on the offscreen platform and their repaints are processed.

#include "base/core/ParameterFile.h"
#include "base/core/SharedState.h"
#include "bench/GuiBenchMain.h"
#include "platform/FastTimer.h"
#include "platform/WindowTimers.h"
#include "world/core/WorldCommands.h"
#include "world/gui/TWorldWin.h"

#include <QApplication>
#include <QDir>
#include <QPaintEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using namespace vantory;

constexpr int kWidth = 620;
constexpr int kHeight = 345;

// A view shown and composed once, its timers in the test seam.
struct ShownView {
    platform::ManualTimers manual;
    TWorldWin view {nullptr, 1};
    ShownView() {
        view.resize(kWidth, kHeight);
        view.SetupWindow();
        view.show();
        QApplication::processEvents();
        view.RedrawAll();
        QApplication::processEvents();
    }
};

void FullRedrawBaselineMemcpy(benchmark::State& state) {
    std::vector<std::uint32_t> from(kWidth * kHeight, 0x00336699u), to(kWidth * kHeight);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FullRedrawBaselineMemcpy);

void FullRedraw(benchmark::State& state) {
    ShownView shown;
    shown.view.Command(cmd::kShowCities);
    shown.view.Command(cmd::kShowGrid);
    for (auto _ : state) {
        shown.view.RedrawAll();
        benchmark::DoNotOptimize(shown.view.Screen().Pixel(300, 150));
    }
}
BENCHMARK(FullRedraw);

// The bare widget: a background picture with one sprite over it.
class BareSprite final : public QWidget {
public:
    BareSprite() : background_(kWidth, kHeight, QImage::Format_RGB32), sprite_(15, 15, QImage::Format_ARGB32) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        background_.fill(QColor(0, 0, 128));
        sprite_.fill(Qt::transparent);
        QPainter p(&sprite_);
        p.fillRect(2, 6, 11, 3, Qt::red);
        p.fillRect(6, 2, 3, 11, Qt::red);
        resize(kWidth, kHeight);
    }
    void Move() {
        const QRect old(at_, sprite_.size());
        at_ = QPoint(at_.x() >= 450 ? 40 : at_.x() + 1, at_.y() >= 250 ? 40 : at_.y() + 1);
        update(old);
        update(QRect(at_, sprite_.size()));
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        for (const QRect& r : event->region()) p.drawImage(r, background_, r);
        p.drawImage(at_, sprite_);
    }

private:
    QImage background_;
    QImage sprite_;
    QPoint at_ {40, 40};
};

void PlaneStepBaselineQtWidget(benchmark::State& state) {
    BareSprite widget;
    widget.show();
    QApplication::processEvents();
    for (auto _ : state) {
        widget.Move();
        QApplication::processEvents();
    }
}
BENCHMARK(PlaneStepBaselineQtWidget);

void PlaneStep(benchmark::State& state) {
    ShownView shown;
    shown.view.Command(cmd::kStartPlane);
    auto* fast = shown.view.findChild<platform::FastTimer*>();
    for (auto _ : state) {
        fast->Fire();
        QApplication::processEvents();
    }
}
BENCHMARK(PlaneStep);

}  // namespace

int main(int argc, char** argv) {
    // The redraw reads the parameter file: a first-run one in a folder of its own.
    QTemporaryDir folder;
    if (!folder.isValid() || !QDir::setCurrent(folder.path())) return 1;
    CreateParameterFileIfMissing();
    const int status = vantory::bench::RunGuiBenchmarks(argc, argv, [](const vantory::bench::RatioReporter& r) {
        r.PrintRatio("full redraw of the view", "FullRedraw", "FullRedrawBaselineMemcpy", 15);
        r.PrintRatio("one plane step with its repaint", "PlaneStep", "PlaneStepBaselineQtWidget", 1.2);
    });
    QDir::setCurrent(QDir::tempPath());
    return status;
}
