#include "message_box_catcher.h"

#include "platform/timer.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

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
    TTimer timer;
    EXPECT_EQ(timer.Interval(), 1000u);
    timer.SetInterval(10);
    QTest::qWait(100);
    SUCCEED(); // nothing to call: no handler, no crash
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

} // namespace
