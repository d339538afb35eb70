// Vantory Software Desktop: the program's entry.
#include "app/gui/VantoryApp.h"

int main(int argc, char** argv) {
    vantory::VantoryApp app(argc, argv);
    return app.Run();
}
