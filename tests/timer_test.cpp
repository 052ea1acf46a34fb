#include "tests/support/message_box_catcher.h"
#include "tests/support/raised_error.h"
#include "tests/support/timer_expiries.h"

#include "platform/timer.h"

#include "platform/exceptions.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

// These run on the real event loop: timing is the behaviour here. They also run under
// emulation (qemu-user) on a busy machine, where any wait may overrun by far, so each check
// holds however late the loop comes round: a tick is measured against the moment its
// countdown started, and waits for what must happen end as soon as it has happened.
namespace {

// How long to wait for what must happen; only a failing test waits this long.
constexpr int Patience = 30000; // ms

struct Ticks
{
    std::vector<qint64> at; // milliseconds since the clock started
    std::vector<QObject *> senders;
    QElapsedTimer clock;

    Ticks() { clock.start(); }
    TNotifyEvent Counter()
    {
        return [this](QObject *sender) {
            at.push_back(clock.elapsed());
            senders.push_back(sender);
        };
    }
};

TEST(Timer, StartsWithASecondIntervalAndDoesNotFireWithoutAHandler)
{
    MessageBoxCatcher boxes;
    TimerExpiries expiries;
    TTimer timer;
    EXPECT_EQ(timer.Interval(), 1000u);
    timer.SetInterval(10);
    QTest::qWait(100);
    EXPECT_EQ(expiries.count(), 0);
    EXPECT_TRUE(boxes.seen().empty()); // an empty handler called would raise
}

TEST(Timer, FiresEveryIntervalWithItselfAsSenderOnceItHasAHandler)
{
    Ticks ticks;
    TTimer timer;
    timer.SetInterval(50);
    timer.SetOnTimer(ticks.Counter());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.at.size() >= 5; }, Patience));
    // A precise timer never fires early, nor catches up on late ticks in a burst: the n-th
    // tick comes n intervals after the start at the soonest.
    for (std::size_t n = 1; n <= ticks.at.size(); ++n)
        EXPECT_GE(ticks.at[n - 1], static_cast<qint64>(50 * n)) << "tick " << n;
    for (QObject *sender : ticks.senders)
        EXPECT_EQ(sender, &timer);
}

// Restarts every 20 ms for longer than the interval, and records for each tick how long
// after the latest restart it came. A countdown that was not restarted fires 300 ms after the
// first restart, a few ms after the latest one; a loop that comes round late may let a tick
// through, but never early.
struct Restarts
{
    std::vector<qint64> sinceRestart; // ms from the latest restart to each tick
    QElapsedTimer clock;
    qint64 restartedAt = 0;

    TNotifyEvent Counter()
    {
        return [this](QObject *) {
            sinceRestart.push_back(clock.elapsed() - restartedAt);
        };
    }
    void RepeatFor(qint64 ms, const std::function<void()> &restart)
    {
        clock.start();
        while (clock.elapsed() < ms) {
            restartedAt = clock.elapsed();
            restart();
            QTest::qWait(20);
        }
    }
};

TEST(Timer, AssigningTheHandlerRestartsTheCountdown)
{
    Restarts restarts;
    TTimer timer;
    timer.SetInterval(300);
    restarts.RepeatFor(600, [&] { timer.SetOnTimer(restarts.Counter()); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return !restarts.sinceRestart.empty(); }, Patience));
    for (qint64 since : restarts.sinceRestart)
        EXPECT_GE(since, 300);
}

// A running 150 ms countdown, set to 300 ms again and again: it ticks, and not before 300 ms
// from the latest setting. A countdown that was not restarted, or kept its old interval, would
// tick 150 ms on.
TEST(Timer, SettingTheIntervalRestartsTheCountdownAndZeroStopsIt)
{
    Restarts restarts;
    TTimer timer;
    timer.SetInterval(150);
    timer.SetOnTimer(restarts.Counter());
    restarts.RepeatFor(600, [&] { timer.SetInterval(300); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !restarts.sinceRestart.empty(); }, Patience));
    for (qint64 since : restarts.sinceRestart)
        EXPECT_GE(since, 300);
    const std::size_t before = restarts.sinceRestart.size();
    timer.SetInterval(0);
    QTest::qWait(400);
    EXPECT_EQ(restarts.sinceRestart.size(), before);
}

// Qt complains on the console of any timer it is asked to stop that is not counting down: a
// timer started, restarted and stopped in every order leaves the console quiet.
TEST(RestartingATimer, LeavesTheConsoleQuiet)
{
    static QStringList messages;
    messages.clear();
    const QtMessageHandler previous
        = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &message) {
              messages.append(message);
          });
    {
        TTimer timer;
        timer.SetInterval(50); // no handler yet: nothing counts down
        timer.SetOnTimer([](QObject *) {});
        timer.SetInterval(60);
        timer.SetInterval(0);
        timer.SetInterval(0);
        timer.SetOnTimer([](QObject *) {});
        timer.SetInterval(50);
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
}

TEST(Timer, KeepsTickingAfterItsHandlerRaisesAnError)
{
    MessageBoxCatcher boxes;
    int calls = 0;
    TTimer timer;
    timer.SetInterval(50);
    timer.SetOnTimer([&](QObject *) {
        ++calls;
        throw std::runtime_error("tick failed");
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls >= 3; }, Patience));
    ASSERT_FALSE(boxes.seen().empty());
    EXPECT_EQ(boxes.seen().front().text, QStringLiteral("tick failed."));
}

class ATimerWhoseHandlerRaises : public ::testing::TestWithParam<Raised>
{};

// Every tick raises, also while the box of an earlier tick is still open; the event loop
// that runs the timer must see none of it and end only when told to.
TEST_P(ATimerWhoseHandlerRaises, ShowsEveryErrorAndKeepsTickingWithoutTheEventLoopSeeingIt)
{
    MessageBoxCatcher boxes;
    int calls = 0;
    TTimer timer;
    timer.SetInterval(20);
    timer.SetOnTimer([&](QObject *) {
        ++calls;
        GetParam().raise();
    });
    QEventLoop loop;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (calls >= 5)
            loop.exit(0);
    });
    watch.start(10);
    QTimer::singleShot(Patience, &loop, [&] { loop.exit(1); });
    EXPECT_EQ(loop.exec(), 0);
    timer.SetInterval(0);

    ASSERT_EQ(boxes.seen().size(), static_cast<std::size_t>(calls));
    for (const MessageBoxCatcher::Seen &box : boxes.seen())
        EXPECT_EQ(box.text, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, ATimerWhoseHandlerRaises,
    ::testing::Values(
        Raised{[] { throw EConvertError(QStringLiteral("'abc' is not a valid integer value")); },
               QStringLiteral("'abc' is not a valid integer value.")},
        Raised{[] { throw std::logic_error("standard error"); }, QStringLiteral("standard error.")},
        Raised{[] { throw 42; }, QStringLiteral("Unknown error.")}));

} // namespace
