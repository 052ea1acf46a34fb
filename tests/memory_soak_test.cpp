#include "tests/support/soak_commands.h"

#include "ui/main_window.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <malloc.h>

#include <cmath>
#include <iostream>
#include <tuple>

// The soak (make soak, ctest label soak): memory after a warm-up and after 10,000 more
// commands on the real window may differ by less than 1 %.
namespace {

// Qt fills caches of its own (fonts, message box layouts) for the first few thousand
// commands, ever more slowly; the warm-up is long enough for them to settle.
constexpr int WarmUp = 10000;
constexpr int Commands = 10000;

struct Memory
{
    double heap;     // taken from the heap and not given back
    double resident; // the resident set
};

Memory Now()
{
    malloc_trim(0);
    double resident = 0;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
            if (line.startsWith("VmRSS:"))
                resident = line.mid(6).trimmed().split(' ').front().toDouble() * 1024;
    return {static_cast<double>(mallinfo2().uordblks), resident};
}

QtMessageHandler QtsOwnHandler = nullptr;

// The offscreen platform says this of every message box it shows; thousands of times it
// would bury the figures.
void QuietAboutSizeHints(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text != QLatin1String("This plugin does not support propagateSizeHints()"))
        QtsOwnHandler(type, context, text);
}

TEST(Soak, MemoryHoldsStillOverTenThousandCommandsAfterAWarmUp)
{
    QtsOwnHandler = qInstallMessageHandler(QuietAboutSizeHints);
    TForm1 window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    SoakCommands soak(window, 2);
    ASSERT_TRUE(soak.Run(WarmUp)) << "warm-up: " << soak.Problem().toStdString();
    const Memory before = Now();
    ASSERT_TRUE(soak.Run(Commands)) << soak.Problem().toStdString();
    const Memory after = Now();
    qInstallMessageHandler(QtsOwnHandler);

    for (const auto &[what, was, is] :
         {std::tuple{"heap in use", before.heap, after.heap},
          std::tuple{"resident set", before.resident, after.resident}}) {
        std::cout << what << ": " << static_cast<long long>(was) << " B after the warm-up, "
                  << static_cast<long long>(is) << " B at the end\n";
        EXPECT_LT(std::abs(is - was) / was, 0.01) << what;
    }
}

} // namespace
