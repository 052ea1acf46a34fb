#include "ui/program.h"

#include "ui/main_window.h"
#include "ui/program_icon.h"

#include <QApplication>

#include <cstdio>

namespace {

// Without a display Qt would abort with a long trace; say it in one line instead.
bool HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY")
           || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// Every move of the ball repaints its old and new places, a few hundred pixels. Over X11
// with shared memory, Qt waits for the X server to finish reading its last image before it
// paints again: a round trip to the server every 50 ms. Sending so few pixels down the
// connection costs less; the one full repaint at start-up costs more, but only once
// (docs/performance.md).
void PreferSmallRepaintsOverX11()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

} // namespace

int RunProgram(int argc, char **argv)
{
    if (!HasDisplay()) {
        std::fputs("palla: no display to open the window on (set DISPLAY or WAYLAND_DISPLAY, "
                   "or choose a platform with QT_QPA_PLATFORM, e.g. offscreen)\n",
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
