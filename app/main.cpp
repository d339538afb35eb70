// Vantory Software Desktop: the program's entry.
#include "app/gui/CommandLine.h"
#include "app/gui/VantoryApp.h"

#include <cstdio>

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const vantory::StartRequest request = vantory::ReadCommandLine(arguments, vantory::UserDataFolder());
    switch (request.action) {
    case vantory::StartRequest::Action::ShowText:
        std::fputs(qPrintable(request.text), stdout);
        return 0;
    case vantory::StartRequest::Action::Refuse:
        std::fprintf(stderr, "%s\n", qPrintable(request.text));
        return 2;
    case vantory::StartRequest::Action::Run:
        break;
    }
    // Every data file is a plain name in the working directory, so the folder
    // is entered before anything can open one.
    if (!request.dataFolder.isEmpty()) {
        if (const auto failure = vantory::EnterDataFolder(request.dataFolder)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(vantory::kProgramName), qPrintable(*failure));
            return 1;
        }
    }
    vantory::VantoryApp app(argc, argv);
    // Ties the windows to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.vantorysoftware.desktop"));
    return app.Run();
}
