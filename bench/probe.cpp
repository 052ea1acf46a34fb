#include "bench/probe.h"

#include "sim/tick.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

std::int64_t Now(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

// The monotonic clock is the same in every process, so the driver can subtract the
// moment it spawned this one.
std::int64_t Monotonic()
{
    return Now(CLOCK_MONOTONIC);
}

// All threads of this process, to the nanosecond.
std::int64_t ProcessCpu()
{
    return Now(CLOCK_PROCESS_CPUTIME_ID);
}

// The peak resident set so far, in MiB, as the kernel keeps it (VmHWM).
double PeakResidentMib()
{
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long kib = -1;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1)
            break;
    std::fclose(status);
    return static_cast<double>(kib) / 1024.0;
}

// How often this thread has gone to sleep and been woken since it started: each wait of
// the event loop that ends in a timer or an event is one.
std::int64_t ThreadWakeups()
{
    std::FILE *status = std::fopen("/proc/thread-self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long long switches = -1;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "voluntary_ctxt_switches: %lld", &switches) == 1)
            break;
    std::fclose(status);
    return switches;
}

void Report(const char *key, double value)
{
    std::printf("%s=%.6f\n", key, value);
    std::fflush(stdout);
}

// Lets start-up work still in flight (font caches, the first expose) settle before
// the idle spell, so it measures the window at rest.
constexpr int SettleMs = 1000;

// The floor's timers run at the program's tick.
constexpr int TickMs = static_cast<int>(TickInterval);

} // namespace

bool Probe::Configure(int argc, char *argv[])
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "startup" && argc == 2)
        return true;
    if (mode != "run" || argc != 5)
        return false;
    FFullRun = true;
    FIdleMs = std::atoi(argv[2]);
    FMovingMs = std::atoi(argv[3]);
    FTicks = std::atoi(argv[4]);
    FMoves.reserve(static_cast<std::size_t>(FTicks) + 1);
    return FIdleMs > 0 && FMovingMs > 0 && FTicks > 0;
}

bool Probe::eventFilter(QObject *watched, QEvent *event)
{
    if (!FWindow && event->type() == QEvent::Paint) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->isWindow()) {
            FWindow = widget;
            // The window and its children paint and reach the screen in this same
            // pass; a posted call runs once the pass is over.
            QMetaObject::invokeMethod(this, &Probe::Painted, Qt::QueuedConnection);
        }
    } else if (FLaunched && event->type() == QEvent::Paint && watched == FWindow) {
        ++FPaintsWhileMoving;
    } else if (FLaunched && event->type() == QEvent::Move && watched != FWindow) {
        // Once launched, the ball is the only thing on the window that moves.
        RecordMove();
    }
    return false;
}

void Probe::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == FBareChecker.timerId())
        return FBareChecker.start(TickMs, Qt::PreciseTimer, this);
    if (event->timerId() != FBareTimer.timerId())
        return QObject::timerEvent(event);
    RecordMove();
    FBareTimer.start(TickMs, Qt::PreciseTimer, this);
}

bool Probe::IsFloor() const
{
    return !FWindow->findChild<QAbstractButton *>(QStringLiteral("Button2"));
}

void Probe::RecordMove()
{
    if (FMoves.size() <= static_cast<std::size_t>(FTicks))
        FMoves.push_back(Monotonic());
    if (FMoves.size() > static_cast<std::size_t>(FTicks) && FMovingSpellOver)
        Finish();
}

void Probe::Painted()
{
    Report("painted_at_ms", static_cast<double>(Monotonic()) / 1e6);
    Report("peak_rss_at_paint_mib", PeakResidentMib());
    if (!FFullRun)
        return QCoreApplication::quit();
    if (IsFloor())
        FBareChecker.start(TickMs, Qt::PreciseTimer, this);
    QTimer::singleShot(SettleMs, Qt::PreciseTimer, this, &Probe::StartIdle);
}

void Probe::StartIdle()
{
    FSpellCpu = ProcessCpu();
    FSpellWall = Monotonic();
    FSpellWakeups = ThreadWakeups();
    QTimer::singleShot(FIdleMs, Qt::PreciseTimer, this, &Probe::StartMoving);
}

void Probe::StartMoving()
{
    const std::int64_t cpu = ProcessCpu();
    const std::int64_t wall = Monotonic();
    const std::int64_t wakeups = ThreadWakeups();
    Report("idle_cpu_pct",
           100.0 * static_cast<double>(cpu - FSpellCpu) / static_cast<double>(wall - FSpellWall));
    Report("idle_wakeups_per_s", 1e9 * static_cast<double>(wakeups - FSpellWakeups)
                                     / static_cast<double>(wall - FSpellWall));
    FSpellCpu = cpu;
    FSpellWall = wall;
    FSpellWakeups = wakeups;
    if (!IsFloor()) {
        // The click itself takes the first step: the periods are counted from it.
        FLaunched = true;
        FWindow->findChild<QAbstractButton *>(QStringLiteral("Button2"))->click();
    } else {
        RecordMove();
        FBareTimer.start(TickMs, Qt::PreciseTimer, this);
    }
    QTimer::singleShot(FMovingMs, Qt::PreciseTimer, this, &Probe::EndMovingSpell);
    // Whatever happens to the mover, the run ends.
    const int limit = FMovingMs + 4 * TickMs * FTicks + 5000;
    QTimer::singleShot(limit, Qt::PreciseTimer, this, &Probe::Finish);
}

void Probe::EndMovingSpell()
{
    const std::int64_t wall = Monotonic();
    Report("moving_cpu_pct", 100.0 * static_cast<double>(ProcessCpu() - FSpellCpu)
                                 / static_cast<double>(wall - FSpellWall));
    Report("moving_wakeups_per_s", 1e9 * static_cast<double>(ThreadWakeups() - FSpellWakeups)
                                       / static_cast<double>(wall - FSpellWall));
    FMovingSpellOver = true;
    if (FMoves.size() > static_cast<std::size_t>(FTicks))
        Finish();
}

void Probe::Finish()
{
    if (FFinished)
        return;
    FFinished = true;
    FBareTimer.stop();
    FBareChecker.stop();
    Report("peak_rss_mib", PeakResidentMib());
    if (FMoves.size() > 1) {
        std::vector<double> periods;
        for (std::size_t i = 1; i < FMoves.size(); ++i)
            periods.push_back(static_cast<double>(FMoves[i] - FMoves[i - 1]) / 1e6);
        std::sort(periods.begin(), periods.end());
        const auto at = [&](double q) {
            return periods[std::min(
                periods.size() - 1,
                static_cast<std::size_t>(q * static_cast<double>(periods.size())))];
        };
        Report("ticks", static_cast<double>(periods.size()));
        Report("tick_median_ms", at(0.5));
        Report("tick_p99_ms", at(0.99));
        Report("tick_max_ms", periods.back());
        Report("window_paints_per_move",
               static_cast<double>(FPaintsWhileMoving) / static_cast<double>(FMoves.size()));
    }
    QCoreApplication::quit();
}
