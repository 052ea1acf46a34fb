#include "ui/program.h"

#include "ui/main_window.h"
#include "ui/program_icon.h"

#include <QApplication>

#include <cstdio>
#include <span>
#include <string_view>

namespace {

// Without a display Qt would abort with a long trace; say it in one line instead. A platform
// named on the command line (-platform NAME, as any Qt program takes it) is Qt's to open.
bool HasDisplay(int argc, char **argv)
{
    const std::span<char *> arguments(argv, static_cast<std::size_t>(argc));
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
        const std::string_view argument(arguments[i]);
        if (argument == "-platform" || argument == "--platform")
            return true;
    }
    return !qEnvironmentVariableIsEmpty("DISPLAY")
           || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// Every move of the ball repaints its old and new places, a few hundred pixels. Over X11
// with shared memory, Qt waits for the X server to finish reading its last image before it
// paints again: a round trip to the server every 50 ms. Sending so few pixels down the
// connection costs less; the one full repaint at start-up costs more, but only once
// (docs/performance.md). Qt only asks whether the variable is set, so setting it again
// changes nothing for a user who has already set it.
void PreferSmallRepaintsOverX11()
{
    qputenv("QT_XCB_NO_MITSHM", "1");
}

} // namespace

int RunProgram(int argc, char **argv)
{
    if (!HasDisplay(argc, argv)) {
        std::fputs("palla: no display to open the window on (set DISPLAY or WAYLAND_DISPLAY, "
                   "or choose a platform with -platform or QT_QPA_PLATFORM, e.g. offscreen)\n",
                   stderr);
        return 1;
    }
    PreferSmallRepaintsOverX11();
    QApplication application(argc, argv);
    PresentToDesktop();
    TForm1 Form1;
    Form1.show();
    return application.exec();
}
