#include "bench/child_process.h"
#include "bench/statistics.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QVersionNumber>
#include <QtGlobal>

#include <algorithm>
#include <utility>

#include <sys/utsname.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// Runs the program's window and the floor (a bare window of the same size) alternately
// on each platform at hand, reads the tick's cost from its micro-benchmark, and prints
// a table and, last, one line with the headline figures on the headless platform.
namespace {

int Setting(const char *name, int fallback)
{
    const char *value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

const int StartupRounds = Setting("PALLA_BENCH_STARTUP_ROUNDS", 15);
const int FullRounds = Setting("PALLA_BENCH_ROUNDS", 3);
const int IdleMs = Setting("PALLA_BENCH_IDLE_MS", 10000);
const int MovingMs = Setting("PALLA_BENCH_MOVING_MS", 10000);
const int Ticks = Setting("PALLA_BENCH_TICKS", 400);

const std::filesystem::path Here = std::filesystem::read_symlink("/proc/self/exe").parent_path();

struct Side
{
    std::vector<double> startupMs, startupRssMib, rssMib, idlePct, movingPct, idleWakeups,
        movingWakeups, tickMedianMs, tickP99Ms, tickMaxMs, paintsPerMove;
};

struct Platform
{
    std::string name;
    Side program, floor, floorText;
};

std::map<std::string, double> Checked(const ChildRun &run, const std::string &what)
{
    auto values = run.Values();
    if (run.exitStatus != 0 || !values.count("painted_at_ms"))
        throw std::runtime_error(what + " failed (exit " + std::to_string(run.exitStatus) + "):\n"
                                 + run.errors);
    return values;
}

void RunOnce(Side &side, const std::string &executable, const std::string &platform, bool full)
{
    std::vector<std::string> arguments{(Here / executable).string()};
    if (full) {
        arguments.insert(arguments.end(), {"run", std::to_string(IdleMs), std::to_string(MovingMs),
                                           std::to_string(Ticks)});
    } else {
        arguments.emplace_back("startup");
    }
    const ChildRun run = RunChild(arguments, {"QT_QPA_PLATFORM=" + platform, "QT_SCALE_FACTOR=1"});
    auto values = Checked(run, executable + " on " + platform);
    if (!full) {
        side.startupMs.push_back(values["painted_at_ms"]
                                 - static_cast<double>(run.spawnedAtNs) / 1e6);
        // Peaks are read before the program ends: the bare floor sets up fontconfig only
        // as it ends, when Qt tears its font database down.
        side.startupRssMib.push_back(values["peak_rss_at_paint_mib"]);
        return;
    }
    side.rssMib.push_back(values["peak_rss_mib"]);
    side.idlePct.push_back(values["idle_cpu_pct"]);
    side.movingPct.push_back(values["moving_cpu_pct"]);
    side.idleWakeups.push_back(values["idle_wakeups_per_s"]);
    side.movingWakeups.push_back(values["moving_wakeups_per_s"]);
    if (values.count("tick_median_ms")) {
        if (values["ticks"] < Ticks)
            throw std::runtime_error(executable + ": the ball made too few moves");
        side.tickMedianMs.push_back(values["tick_median_ms"]);
        side.tickP99Ms.push_back(values["tick_p99_ms"]);
        side.tickMaxMs.push_back(values["tick_max_ms"]);
        side.paintsPerMove.push_back(values["window_paints_per_move"]);
    }
}

Platform Measure(const std::string &name)
{
    Platform p{name, {}, {}, {}};
    std::fprintf(stderr, "%s: %d start-ups and %d full runs of each...\n", name.c_str(),
                 StartupRounds, FullRounds);
    // Alternating, and swapping who goes first, so a drift in the machine's load
    // falls on both alike.
    for (int round = 0; round < StartupRounds; ++round) {
        std::vector<std::pair<Side *, const char *>> order{{&p.program, "palla_probe"},
                                                           {&p.floor, "palla_floor"},
                                                           {&p.floorText, "palla_floor_text"}};
        std::rotate(order.begin(), order.begin() + round % 3, order.end());
        for (auto &[side, executable] : order)
            RunOnce(*side, executable, name, false);
    }
    for (int round = 0; round < FullRounds; ++round) {
        const bool programFirst = round % 2 == 0;
        RunOnce(programFirst ? p.program : p.floor, programFirst ? "palla_probe" : "palla_floor",
                name, true);
        RunOnce(programFirst ? p.floor : p.program, programFirst ? "palla_floor" : "palla_probe",
                name, true);
    }
    return p;
}

struct TickCost
{
    double ownNs = 0;   // the tick's own work, processor time
    double shownNs = 0; // on a shown window, with the repaint it schedules, elapsed time
};

TickCost TickCosts()
{
    std::fprintf(stderr, "the ball's tick, micro-benchmark...\n");
    const ChildRun run
        = RunChild({(Here / "palla_tick_bench").string(), "--benchmark_repetitions=5",
                    "--benchmark_report_aggregates_only=true", "--benchmark_format=json"},
                   {});
    if (run.exitStatus != 0)
        throw std::runtime_error("palla_tick_bench failed:\n" + run.errors);
    const QJsonObject report
        = QJsonDocument::fromJson(QByteArray::fromStdString(run.output)).object();
    TickCost cost{std::nan(""), std::nan("")};
    for (const auto &b : report[QStringLiteral("benchmarks")].toArray()) {
        const QJsonObject bench = b.toObject();
        if (bench[QStringLiteral("aggregate_name")].toString() != QStringLiteral("median"))
            continue;
        const QString name = bench[QStringLiteral("run_name")].toString();
        if (name == QStringLiteral("BallTickAndWallChecks"))
            cost.ownNs = bench[QStringLiteral("cpu_time")].toDouble();
        else if (name.startsWith(QStringLiteral("BallTickAndWallChecksOnAShownWindow")))
            cost.shownNs = bench[QStringLiteral("real_time")].toDouble();
    }
    if (std::isnan(cost.ownNs) || std::isnan(cost.shownNs))
        throw std::runtime_error("palla_tick_bench reported no median");
    return cost;
}

std::string FirstLineWith(const char *file, const std::string &key)
{
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) == 0) {
            const auto colon = line.find(':');
            const auto start = line.find_first_not_of(" \t", colon + 1);
            return start == std::string::npos ? "" : line.substr(start);
        }
    }
    return "?";
}

std::string Load()
{
    double load[3] = {0, 0, 0};
    getloadavg(load, 3);
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %.2f %.2f", load[0], load[1], load[2]);
    return text;
}

std::string Listed(const std::vector<double> &values)
{
    std::string text;
    for (double value : values) {
        char one[32];
        std::snprintf(one, sizeof one, "%s%.2f", text.empty() ? "" : " ", value);
        text += one;
    }
    return text;
}

// Qt's Wayland platform comes in its own package (qt6-wayland), which the program does not
// need elsewhere.
bool HasWaylandPlatform()
{
    const std::filesystem::path platforms
        = QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString() + "/platforms";
    std::error_code error;
    for (const auto &plugin : std::filesystem::directory_iterator(platforms, error))
        if (plugin.path().filename().string().rfind("libqwayland", 0) == 0)
            return true;
    return false;
}

// A missed target is MISSED, or, where the cause is known and not the program's, says so.
void Row(const char *figure, const std::string &platform, double program, double floor,
         const char *resultFormat, double result, const char *target, bool met,
         const char *missed = "MISSED")
{
    char resultText[32];
    std::snprintf(resultText, sizeof resultText, resultFormat, result);
    char floorText[32] = "-";
    if (!std::isnan(floor))
        std::snprintf(floorText, sizeof floorText, "%.2f", floor);
    std::printf("%-38s %-10s %9.2f %9s %10s  %-14s %s\n", figure, platform.c_str(), program,
                floorText, resultText, target,
                !*target ? ""
                : met    ? "ok"
                         : missed);
}

} // namespace

int main()
{
    try {
        utsname system{};
        uname(&system);
        const std::string loadBefore = Load();
        std::vector<std::string> platforms{"offscreen"};
        const char *display = std::getenv("DISPLAY");
        if (display && *display)
            platforms.emplace_back("xcb");
        const char *waylandDisplay = std::getenv("WAYLAND_DISPLAY");
        if (waylandDisplay && *waylandDisplay) {
            if (HasWaylandPlatform())
                platforms.emplace_back("wayland");
            else
                std::fprintf(stderr, "no Wayland column: Qt's Wayland platform (qt6-wayland) "
                                     "is not installed\n");
        }
        std::vector<Platform> results;
        results.reserve(platforms.size());
        for (const std::string &name : platforms)
            results.push_back(Measure(name));
        const TickCost tick = TickCosts();
        const std::string loadAfter = Load();

        std::printf("\npalla against the floor (a bare 688 x 540 Qt Widgets window, same build)\n");
        std::printf("machine: %s, %ld cores, %s; %s %s; Qt %s\n",
                    FirstLineWith("/proc/cpuinfo", "model name").c_str(),
                    sysconf(_SC_NPROCESSORS_ONLN),
                    FirstLineWith("/proc/meminfo", "MemTotal").c_str(), system.sysname,
                    system.release, qVersion());
        std::printf("load average: %s before, %s after\n", loadBefore.c_str(), loadAfter.c_str());
        std::printf("runs: %d start-ups (of a third, the floor with one line of text, too) and %d "
                    "full runs (%d s idle, %d s moving, %d ticks) of "
                    "each, alternating; medians\n\n",
                    StartupRounds, FullRounds, IdleMs / 1000, MovingMs / 1000, Ticks);
        std::printf("%-38s %-10s %9s %9s %10s  %-14s %s\n", "figure", "platform", "program",
                    "floor", "result", "target", "");
        const auto x11 = std::find_if(results.begin(), results.end(),
                                      [](const Platform &p) { return p.name == "xcb"; });
        for (const Platform &p : results) {
            // On Wayland the program is held to the floor with one word, the fairest match
            // for a window of text, and to its own figure on X11.
            const bool wayland = p.name == "wayland";
            const double startup = Median(p.program.startupMs),
                         startupFloor = Median(p.floor.startupMs);
            const double rss = Median(p.program.rssMib), rssFloor = Median(p.floor.rssMib);
            const double idle = Median(p.program.idlePct), moving = Median(p.program.movingPct);
            const double median = Median(p.program.tickMedianMs), p99 = Median(p.program.tickP99Ms);
            Row("start-up to first paint (ms)", p.name, startup, startupFloor, "x%.3f",
                startup / startupFloor, "<= x1.10", startup / startupFloor <= 1.10);
            Row("peak resident set (MiB)", p.name, rss, rssFloor, "+%.2f", rss - rssFloor, "<= +3",
                rss - rssFloor <= 3);
            // The floor with one line of text: how much of the distance is text itself.
            // When a word alone misses a target, no window that shows one can meet it.
            const double startupText = Median(p.floorText.startupMs);
            const double rssAtPaint = Median(p.program.startupRssMib);
            const double rssText = Median(p.floorText.startupRssMib);
            const double rssFloorAtPaint = Median(p.floor.startupRssMib);
            Row("  one word alone: f. w/ text vs floor", p.name, startupText, startupFloor, "x%.3f",
                startupText / startupFloor, "<= x1.10", startupText / startupFloor <= 1.10);
            Row("  start-up, vs floor with text", p.name, startup, startupText, "x%.3f",
                startup / startupText, wayland ? "<= x1.10" : "", startup / startupText <= 1.10);
            Row("  resident at paint, one word alone", p.name, rssText, rssFloorAtPaint, "+%.2f",
                rssText - rssFloorAtPaint, "<= +3", rssText - rssFloorAtPaint <= 3);
            Row("  resident at paint, vs f. w/ text", p.name, rssAtPaint, rssText, "+%.2f",
                rssAtPaint - rssText, wayland ? "<= +1.5" : "", rssAtPaint - rssText <= 1.5);
            // Over a whole run, against the floor with text at its first paint (it runs no
            // full run). On Wayland a window that repaints while the compositor still holds
            // its last buffer takes another one, as big as the window; the floors, which never
            // repaint, take none.
            Row("  peak resident set, vs f. w/ text", p.name, rss, rssText, "+%.2f", rss - rssText,
                "", true);
            if (wayland && x11 != results.end()) {
                // Before Qt 6.8 the Wayland platform loads the graphics driver to learn whether
                // it may draw the title bar (docs/wayland.md): a cost of that Qt's, known and
                // accepted, not the program's.
                const bool knownCost = QLibraryInfo::version() < QVersionNumber(6, 8);
                const double rssX11 = Median(x11->program.rssMib);
                Row("  peak resident set, vs X11", p.name, rss, rssX11, "+%.2f", rss - rssX11,
                    "<= +1", rss - rssX11 <= 1, knownCost ? "KNOWN: Qt's" : "MISSED");
            }
            Row("tick period, median (ms)", p.name, median, Median(p.floor.tickMedianMs), "%.2f",
                median, "50.0 .. 50.5", median >= 50.0 && median <= 50.5);
            // The medians differ from run to run with how the ball's timer and the walls'
            // happen to fall against each other.
            std::printf("%-38s %-10s %s\n", "  each run's median, program (ms)", p.name.c_str(),
                        Listed(p.program.tickMedianMs).c_str());
            Row("tick period, 99th pct (ms)", p.name, p99, Median(p.floor.tickP99Ms), "%.2f", p99,
                "<= 53", p99 <= 53);
            Row("tick period, longest (ms)", p.name, Median(p.program.tickMaxMs),
                Median(p.floor.tickMaxMs), "%.2f", Median(p.program.tickMaxMs), "", true);
            Row("window repaints per ball move", p.name, Median(p.program.paintsPerMove),
                std::nan(""), "%.2f", Median(p.program.paintsPerMove), "", true);
            Row("processor idle (% of a core)", p.name, idle, Median(p.floor.idlePct), "%.3f", idle,
                "<= 0.3", idle <= 0.3);
            Row("processor moving (% of a core)", p.name, moving, Median(p.floor.movingPct), "%.3f",
                moving, "<= 1.0", moving <= 1.0);
            // At rest the four walls' timers fall due together: one wake-up serves them all.
            const double idleWakeups = Median(p.program.idleWakeups);
            Row("main thread wake-ups idle (/s)", p.name, idleWakeups, Median(p.floor.idleWakeups),
                "%.1f", idleWakeups, "<= 21", idleWakeups <= 21);
            Row("main thread wake-ups moving (/s)", p.name, Median(p.program.movingWakeups),
                Median(p.floor.movingWakeups), "%.1f", Median(p.program.movingWakeups), "", true);
        }
        // For information: what users feel is the processor load and the wake-ups above.
        Row("ball tick + 4 wall checks (ns)", "offscreen", tick.ownNs, std::nan(""), "%.0f",
            tick.ownNs, "", true);
        Row("  the same on a shown window (ns)", "offscreen", tick.shownNs, std::nan(""), "%.0f",
            tick.shownNs, "", true);

        const Platform &headless = results.front();
        std::printf("\nbench: startup_ratio=%.3f rss_over_floor_mib=%.2f tick_median_ms=%.2f "
                    "tick_p99_ms=%.2f idle_cpu_pct=%.3f moving_cpu_pct=%.3f tick_ns=%.0f\n",
                    Median(headless.program.startupMs) / Median(headless.floor.startupMs),
                    Median(headless.program.rssMib) - Median(headless.floor.rssMib),
                    Median(headless.program.tickMedianMs), Median(headless.program.tickP99Ms),
                    Median(headless.program.idlePct), Median(headless.program.movingPct),
                    tick.ownNs);
        return 0;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "\nbench: %s\n", e.what());
        return 1;
    }
}
