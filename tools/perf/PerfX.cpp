// The X helper of scripts/perf.
//
//   vantory-perf-x launch <caption> <report file> <program> [arguments...]
//     Starts the program and waits for the server to map a top-level window
//     captioned <caption>; then writes "<pid> <milliseconds from exec>" to the
//     report file, lets go of the display and waits for the program to end,
//     exiting with its status. The time comes from the MapNotify event, not
//     from polling.
//   vantory-perf-x locate <caption> <picture.png>
//     Raises the top-level window captioned <caption> and prints the screen
//     position "x y" of the centre of the first place where the picture's
//     opaque pixels appear on it, as a button showing that picture does.
//   vantory-perf-x shot <file.png>
//     Saves the whole screen, to see what a failed run left behind.
#include <QImage>
#include <QString>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
// Counted from just before the fork and tested about every 100 ms while no matching window has
// turned up; when it runs out, the program is sent SIGTERM and Launch returns 1.
constexpr auto kLaunchTimeout = std::chrono::seconds(60);
// There is a pause before each try but the first, and another after each raise, so a picture that
// never shows costs between 4.9 s (window never found) and 9.9 s (found every time), plus the
// searching itself.
constexpr int kLocateTries = 50;
constexpr auto kLocatePause = std::chrono::milliseconds(100);

int Usage(const char* self) {
    std::fprintf(stderr,
                 "usage: %s launch <caption> <report file> <program> [arguments...]\n"
                 "       %s locate <caption> <picture.png>\n"
                 "       %s shot <file.png>\n",
                 self, self, self);
    return 2;
}

// Prefers the UTF-8 _NET_WM_NAME and falls back to WM_NAME. A window with neither, or one already
// gone, gives an empty string, so callers need no separate error path.
std::string WindowName(Display* display, Window window) {
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // The length is in 32-bit units, so at most 4096 bytes are read. A property of another type
    // still reports Success but delivers no items, which is why the type is tested before the name
    // is accepted.
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after,
                           &data) == Success &&
        data) {
        std::string name(reinterpret_cast<const char*>(data), count);
        XFree(data);
        if (type == utf8) return name;
    }
    char* plain = nullptr;
    std::string name;
    if (XFetchName(display, window, &plain) && plain) {
        name = plain;
        XFree(plain);
    }
    return name;
}

// IsViewable needs every ancestor to be mapped too, so a mapped window inside an unmapped parent
// does not count.
bool Shown(Display* display, Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// A window that vanished between an event and our request is no error of ours.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

// Writes beside the target and renames at the end, so a script waiting for the report finds either
// nothing new or the whole line, such as "4321 1234.6". The fclose result matters because the
// buffered text may reach the disk only then.
bool WriteReport(const char* path, pid_t pid, double milliseconds) {
    const std::string work = std::string(path) + ".part";
    std::FILE* file = std::fopen(work.c_str(), "w");
    if (!file) return false;
    const bool written = std::fprintf(file, "%d %.1f\n", static_cast<int>(pid), milliseconds) > 0;
    if (std::fclose(file) != 0 || !written) return false;
    return std::rename(work.c_str(), path) == 0;
}

// `command` must end in a null pointer, as execvp expects; the tail of argv does. Returns 2 if the
// display or the fork fails, 1 if no window came, and otherwise the status of the program.
int Launch(const std::string& caption, const char* reportPath, char** command) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "vantory-perf-x: cannot open the display\n");
        return 2;
    }
    // Xlib's default handler ends the process on an error, and windows of other programs can
    // vanish at any moment.
    XSetErrorHandler(IgnoreErrors);
    const Window root = DefaultRootWindow(display);
    // Asks for map events of the root's children. XSync makes sure the server has acted on this
    // before the fork, or a quick program could map its window unnoticed.
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("vantory-perf-x: fork");
        return 2;
    }
    if (child == 0) {
        // Drops only the child's copy of the socket. XCloseDisplay here would talk to the server
        // over the connection the parent is still using.
        close(ConnectionNumber(display));
        execvp(command[0], command);
        std::perror("vantory-perf-x: exec");
        // _exit skips the exit handlers and stdio buffers copied from the parent. The parent sees
        // this as a program that ended before its window was mapped.
        _exit(127);
    }

    // Windows mapped before their caption was set are watched for it.
    std::set<Window> watched;
    std::optional<Clock::time_point> mapped;
    while (!mapped) {
        while (!mapped && XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            Window candidate = None;
            if (event.type == MapNotify && event.xmap.event == root) {
                candidate = event.xmap.window;
                if (!watched.count(candidate)) {
                    // Selected before the caption is read below, so a caption set just after that
                    // read still brings a PropertyNotify.
                    XSelectInput(display, candidate, PropertyChangeMask);
                    watched.insert(candidate);
                }
            } else if (event.type == PropertyNotify && watched.count(event.xproperty.window)) {
                candidate = event.xproperty.window;
            }
            // Both are asked afresh, since the event may be old: a captioned window may be
            // unmapped again, and a mapped one may have no caption yet.
            if (candidate != None && WindowName(display, candidate) == caption && Shown(display, candidate))
                mapped = Clock::now();
        }
        // Leaves before waitpid can collect the child, so its status is still there for the final
        // wait even if it ended right after mapping.
        if (mapped) break;
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "vantory-perf-x: the program ended before \"%s\" was mapped\n", caption.c_str());
            return 1;
        }
        if (Clock::now() - start > kLaunchTimeout) {
            std::fprintf(stderr, "vantory-perf-x: no window \"%s\" was mapped\n", caption.c_str());
            kill(child, SIGTERM);
            waitpid(child, &status, 0);
            return 1;
        }
        // Sleeps until the server sends something, but at most 100 ms so that the child and the
        // timeout get checked. The queue must be drained first, because poll sees the socket and
        // not events Xlib has already read.
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 100);
    }
    const double milliseconds = std::chrono::duration<double, std::milli>(*mapped - start).count();
    XCloseDisplay(display);
    if (!WriteReport(reportPath, child, milliseconds)) {
        std::fprintf(stderr, "vantory-perf-x: cannot write %s: %s\n", reportPath, std::strerror(errno));
        // Carries on to the wait below, so the child is still reaped and its status is what gets
        // returned.
        kill(child, SIGTERM);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // Follows the shell's convention: a program ended by SIGTERM (15) gives 143.
    return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

// The topmost viewable top-level window with that caption.
Window FindWindow(Display* display, const std::string& caption) {
    Window rootOut = None, parent = None, found = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &rootOut, &parent, &children, &count)) return None;
    // XQueryTree lists the children in stacking order, so letting later matches overwrite earlier
    // ones leaves the topmost.
    for (unsigned int i = 0; i < count; ++i)  // bottom to top
        if (Shown(display, children[i]) && WindowName(display, children[i]) == caption) found = children[i];
    if (children) XFree(children);
    return found;
}

// x and y are the screen position of the first pixel, after clipping; FindPicture adds them to
// turn a place in the shot into a place on the screen.
struct Screenshot {
    int x = 0, y = 0, width = 0, height = 0;
    std::vector<unsigned int> rgb;  // 0xRRGGBB, row by row
};

// Reads the pixels from the root window, so whatever covers `window` is in the shot as well. The
// area is clipped to the screen because XGetImage fails on a rectangle that reaches outside it.
std::optional<Screenshot> Grab(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) return std::nullopt;
    Window child = None;
    Screenshot shot;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &shot.x, &shot.y, &child);
    const int screenWidth = DisplayWidth(display, DefaultScreen(display));
    const int screenHeight = DisplayHeight(display, DefaultScreen(display));
    const int left = std::max(shot.x, 0), top = std::max(shot.y, 0);
    // Uses shot.x before it is replaced by the clipped value: a 300-wide window at x = -20 keeps
    // 280 columns starting at 0. A window wholly off the screen ends up with a size of zero or
    // less.
    shot.width = std::min(shot.x + attributes.width, screenWidth) - left;
    shot.height = std::min(shot.y + attributes.height, screenHeight) - top;
    shot.x = left;
    shot.y = top;
    if (shot.width <= 0 || shot.height <= 0) return std::nullopt;
    XImage* image = XGetImage(display, DefaultRootWindow(display), shot.x, shot.y,
                              static_cast<unsigned>(shot.width), static_cast<unsigned>(shot.height), AllPlanes,
                              ZPixmap);
    if (!image) return std::nullopt;
    shot.rgb.resize(static_cast<std::size_t>(shot.width) * static_cast<std::size_t>(shot.height));
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x)
            shot.rgb[static_cast<std::size_t>(y * shot.width + x)] =
                static_cast<unsigned int>(XGetPixel(image, x, y) & 0xffffffU);
    XDestroyImage(image);
    return shot;
}

// Position counted from the picture's top left corner, with the colour in the same 0xRRGGBB form
// as Screenshot::rgb so the two compare directly.
struct OpaquePixel {
    int x, y;
    unsigned int rgb;
};

// Tries each position row by row and demands exact colours, giving up on a position at its first
// differing pixel. A picture larger than the shot never enters the loops and gives nullopt.
std::optional<QPoint> FindPicture(const Screenshot& shot, const QImage& picture,
                                  const std::vector<OpaquePixel>& opaque) {
    for (int y = 0; y + picture.height() <= shot.height; ++y)
        for (int x = 0; x + picture.width() <= shot.width; ++x) {
            bool same = true;
            for (const OpaquePixel& p : opaque) {
                if (shot.rgb[static_cast<std::size_t>((y + p.y) * shot.width + x + p.x)] != p.rgb) {
                    same = false;
                    break;
                }
            }
            // With the shot at x = 100, a match at column 30 and a picture 15 wide, the centre is
            // 100 + 30 + 7 = 137.
            if (same) return QPoint(shot.x + x + picture.width() / 2, shot.y + y + picture.height() / 2);
        }
    return std::nullopt;
}

int Locate(const std::string& caption, const char* picturePath) {
    const QImage picture = QImage(QString::fromLocal8Bit(picturePath)).convertToFormat(QImage::Format_ARGB32);
    if (picture.isNull()) {
        std::fprintf(stderr, "vantory-perf-x: cannot read the picture %s\n", picturePath);
        return 2;
    }
    std::vector<OpaquePixel> opaque;
    // Partly transparent pixels are left out, because on the screen they are blended with whatever
    // lies behind them.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) == 255) opaque.push_back({x, y, picture.pixel(x, y) & 0xffffffU});
    // An empty list would match at the very first position FindPicture tries.
    if (opaque.empty()) return 2;

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "vantory-perf-x: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    std::optional<QPoint> centre;
    // The window is looked up again on each try, as it may appear late or be replaced by another
    // with the same caption.
    for (int attempt = 0; attempt < kLocateTries && !centre; ++attempt) {
        if (attempt > 0) std::this_thread::sleep_for(kLocatePause);
        const Window window = FindWindow(display, caption);
        if (window == None) continue;
        // Needed because Grab sees only what is on top; the sync makes the server handle the raise
        // before the pause begins.
        XRaiseWindow(display, window);
        XSync(display, False);
        // The raised window repaints what was covered; give it a moment.
        std::this_thread::sleep_for(kLocatePause);
        if (const std::optional<Screenshot> shot = Grab(display, window)) centre = FindPicture(*shot, picture, opaque);
    }
    XCloseDisplay(display);
    if (!centre) {
        std::fprintf(stderr, "vantory-perf-x: %s is not shown in \"%s\"\n", picturePath, caption.c_str());
        return 1;
    }
    // Standard output carries nothing but this line, so a script can read it directly; messages go
    // to stderr.
    std::printf("%d %d\n", centre->x(), centre->y());
    return 0;
}

int Shot(const char* path) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "vantory-perf-x: cannot open the display\n");
        return 2;
    }
    // The root window starts at 0,0 and spans the screen, so nothing is clipped away.
    const std::optional<Screenshot> shot = Grab(display, DefaultRootWindow(display));
    XCloseDisplay(display);
    if (!shot) return 1;
    QImage image(shot->width, shot->height, QImage::Format_RGB32);
    for (int y = 0; y < shot->height; ++y)
        for (int x = 0; x < shot->width; ++x)
            image.setPixel(x, y, shot->rgb[static_cast<std::size_t>(y * shot->width + x)]);
    if (!image.save(QString::fromLocal8Bit(path))) {
        std::fprintf(stderr, "vantory-perf-x: cannot write %s\n", path);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Five arguments are the least for a launch: the helper, the mode, the caption, the report and
    // the program. Whatever follows is passed on to the program, while the other modes demand an
    // exact count.
    if (argc >= 5 && std::strcmp(argv[1], "launch") == 0) return Launch(argv[2], argv[3], argv + 4);
    if (argc == 4 && std::strcmp(argv[1], "locate") == 0) return Locate(argv[2], argv[3]);
    if (argc == 3 && std::strcmp(argv[1], "shot") == 0) return Shot(argv[2]);
    return Usage(argv[0]);
}
