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

// These run on the real event loop: timing is the behaviour here, so the bounds are wide.
namespace {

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
    QTest::qWait(520);
    ASSERT_GE(ticks.at.size(), 4u);
    EXPECT_LE(ticks.at.size(), 11u);
    EXPECT_GE(ticks.at.front(), 50); // a precise timer never fires early
    for (QObject *sender : ticks.senders)
        EXPECT_EQ(sender, &timer);
}

TEST(Timer, AssigningTheHandlerRestartsTheCountdown)
{
    Ticks ticks;
    TTimer timer;
    timer.SetInterval(300);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 600) {
        timer.SetOnTimer(ticks.Counter());
        QTest::qWait(20);
    }
    EXPECT_TRUE(ticks.at.empty());
    QTest::qWait(450);
    EXPECT_FALSE(ticks.at.empty());
}

TEST(Timer, SettingTheIntervalRestartsTheCountdownAndZeroStopsIt)
{
    Ticks ticks;
    TTimer timer;
    timer.SetOnTimer(ticks.Counter());
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 600) {
        timer.SetInterval(300);
        QTest::qWait(20);
    }
    EXPECT_TRUE(ticks.at.empty());
    timer.SetInterval(0);
    QTest::qWait(400);
    EXPECT_TRUE(ticks.at.empty());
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
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls >= 3; }, 5000));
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
    QTimer::singleShot(10000, &loop, [&] { loop.exit(1); });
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
