// Vantory Software Desktop: the program's entry.
#include "app/core/DisplayPlatform.h"
#include "app/gui/CommandLine.h"
#include "app/gui/VantoryApp.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// Before Qt reads QT_QPA_PLATFORM: in a Wayland session, through Xwayland.
void ChooseDisplayPlatform(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const vantory::DisplayChoice choice = vantory::ChooseDisplayPlatform(
        arguments, {Environment("QT_QPA_PLATFORM"), Environment("WAYLAND_DISPLAY"), Environment("XDG_SESSION_TYPE"),
                    Environment("DISPLAY")});
    if (choice.qpaPlatform) qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*choice.qpaPlatform));
    if (choice.notice) std::fprintf(stderr, "%s\n", choice.notice->c_str());
}

}  // namespace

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
    ChooseDisplayPlatform(argc, argv);
    vantory::VantoryApp app(argc, argv);
    // Ties the windows to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.vantorysoftware.desktop"));
    return app.Run();
}
