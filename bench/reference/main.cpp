// The reference program of scripts/perf: the toolkit's floor that the
// program is measured against.
// Usage: vantory-perf-reference [window|sprite|clock]
#include "bench/reference/ReferenceWindow.h"

#include <QApplication>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    using vantory::reference::Mode;
    Mode mode = Mode::Window;
    if (argc > 1 && std::strcmp(argv[1], "sprite") == 0) mode = Mode::Sprite;
    else if (argc > 1 && std::strcmp(argv[1], "clock") == 0) mode = Mode::Clock;
    else if (argc > 1 && std::strcmp(argv[1], "window") != 0) {
        std::fprintf(stderr, "usage: %s [window|sprite|clock]\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    vantory::reference::ReferenceWindow window(mode);
    window.show();
    return app.exec();
}
