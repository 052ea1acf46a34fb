#include "ui/command_line.h"
#include "ui/main_window.h"
#include "ui/program_icon.h"
#include "ui/qt_platforms.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler QtsOwnHandler = nullptr;

// The platforms the user named, read before Qt takes its options off the command line.
QStringList Named;

// Qt chooses and opens the platform from its own options and environment. Where it can open
// none, it ends the program with a fatal message, a long one, and an abort; its warnings before
// that say what it tried. Where every platform named has a plugin, the fault is the display's,
// and the fatal message becomes one line. A name Qt has no plugin for is a mistake the user can
// mend only from Qt's message, which lists the platforms it has. Either way, a plain exit.
void SayWhyNoWindowOpens(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        QtsOwnHandler(type, context, message);
        return;
    }
    if (std::all_of(Named.cbegin(), Named.cend(), QtHasPlatform))
        std::fputs("palla: no display to open the window on (set DISPLAY or WAYLAND_DISPLAY, or "
                   "choose a platform with -platform or QT_QPA_PLATFORM, e.g. offscreen)\n",
                   stderr);
    else
        std::fputs(qPrintable(qFormatLogMessage(type, context, message) + u'\n'), stderr);
    std::_Exit(1);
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

// The program's entry; the benchmark's probe is built into this same start-up (bench/).
int main(int argc, char **argv)
{
    AnswerCommandLine(argc, argv);
    PreferSmallRepaintsOverX11();
    Named = NamedPlatforms(argc, argv);
    QtsOwnHandler = qInstallMessageHandler(SayWhyNoWindowOpens);
    QApplication application(argc, argv);
    qInstallMessageHandler(QtsOwnHandler);
    PresentToDesktop();
    TForm1 Form1;
    Form1.show();
    return application.exec();
}
