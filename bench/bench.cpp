// The bench: runs the program and the floor (floor.cpp), each with the probe (probe.cpp) built
// in, alternately on each platform at hand, times the ball's tick in this process, and prints
// one table. Where Plasma's Qt integration is installed, the program's start-up is also read
// under it, on the desktops' platforms, against the floor with controls under it too. Each
// figure is the median over the runs and, in brackets, its quartiles: the middle half of the
// runs. A comparison with the floor is taken run by run, each run of the program against the
// floor's run beside it; its median is held to the target.
//   palla_bench [START-UP ROUNDS [FULL ROUNDS [REST MS [TICKS]]]]
#include "tests/support/headless.h"
#include "tests/support/laid_out_field.h"

#include "sim/ball.h"
#include "sim/wall.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>

#include <algorithm>
#include <array>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Word: the floor with one word on it; the last two under Plasma's integration, the floor with
// a caption, an edit box and a button.
enum Role { Program, Floor, Word, PlasmaProgram, PlasmaControls, Roles };
enum Compare { Ratio, Difference, Own };
const std::array<const char *, 3> Formats{"x%.3f", "%+.2f", "%.2f"}; // by Compare
using Figures = std::map<std::string, std::vector<double>>;          // of one role, run by run

// The targets. A result is the ratio or difference of each run and the run it is held
// against, or the run's own figure (the floor's beside it); its median must lie in
// [low, high].
struct Row
{
    const char *figure, *key;
    Role role, against;
    Compare compare;
    double low, high;
};
constexpr double Any = HUGE_VAL;
const Row Rows[] = {
    {"start-up to first paint (ms)", "startup_ms", Program, Floor, Ratio, 0, 1.10},
    {"  floor with a word vs floor", "startup_ms", Word, Floor, Ratio, 0, 1.10},
    {"  vs floor with a word", "startup_ms", Program, Word, Ratio, 0, Any},
    {"processor time to first paint (ms)", "paint_cpu_ms", Program, Floor, Ratio, 0, Any},
    {"  vs floor with a word", "paint_cpu_ms", Program, Word, Ratio, 0, Any},
    {"peak memory, resident (MiB)", "peak_mib", Program, Floor, Difference, -Any, 3},
    {"memory at first paint (MiB)", "paint_mib", Program, Floor, Difference, -Any, Any},
    {"  floor with a word vs floor", "paint_mib", Word, Floor, Difference, -Any, 3},
    {"  vs floor with a word", "paint_mib", Program, Word, Difference, -Any, Any},
    {"Plasma's integration: memory (MiB)", "paint_mib", PlasmaProgram, PlasmaControls, Difference,
     -Any, 3},
    {"  vs the program without it", "paint_mib", PlasmaProgram, Program, Difference, -Any, Any},
    {"tick period, median (ms)", "tick_median_ms", Program, Floor, Own, 50.0, 50.5},
    {"tick period, 99th percentile (ms)", "tick_p99_ms", Program, Floor, Own, 0, 53},
    {"processor at rest (% of a core)", "rest_cpu_pct", Program, Floor, Own, 0, 0.3},
    {"processor moving (% of a core)", "moving_cpu_pct", Program, Floor, Own, 0, 1.0},
    {"wake-ups at rest (/s)", "rest_wakeups", Program, Floor, Own, 0, 21},
    {"wake-ups moving (/s)", "moving_wakeups", Program, Floor, Own, 0, Any},
};

// Between the closest ranks, as spreadsheets do.
double Quantile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    const double at = q * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(at);
    const double next = values.at(std::min(below + 1, values.size() - 1));
    return values.at(below) + (at - static_cast<double>(below)) * (next - values.at(below));
}

std::string Spread(const std::vector<double> &values, const char *format)
{
    if (values.empty())
        return "-";
    std::string text;
    for (const double q : {0.5, 0.25, 0.75}) {
        std::array<char, 32> one{};
        std::snprintf(one.data(), one.size(), format, Quantile(values, q));
        text += (q == 0.5 ? "" : q == 0.25 ? " [" : " ") + std::string(one.data());
    }
    return text + "]";
}

bool UnderPlasma(Role role)
{
    return role == PlasmaProgram || role == PlasmaControls;
}

// Debian's plasma-integration for Qt 6, which a Plasma session has Qt load.
bool PlasmaInstalled()
{
    return QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath)
                             + QStringLiteral("/platformthemes/KDEPlasmaPlatformTheme6.so"));
}

// Runs the program or a floor to its end and turns what its probe wrote into figures. The
// probe writes whole numbers: anything else is an error, never a figure misread.
void Measure(Figures &figures, Role role, const QString &platform, int restMs, int ticks)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1"));
    environment.insert(QStringLiteral("PALLA_PROBE_REST_MS"), QString::number(restMs));
    environment.insert(QStringLiteral("PALLA_PROBE_TICKS"), QString::number(ticks));
    if (UnderPlasma(role)) { // what a Plasma 6 session sets, by which Qt picks the integration
        environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("KDE"));
        environment.insert(QStringLiteral("KDE_SESSION_VERSION"), QStringLiteral("6"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), QStringLiteral("kde"));
    }
    process.setProcessEnvironment(environment);
    const QString here = QCoreApplication::applicationDirPath();
    const auto spawned = std::chrono::steady_clock::now().time_since_epoch();
    const bool program = role == Program || role == PlasmaProgram;
    process.start(here + (program ? "/palla_probe" : "/palla_floor"),
                  role == Word             ? QStringList{QStringLiteral("word")}
                  : role == PlasmaControls ? QStringList{QStringLiteral("controls")}
                                           : QStringList{});
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        throw std::runtime_error(process.program().toStdString() + " failed on "
                                 + platform.toStdString() + ":\n"
                                 + process.readAllStandardError().toStdString());
    std::map<std::string, double> raw;
    for (const QByteArray &line : process.readAllStandardOutput().trimmed().split('\n')) {
        const QList<QByteArray> pair = line.split('=');
        bool whole = pair.size() == 2;
        raw[pair.front().toStdString()] = static_cast<double>(pair.back().toLongLong(&whole));
        if (!whole)
            throw std::runtime_error("not a figure: " + line.toStdString());
    }
    const auto per = [&](const std::string &from, const std::string &to, const char *what) {
        return (raw[to + what] - raw[from + what]) / (raw[to + "_ns"] - raw[from + "_ns"]);
    };
    if (restMs == 0) {
        figures["startup_ms"].push_back(
            (raw["paint_ns"] - std::chrono::duration<double, std::nano>(spawned).count()) / 1e6);
        figures["paint_cpu_ms"].push_back(raw["paint_cpu_us"] / 1e3);
        figures["paint_mib"].push_back(raw["paint_peak_kib"] / 1024);
        return;
    }
    figures["peak_mib"].push_back(raw["moved_peak_kib"] / 1024);
    figures["tick_median_ms"].push_back(raw["tick_median_ns"] / 1e6);
    figures["tick_p99_ms"].push_back(raw["tick_p99_ns"] / 1e6);
    figures["rest_cpu_pct"].push_back(1e5 * per("rest", "launch", "_cpu_us"));
    figures["moving_cpu_pct"].push_back(1e5 * per("launch", "moved", "_cpu_us"));
    figures["rest_wakeups"].push_back(1e9 * per("rest", "launch", "_wakeups"));
    figures["moving_wakeups"].push_back(1e9 * per("launch", "moved", "_wakeups"));
}

void Print(const Row &row, const std::vector<double> &mine, const std::vector<double> &theirs)
{
    std::vector<double> results = mine;
    if (row.compare != Own) {
        results.resize(std::min(mine.size(), theirs.size()));
        for (std::size_t i = 0; i < results.size(); ++i)
            results[i] = row.compare == Ratio ? mine[i] / theirs[i] : mine[i] - theirs[i];
    }
    const std::array<const char *, 3> signs{"x", "+", ""};
    std::array<char, 32> target{};
    if (row.low > 0)
        std::snprintf(target.data(), target.size(), "%.1f .. %.1f", row.low, row.high);
    else if (row.high < Any)
        std::snprintf(target.data(), target.size(), "<= %s%g", signs.at(row.compare), row.high);
    const double median = results.empty() ? NAN : Quantile(results, 0.5);
    const bool met = median >= row.low && median <= row.high;
    std::printf("%-34s %-22s %-22s %-24s %-12s %s\n", row.figure, Spread(mine, "%.2f").c_str(),
                Spread(theirs, "%.2f").c_str(), Spread(results, Formats.at(row.compare)).c_str(),
                target.data(),
                row.high == Any ? ""
                : met           ? "ok"
                                : "MISSED");
}

// The ball's tick and the four walls' checks, as the event loop runs them every 50 ms while
// the ball moves, launched as "Imposta" launches it by default (speed 150, angle 20), so that
// it moves on both axes and meets the walls; on the field as the window lays it out, not
// shown, so that only the tick's own work is timed. Nanoseconds a tick, batch by batch.
std::vector<double> TickNs()
{
    LaidOutField field;
    auto palla = std::make_unique<TPalla>(field.form, *field.Modello);
    std::vector<std::unique_ptr<TMuro>> muri;
    for (std::size_t i = 0; i < field.templates.size(); ++i) {
        muri.push_back(std::make_unique<TMuro>(field.form, palla, *field.templates.at(i),
                                               QString::fromLatin1(LaidOutField::Sides.at(i))));
        muri.back()->Avvia(true);
    }
    palla->GetVettore().SetIntensita(150);
    palla->GetVettore().SetAngolo(20);
    palla->Avvia();
    std::vector<double> perTick;
    for (int batch = 0; batch < 21; ++batch) {
        QElapsedTimer timer;
        timer.start();
        for (int tick = 0; tick < 1000; ++tick) {
            palla->Muovi(nullptr);
            for (const auto &muro : muri)
                muro->Controlla(nullptr);
        }
        perTick.push_back(static_cast<double>(timer.nsecsElapsed()) / 1000);
    }
    return perTick;
}

} // namespace

int main(int argc, char *argv[])
{
    UseHeadlessScreen();
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C"); // for printf's figures, as Qt's documentation advises
    const auto setting = [&](int i, int otherwise) {
        return i < argc ? std::atoi(argv[i]) : otherwise;
    };
    const int rounds = setting(1, 40), fullRounds = setting(2, 3), restMs = setting(3, 10000),
              ticks = setting(4, 400);
    // On each display at hand too; one without Qt's platform for it fails the bench.
    QStringList platforms{QStringLiteral("offscreen")};
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        platforms << QStringLiteral("xcb");
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        platforms << QStringLiteral("wayland");
    const bool plasma = PlasmaInstalled();
    std::array<double, 3> load{};
    getloadavg(load.data(), 3);
    std::printf("palla against a bare window of its size, the floor; Qt %s; load average %.2f %.2f "
                "%.2f\n%d start-ups and %d runs (%d ms at rest, then %d ticks) of each, in turn\n",
                qVersion(), load[0], load[1], load[2], rounds, fullRounds, restMs, ticks);
    try {
        for (const QString &platform : platforms) {
            // Plasma's integration is a desktop's, on X11 or Wayland; its roles come last.
            const char *noPlasma = nullptr;
            if (platform == QStringLiteral("offscreen"))
                noPlasma = "not a desktop's platform";
            else if (!plasma)
                noPlasma = "plasma-integration is not installed";
            const int measured = noPlasma ? PlasmaProgram : Roles;
            std::array<Figures, Roles> figures;
            Figures discarded;
            // A round more than counted, to warm the caches; each in another order, so that
            // what the machine does meanwhile falls on all alike.
            for (int round = -1; round < rounds; ++round)
                for (int i = 0; i < measured; ++i) {
                    const auto role = static_cast<Role>((round + measured + i) % measured);
                    Measure(round < 0 ? discarded : figures.at(role), role, platform, 0, 0);
                }
            for (int round = 0; round < fullRounds; ++round)
                for (const Role role : {round % 2 ? Floor : Program, round % 2 ? Program : Floor})
                    Measure(figures.at(role), role, platform, restMs, ticks);
            std::printf("\n%-34s %-22s %-22s %-24s %s\n", qPrintable(platform), "measured",
                        "held against", "result", "target");
            for (const Row &row : Rows)
                if (noPlasma && (UnderPlasma(row.role) || UnderPlasma(row.against)))
                    std::printf("%-34s skipped: %s\n", row.figure, noPlasma);
                else
                    Print(row, figures.at(row.role)[row.key], figures.at(row.against)[row.key]);
        }
        std::printf("\nthe ball's tick with the four walls' checks (ns): %s\n",
                    Spread(TickNs(), "%.0f").c_str());
        return 0;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench: %s\n", e.what());
        return 1;
    }
}
