// The soak: 10,000 commands on the real window, without a display. Memory after a
// warm-up and at the end may differ by less than 1 %; the program prints both figures
// and exits with 1 past that, or when the window stops behaving.
#include "tests/support/headless.h"
#include "tests/support/soak_commands.h"

#include "ui/main_window.h"

#include <QApplication>
#include <QFile>
#include <QTest>

#include <malloc.h>

#include <cmath>
#include <iomanip>
#include <iostream>

namespace {

// Qt fills caches of its own (fonts, message box layouts) for the first few thousand
// commands, ever more slowly; the warm-up is long enough for them to settle.
constexpr int WarmUp = 10000;
constexpr int Commands = 10000;
constexpr double Tolerance = 0.01;

// The bytes the program has taken from the heap and not given back.
double HeapInUse()
{
    return static_cast<double>(mallinfo2().uordblks);
}

// The resident set, in bytes.
double Resident()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() * 1024;
    return 0;
}

QtMessageHandler QtsOwnHandler = nullptr;

// The offscreen platform says this of every message box it shows; thousands of times
// it would bury the figures.
void QuietAboutSizeHints(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text != QLatin1String("This plugin does not support propagateSizeHints()"))
        QtsOwnHandler(type, context, text);
}

bool Report(const char *what, double before, double after)
{
    const double change = (after - before) / before;
    std::cout << std::left << std::setw(13) << what << std::right << std::fixed
              << std::setprecision(0) << " after warm-up " << std::setw(10) << before
              << " B, at the end " << std::setw(10) << after << " B, change " << std::showpos
              << std::setprecision(3) << change * 100 << std::noshowpos << " %\n";
    return std::abs(change) < Tolerance;
}

} // namespace

int main(int argc, char *argv[])
{
    UseHeadlessScreen();
    QtsOwnHandler = qInstallMessageHandler(QuietAboutSizeHints);
    QApplication application(argc, argv);
    TForm1 window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;

    SoakCommands soak(window, 2);
    if (!soak.Run(WarmUp)) {
        std::cout << "soak: warm-up failed: " << soak.Problem().toStdString() << '\n';
        return 1;
    }
    const int errorsBefore = soak.ErrorsShown();
    malloc_trim(0);
    const double heapBefore = HeapInUse(), residentBefore = Resident();

    if (!soak.Run(Commands)) {
        std::cout << "soak: failed after " << soak.Commands()
                  << " commands: " << soak.Problem().toStdString() << '\n';
        return 1;
    }
    malloc_trim(0);
    const double heapAfter = HeapInUse(), residentAfter = Resident();

    std::cout << "soak: " << soak.Commands() - WarmUp << " commands after a warm-up of " << WarmUp
              << ", with " << soak.ErrorsShown() - errorsBefore
              << " bad texts, each shown in an error box and answered\n";
    const bool heapKept = Report("heap in use", heapBefore, heapAfter);
    const bool residentKept = Report("resident set", residentBefore, residentAfter);
    if (!heapKept || !residentKept) {
        std::cout << "soak: memory changed by 1 % or more\n";
        return 1;
    }
    return 0;
}
