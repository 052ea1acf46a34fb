#include "tests/support/timer_expiries.h"

#include "platform/form.h"
#include "platform/image.h"
#include "sim/ball.h"
#include "sim/wall.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

class Ball : public ::testing::Test
{
protected:
    Ball()
    {
        Modello.LoadPicture(QStringLiteral(":/ball.bmp"));
        palla = std::make_unique<TPalla>(form, Modello);
    }

    // Launches the ball as the control panel does.
    void Launch(std::int32_t speed, std::int32_t angle, std::int32_t damping = 0)
    {
        palla->GetVettore().SetIntensita(speed);
        palla->GetVettore().SetAngolo(angle);
        palla->SetSmorzamento(damping);
        palla->Avvia();
    }
    QPoint Position() const { return {Image().Left(), Image().Top()}; }
    const TImage &Image() const { return palla->GetImmagine(); }
    std::int32_t Speed() const { return palla->GetVettore().GetIntensita(); }
    std::int32_t Angle() const { return palla->GetVettore().GetAngolo(); }

    TForm form;
    TImage Modello{&form};
    std::unique_ptr<TPalla> palla;
};

TEST_F(Ball, StartsStillAtTenTenWithACopyOfTheTemplatesPicture)
{
    EXPECT_EQ(Image().geometry(), QRect(10, 10, 15, 15));
    EXPECT_EQ(Image().parentWidget(), &form);
    EXPECT_FALSE(Image().isHidden());
    EXPECT_EQ(Speed(), 0);
    EXPECT_EQ(Angle(), 0);
    EXPECT_EQ(palla->GetSmorzamento(), 0);
    EXPECT_FALSE(palla->InMoto());
    EXPECT_EQ(form.Color(), clWhite);
    EXPECT_EQ(Image().Picture().toImage().convertToFormat(QImage::Format_RGB32),
              Modello.Picture().toImage().convertToFormat(QImage::Format_RGB32));
    EXPECT_NE(Image().Picture().cacheKey(), Modello.Picture().cacheKey());
}

struct Step
{
    std::int32_t speed, angle;
    QPoint step;
};

void PrintTo(const Step &s, std::ostream *out)
{
    *out << "speed " << s.speed << " at " << s.angle;
}

class FirstStep : public Ball, public ::testing::WithParamInterface<Step>
{};

TEST_P(FirstStep, IsTakenInsideTheLaunchItself)
{
    Launch(GetParam().speed, GetParam().angle);
    EXPECT_EQ(Position(), QPoint(10, 10) + GetParam().step);
    EXPECT_TRUE(palla->InMoto());
}

INSTANTIATE_TEST_SUITE_P(Directions, FirstStep,
                         ::testing::Values(Step{150, 0, {8, 0}}, Step{150, 90, {0, 8}},
                                           Step{150, 180, {-8, 0}}, Step{150, 270, {0, -8}},
                                           Step{150, 45, {5, 5}}, Step{150, 135, {-5, 5}},
                                           Step{150, 225, {-5, -5}}, Step{150, 315, {5, -5}},
                                           Step{150, 20, {7, 3}}, Step{150, 380, {7, 3}},
                                           Step{150, -340, {7, 3}}, Step{10, 0, {1, 0}},
                                           Step{9, 0, {0, 0}}, Step{1, 0, {0, 0}}));

// Steps whose exact value is a half: worked in double (53-bit) arithmetic the sine or cosine
// falls a few units short and one axis rounds down, as shown after each case.
INSTANTIATE_TEST_SUITE_P(ExactHalvesInExtendedPrecision, FirstStep,
                         ::testing::Values(Step{100, 30, {4, 3}},     // (4, 2)
                                           Step{20, 150, {-1, 1}},    // (-1, 0)
                                           Step{60, 120, {-2, 3}},    // (-1, 3)
                                           Step{340, 240, {-8, -15}}, // (-9, -15)
                                           Step{380, 240, {-9, -16}}, // (-10, -16)
                                           Step{100, 390, {4, 3}},    // (4, 2)
                                           Step{60, -690, {3, 2}}));  // (3, 1)

// The field's edges at 0, 300 and 200 count as reached; one pixel short of them does not.
struct Edge
{
    QPoint from;
    std::int32_t angle;
    std::int32_t angleAfter;
};

void PrintTo(const Edge &e, std::ostream *out)
{
    *out << "from " << e.from.x() << "," << e.from.y() << " at " << e.angle;
}

class FieldEdge : public Ball, public ::testing::WithParamInterface<Edge>
{};

TEST_P(FieldEdge, TurnsTheBallWhenItsStepReachesTheEdgeAndStillTakesIt)
{
    const Edge &e = GetParam();
    palla->Sposta(e.from.x() - 10, e.from.y() - 10);
    Launch(150, e.angle);
    EXPECT_EQ(Angle(), e.angleAfter);
    const QPoint step = e.angle == 0     ? QPoint(8, 0)
                        : e.angle == 90  ? QPoint(0, 8)
                        : e.angle == 180 ? QPoint(-8, 0)
                                         : QPoint(0, -8);
    EXPECT_EQ(Position(), e.from + step);
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, FieldEdge,
    ::testing::Values(Edge{{292, 50}, 0, 540}, Edge{{291, 50}, 0, 0},    // to x 300, 299
                      Edge{{8, 50}, 180, 360}, Edge{{9, 50}, 180, 180},  // to x 0, 1
                      Edge{{50, 192}, 90, 270}, Edge{{50, 191}, 90, 90}, // to y 200, 199
                      Edge{{50, 8}, 270, 90}, Edge{{50, 9}, 270, 270})); // to y 0, 1

TEST_F(Ball, WithNoSpeedStopsOnItsFirstTickWithoutMovingAndItsTimerNeverFires)
{
    for (const std::int32_t speed : {0, -1, -150}) {
        Launch(speed, 0, 20);
        EXPECT_FALSE(palla->InMoto());
        EXPECT_EQ(Position(), QPoint(10, 10));
        EXPECT_EQ(Speed(), speed - 1);
    }
    QTest::qWait(200);
    EXPECT_EQ(Speed(), -151); // no tick came: damping would have taken more
}

TEST_F(Ball, SlowsByItsDampingAndStopsWithoutMovingOnTheTickItsSpeedRunsOut)
{
    Launch(150, 90, 20); // down: 1 speed lost per tick, 20 per second
    EXPECT_EQ(Speed(), 149);
    std::vector<QPoint> positions{Position()};
    while (palla->InMoto()) {
        palla->Muovi(nullptr);
        positions.push_back(Position());
    }
    // Launched at 150, it stops on the 150th tick, where the speed reaches 0.
    ASSERT_EQ(positions.size(), 150u);
    EXPECT_EQ(Speed(), 0);
    EXPECT_EQ(positions[148], positions[149]);
    // Below a speed of 10 a step rounds to no pixels.
    for (std::size_t tick = 141; tick < positions.size(); ++tick)
        EXPECT_EQ(positions[tick], positions[140]) << tick;
    EXPECT_NE(positions[140], positions[139]);

    // Stopped, further ticks still take speed and move nothing.
    palla->Muovi(nullptr);
    EXPECT_EQ(Speed(), -1);
    EXPECT_EQ(Position(), positions.back());
}

TEST_F(Ball, BouncesOffTheRightEdgeOnlyAfterPassingIt)
{
    palla->Sposta(280, 0);
    Launch(150, 0);
    EXPECT_EQ(Position().x(), 298);
    palla->Muovi(nullptr);
    EXPECT_EQ(Position().x(), 306);
    EXPECT_EQ(Angle(), 540);
    palla->Muovi(nullptr);
    EXPECT_EQ(Position().x(), 298);
    EXPECT_EQ(Angle(), 540);
}

TEST_F(Ball, AtTheTopEdgeBouncesVerticallyOnEveryTickWithoutChangingItsCourse)
{
    palla->Sposta(0, -10);
    Launch(150, 0);
    std::vector<std::int32_t> angles{Angle()};
    for (int tick = 0; tick < 3; ++tick) {
        palla->Muovi(nullptr);
        angles.push_back(Angle());
    }
    EXPECT_EQ(angles, (std::vector<std::int32_t>{360, 0, 360, 0}));
    EXPECT_EQ(Position(), QPoint(42, 0));
}

TEST_F(Ball, BouncingOffTwoEdgesAtOnceTurnsItRoundWithoutNormalisingTheAngle)
{
    palla->Sposta(-10, -10); // at the corner (0, 0)
    Launch(150, 225);
    EXPECT_EQ(Angle(), 540 - (360 - 225));
    EXPECT_EQ(Position(), QPoint(-5, -5));
    palla->Muovi(nullptr);
    EXPECT_EQ(Position(), QPoint(0, 0));
}

TEST_F(Ball, LaunchedAgainKeepsOneTimerTickingEvery50ms)
{
    Launch(1000, 90, 20); // one speed point lost per tick counts the ticks
    Launch(1000, 90, 20);
    QTest::qWait(500);
    const std::int32_t ticks = 999 - Speed();
    EXPECT_GE(ticks, 3);
    EXPECT_LE(ticks, 14); // two timers would tick about 20 times
}

TEST_F(Ball, WhenStoppedKeepsTickingOnItsArmedTimer)
{
    Launch(40, 90, 400); // 20 speed lost per tick: moving after the first, stopped at the second
    EXPECT_TRUE(palla->InMoto());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Speed() <= -40; }, 5000));
    EXPECT_FALSE(palla->InMoto());
    EXPECT_EQ(Position(), QPoint(10, 12));
}

TEST_F(Ball, TornDownTurnsTheWindowBlueLeavesItAndTicksNoMore)
{
    Launch(150, 0);
    const TImage *image = &Image();
    TPalla::Destroy(std::move(palla), form);
    EXPECT_EQ(form.Color(), clBlue);
    EXPECT_FALSE(form.findChildren<TImage *>().contains(image));
    const TimerExpiries after(TimerExpiries::Swallow);
    QTest::qWait(120);
    EXPECT_EQ(after.count(), 0);
}

// The window owns the pictures on it: a ball or a wall that outlives its window must not
// delete its picture a second time.
TEST(ABallAndAWallThatOutliveTheirWindow, GoWithoutDeletingTheirPicturesAgain)
{
    auto form = std::make_unique<TForm>();
    auto *modello = new TImage(form.get());
    modello->LoadPicture(QStringLiteral(":/ball.bmp"));
    auto palla = std::make_unique<TPalla>(*form, *modello);
    auto muro = std::make_unique<TMuro>(*form, palla, *modello, QStringLiteral("Left"));
    const QPointer<const TImage> ball = &palla->GetImmagine();
    const QPointer<const TImage> wall = &muro->GetImmagine();
    form.reset();
    EXPECT_TRUE(ball.isNull());
    EXPECT_TRUE(wall.isNull());
    muro.reset();
    palla.reset(); // a second delete would end the test program here
}

} // namespace
