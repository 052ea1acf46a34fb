// The bench's probe, built into the program and into the floor: an application-wide event
// filter that prints what it sees of the window on stdout, one "key=value" line each, up to
// the first paint. With PALLA_PROBE_REST_MS and PALLA_PROBE_TICKS set it goes on to a spell
// at rest, then launches the ball as a user does, with the window's ">" button (Button2:
// speed 150, angle 0, no damping) or, on the floor, which has none, its stand-in for the
// ball's timer (floor.cpp), and times that many ticks. Values are whole numbers, which printf
// writes alike in every locale: the application object sets the user's.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <vector>

namespace {

// The bench reads the same clock as it starts the program.
long long NowNs()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
}

// The clock, the processor time of the whole process, the main thread's wake-ups (each wait
// of the event loop that a timer or an event ends is one voluntary context switch) and the
// peak resident set as the kernel keeps it (VmHWM).
void ReportUsage(const char *when)
{
    rusage self{};
    rusage thread{};
    getrusage(RUSAGE_SELF, &self);
    getrusage(RUSAGE_THREAD, &thread);
    const long long cpuUs = (self.ru_utime.tv_sec + self.ru_stime.tv_sec) * 1'000'000LL
                            + self.ru_utime.tv_usec + self.ru_stime.tv_usec;
    std::printf("%s_ns=%lld\n%s_cpu_us=%lld\n%s_wakeups=%ld\n%s_peak_kib=%ld\n", when, NowNs(),
                when, cpuUs, when, thread.ru_nvcsw, when, self.ru_maxrss);
    std::fflush(stdout);
}

class Probe : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!FWindow && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow()) {
            FWindow = static_cast<QWidget *>(watched);
            // The window and its children paint and reach the screen in this one pass; a
            // posted call runs once it is over.
            QMetaObject::invokeMethod(this, &Probe::Painted, Qt::QueuedConnection);
        } else if (FLaunched && watched != FWindow
                   && event->type() == (watched == FBallStandIn ? QEvent::Timer : QEvent::Move)) {
            Moved(); // once launched, the ball (on the floor, its timer) is all that moves
        }
        return false;
    }

private:
    void Painted()
    {
        ReportUsage("paint");
        if (FRestMs <= 0 || FTicks <= 0)
            return QCoreApplication::quit();
        // What is still in flight after the first paint (font caches, the first expose)
        // settles before the spell at rest.
        QTimer::singleShot(1000, this, [this] {
            ReportUsage("rest");
            QTimer::singleShot(FRestMs, Qt::PreciseTimer, this, &Probe::Launch);
        });
    }

    void Launch()
    {
        ReportUsage("launch");
        FLaunched = true;
        if (auto *button = FWindow->findChild<QAbstractButton *>(QStringLiteral("Button2"))) {
            button->click(); // its first step is the first move
        } else if ((FBallStandIn = FWindow->findChild<QTimer *>(QStringLiteral("ball")))) {
            Moved();
            FBallStandIn->start();
        }
        // Whatever becomes of the ball, the run ends.
        QTimer::singleShot(200 * FTicks + 5000, this, [this] {
            std::fprintf(stderr, "probe: %zu of %d moves\n", FMoves.size(), FTicks + 1);
            QCoreApplication::exit(1);
        });
    }

    // The spell of motion lasts the ticks counted.
    void Moved()
    {
        FMoves.push_back(NowNs());
        if (FMoves.size() <= static_cast<std::size_t>(FTicks))
            return;
        ReportUsage("moved");
        FLaunched = false;
        std::adjacent_difference(FMoves.begin(), FMoves.end(), FMoves.begin());
        std::sort(FMoves.begin() + 1, FMoves.end());
        std::printf("tick_median_ns=%lld\ntick_p99_ns=%lld\n", FMoves.at(1 + FTicks / 2),
                    FMoves.at(1 + FTicks * 99 / 100));
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    int FRestMs = qEnvironmentVariableIntValue("PALLA_PROBE_REST_MS");
    int FTicks = qEnvironmentVariableIntValue("PALLA_PROBE_TICKS");
    QWidget *FWindow = nullptr;
    QTimer *FBallStandIn = nullptr;
    bool FLaunched = false;
    std::vector<long long> FMoves;
};

// Runs as the application object is made, before any window exists.
void WatchTheApplication()
{
    QCoreApplication::instance()->installEventFilter(new Probe(QCoreApplication::instance()));
}
Q_COREAPP_STARTUP_FUNCTION(WatchTheApplication)

} // namespace
