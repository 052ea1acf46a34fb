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

} // namespace

int main(int argc, char **argv)
{
    if (!HasDisplay()) {
        std::fputs("palla: no display to open the window on (set DISPLAY or WAYLAND_DISPLAY, "
                   "or choose a platform with QT_QPA_PLATFORM, e.g. offscreen)\n",
                   stderr);
        return 1;
    }
    QApplication application(argc, argv);
    PresentToDesktop();
    TForm1 Form1;
    Form1.show();
    return application.exec();
}
