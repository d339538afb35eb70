// The puzzle window's drawing and picture reading, as ratios to baselines of
// the same run: the full redraw of the 400-piece board (pieces, a tick on
// every piece, the status line, the copy to the screen) against one copy of
// the 440 x 470 shown area; the window's reader of a 440 x 440 8-bit bitmap
// against Qt's own plain read of the same file.
#include "bench/GuiBenchMain.h"
#include "platform/Picture.h"
#include "puzzle/gui/BoardPainter.h"
#include "puzzle/gui/PuzzlePictureReader.h"
#include "resources/Resources.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <numeric>
#include <string>

namespace vantory {
namespace {

const QRect kShown(0, 0, 440, 470);

platform::Picture DefaultPicture() {
    EnsureBitmapResources();
    return platform::Picture(QImage(QStringLiteral(":/bitmaps/83.bmp")));
}

// A 400-piece board with every piece but `wrong` pairs in place: nearly
// every cell gets its tick, the dearest redraw.
PuzzleBoard VeryHardBoard(int wrong) {
    PuzzleBoard board;
    board.SetPictureSize(440, 440);
    PuzzleBoard::Sources sources{};
    std::iota(sources.begin(), sources.end(), std::uint16_t{0});
    for (int i = 0; i < wrong; ++i) std::swap(sources[2 * i], sources[2 * i + 1]);
    board.Load(3, sources, sources);
    return board;
}

void BaselineShownCopy(benchmark::State& state) {
    platform::Picture image(480, 500);
    platform::Picture screen(440, 470);
    for (auto _ : state) {
        screen.CopyFrom(image, kShown, QPoint(0, 0));
        benchmark::DoNotOptimize(screen.Image().constBits());
    }
}

TickPictures Tick(int image, int mask) {
    return {platform::Picture::Load(BitmapPath(image)).Image(), platform::Picture::Load(BitmapPath(mask)).Image()};
}

// As the window redraws: the board image, then its shown area to the screen.
// Two boards take turns, so the status line changes every time.
void FullBoardRedraw(benchmark::State& state) {
    const platform::Picture picture = DefaultPicture();
    const PuzzleBoard boards[2] = {VeryHardBoard(0), VeryHardBoard(3)};
    QImage image(480, 500, QImage::Format_RGB32);
    image.fill(Qt::black);
    platform::Picture screen(440, 470);
    const TickPictures small = Tick(41, 42);
    const TickPictures large = Tick(43, 44);
    const BoardTicks ticks{&small, &large};
    const QFont font = StatusLineFont();
    int turn = 0;
    for (auto _ : state) {
        DrawBoard(image, picture.Image(), boards[turn ^= 1], &ticks, font);
        screen.CopyFrom(platform::Picture(image), kShown, QPoint(0, 0));
        benchmark::DoNotOptimize(screen.Image().constBits());
    }
}

QString BitmapFile() {
    static const QString path = [] {
        const QString p = QDir::temp().filePath(QStringLiteral("vantory-bench-83-%1.bmp").arg(QCoreApplication::applicationPid()));
        QFile in(QStringLiteral(":/bitmaps/83.bmp"));
        QFile out(p);
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly) || out.write(in.readAll()) <= 0)
            std::fprintf(stderr, "cannot write %s\n", qPrintable(p));
        return p;
    }();
    return path;
}

void BaselineQtRead(benchmark::State& state) {
    const QString path = BitmapFile();
    for (auto _ : state) {
        QImage image(path);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void WindowReaderRead(benchmark::State& state) {
    const QString path = BitmapFile();
    for (auto _ : state) {
        const PuzzlePicture picture = ReadPuzzlePictureFile(path);
        if (picture.refusal != PictureRefusal::None) state.SkipWithError("refused");
        benchmark::DoNotOptimize(picture.image.constBits());
    }
}

BENCHMARK(BaselineShownCopy);
BENCHMARK(FullBoardRedraw);
BENCHMARK(BaselineQtRead);
BENCHMARK(WindowReaderRead);

}  // namespace
}  // namespace vantory

int main(int argc, char** argv) {
    const int status = vantory::bench::RunGuiBenchmarks(argc, argv, [](const vantory::bench::RatioReporter& r) {
        r.PrintRatio("full redraw, 400 pieces with ticks and status line", "FullBoardRedraw", "BaselineShownCopy",
                     5.0);
        r.PrintRatio("window's reader, 440 x 440 8-bit bitmap", "WindowReaderRead", "BaselineQtRead", 1.5);
    });
    QFile::remove(vantory::BitmapFile());
    return status;
}
