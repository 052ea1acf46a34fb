#include "tests/support/laid_out_field.h"
#include "tests/support/timer_expiries.h"

#include "platform/form.h"
#include "platform/image.h"
#include "sim/ball.h"
#include "sim/wall.h"
#include "ui/main_window.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <array>

namespace {

// The field with the box of walls as the window lays it out, driven by hand.
class Box : public ::testing::Test, protected LaidOutField
{
protected:
    Box() { palla = std::make_unique<TPalla>(form, *Modello); }

    // One wall as the window makes it, not started.
    std::unique_ptr<TMuro> Wall(int index, const QString &side)
    {
        return std::make_unique<TMuro>(form, palla, *templates.at(index), side);
    }
    void PlaceBall(int left, int top)
    {
        palla->Sposta(left - palla->GetImmagine().Left(), top - palla->GetImmagine().Top());
    }
    std::int32_t Angle() const { return palla->GetVettore().GetAngolo(); }

    std::unique_ptr<TPalla> palla;
};

TEST_F(Box, AWallIsABlackCopyOfItsTemplateOverItAndTheWindowTakesItsRunTimeColour)
{
    const auto wall = Wall(2, QStringLiteral("Top"));
    EXPECT_EQ(form.Color(), clInactiveBorder);
    EXPECT_EQ(wall->GetImmagine().geometry(), QRect(154, 88, 71, 17));
    EXPECT_TRUE(wall->GetImmagine().Stretch());
    EXPECT_FALSE(wall->GetImmagine().isHidden());
    EXPECT_EQ(templates[2]->geometry(), QRect(154, 88, 71, 17));
    EXPECT_FALSE(templates[2]->isHidden());
    EXPECT_EQ(wall->GetImmagine().Picture().toImage().pixelColor(0, 0), Qt::black);
}

struct Contact
{
    int wall;
    const char *side;
    QPoint ball; // the ball's top-left corner; it is 15 x 15
    bool touched;
};

void PrintTo(const Contact &c, std::ostream *out)
{
    *out << c.side << " wall, ball at " << c.ball.x() << "," << c.ball.y();
}

class WallContact : public Box, public ::testing::WithParamInterface<Contact>
{};

TEST_P(WallContact, MirrorsTheAngleOnlyWhenTheBallTouchesItsSide)
{
    const Contact &c = GetParam();
    const auto wall = Wall(c.wall, QString::fromLatin1(c.side));
    PlaceBall(c.ball.x(), c.ball.y());
    palla->GetVettore().SetAngolo(30);
    wall->Controlla(nullptr);
    const bool vertical = c.wall >= 2;
    EXPECT_EQ(Angle(), !c.touched ? 30 : vertical ? 330 : 150);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, WallContact,
    ::testing::Values(
        // "Right" at x 217..233: the ball's left edge must lie within it
        Contact{0, "Right", {216, 100}, false}, Contact{0, "Right", {217, 100}, true},
        Contact{0, "Right", {233, 100}, true}, Contact{0, "Right", {234, 100}, false},
        Contact{0, "Right", {220, 80}, false}, Contact{0, "Right", {220, 81}, true},
        Contact{0, "Right", {220, 152}, true}, Contact{0, "Right", {220, 153}, false},
        // "Left" at x 146..161: the ball's right edge (left + 15) must lie within it
        Contact{1, "Left", {130, 100}, false}, Contact{1, "Left", {131, 100}, true},
        Contact{1, "Left", {146, 100}, true}, Contact{1, "Left", {147, 100}, false},
        Contact{1, "Left", {140, 80}, false}, Contact{1, "Left", {140, 81}, true},
        Contact{1, "Left", {140, 152}, true}, Contact{1, "Left", {140, 153}, false},
        // "Top" at y 88..105: any overlap of the two rectangles
        Contact{2, "Top", {160, 72}, false}, Contact{2, "Top", {160, 73}, true},
        Contact{2, "Top", {160, 105}, true}, Contact{2, "Top", {160, 106}, false},
        Contact{2, "Top", {138, 90}, false}, Contact{2, "Top", {139, 90}, true},
        Contact{2, "Top", {225, 90}, true}, Contact{2, "Top", {226, 90}, false},
        // "Bottom" at y 143..161: the ball's top edge must lie within it
        Contact{3, "Bottom", {160, 142}, false}, Contact{3, "Bottom", {160, 143}, true},
        Contact{3, "Bottom", {160, 161}, true}, Contact{3, "Bottom", {160, 162}, false},
        Contact{3, "Bottom", {138, 150}, false}, Contact{3, "Bottom", {139, 150}, true},
        Contact{3, "Bottom", {225, 150}, true}, Contact{3, "Bottom", {226, 150}, false},
        // a side that is none of the four
        Contact{0, "right", {220, 100}, false}, Contact{2, "Middle", {160, 90}, false}));

TEST_F(Box, ABallStillInAWallsZoneHasItsAngleRestoredByTheNextCheck)
{
    const auto wall = Wall(1, QStringLiteral("Left"));
    PlaceBall(140, 100);
    palla->GetVettore().SetAngolo(20);
    wall->Controlla(nullptr);
    EXPECT_EQ(Angle(), 160);
    wall->Controlla(nullptr);
    EXPECT_EQ(Angle(), 20);
}

TEST_F(Box, WithTicksAndChecksAlternatingTheTopWallTurnsTheBallBackAbove)
{
    std::array walls{Wall(0, QStringLiteral("Right")), Wall(1, QStringLiteral("Left")),
                     Wall(2, QStringLiteral("Top")), Wall(3, QStringLiteral("Bottom"))};
    palla->GetVettore().SetIntensita(150);
    palla->GetVettore().SetAngolo(20);
    palla->Avvia();
    while (Angle() == 20) {
        ASSERT_LT(palla->GetImmagine().Top(), 88) << "the ball entered the box";
        for (auto &wall : walls)
            wall->Controlla(nullptr);
        if (Angle() == 20)
            palla->Muovi(nullptr);
    }
    EXPECT_EQ(palla->GetImmagine().pos(), QPoint(157, 73));
    EXPECT_EQ(Angle(), 340);
    for (int tick = 0; tick < 10; ++tick) {
        palla->Muovi(nullptr);
        for (auto &wall : walls)
            wall->Controlla(nullptr);
    }
    EXPECT_EQ(Angle(), 340);
    EXPECT_EQ(palla->GetImmagine().pos(), QPoint(227, 43));
}

struct Checking
{
    const char *side;
    bool active;
    std::int32_t angleAfterFirst; // the ball's 30 after the check made at once
    bool rearms;
};

void PrintTo(const Checking &c, std::ostream *out)
{
    *out << c.side << (c.active ? ", active" : ", inactive");
}

class WallStarted : public Box, public ::testing::WithParamInterface<Checking>
{};

// The only trace a check leaves when no side matches is its timer running on.
TEST_P(WallStarted, ChecksAgainEvery50msWhileActiveWhateverItsSide)
{
    const Checking &c = GetParam();
    const auto wall = Wall(0, QString::fromLatin1(c.side));
    PlaceBall(220, 100); // in the zone of the "Right" wall
    palla->GetVettore().SetAngolo(30);
    const TimerExpiries checks;
    wall->Avvia(c.active);
    EXPECT_EQ(Angle(), c.angleAfterFirst);
    // However slow the machine, an active wall goes on checking; an inactive one never does.
    if (c.rearms) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return checks.count() >= 3; }, 30000));
    } else {
        QTest::qWait(300);
        EXPECT_EQ(checks.count(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Sides, WallStarted,
                         ::testing::Values(Checking{"Right", true, 150, true},
                                           Checking{"Middle", true, 30, true},
                                           Checking{"Right", false, 150, false}));

// On the real window, each wall checks every 50 ms: a ball resting in a wall's zone
// has its angle flipped at every check.
struct Zone
{
    const char *side;
    QPoint ball;
};

void PrintTo(const Zone &z, std::ostream *out)
{
    *out << z.side;
}

class WallOnTheWindow : public ::testing::TestWithParam<Zone>
{};

TEST_P(WallOnTheWindow, ChecksTheBallEvery50ms)
{
    TForm1 window;
    TPalla &palla = *window.GetPalla();
    palla.Sposta(GetParam().ball.x() - 10, GetParam().ball.y() - 10);
    palla.GetVettore().SetAngolo(30);
    int flips = 0;
    std::int32_t last = 30;
    QElapsedTimer clock;
    clock.start();
    // A busy machine may hold a check back, never bring it forward: four flips take at least
    // the three intervals between them, and come however long the machine takes.
    while (flips < 4 && clock.elapsed() < 30000) {
        QTest::qWait(5);
        if (palla.GetVettore().GetAngolo() != last) {
            last = palla.GetVettore().GetAngolo();
            ++flips;
        }
    }
    EXPECT_EQ(flips, 4) << GetParam().side;
    EXPECT_GE(clock.elapsed(), 3 * 50) << GetParam().side;
}

INSTANTIATE_TEST_SUITE_P(Walls, WallOnTheWindow,
                         ::testing::Values(Zone{"Right", {225, 120}}, Zone{"Left", {140, 120}},
                                           Zone{"Top", {180, 80}}, Zone{"Bottom", {180, 150}}));

} // namespace
