#include "tests/support/laid_out_field.h"

#include "platform/form.h"
#include "platform/image.h"
#include "sim/ball.h"
#include "sim/wall.h"
#include "sim/wrapping.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <sstream>

// Every speed, angle and damping from the ends of the 32-bit range and the values that
// matter in between, run for 10,000 ticks with the box of walls checking after each tick.
// Whatever the values, the outcome must follow the wrapping rules of the motion.
namespace {

constexpr std::array<std::int32_t, 8> Values{-2147483647 - 1, -1, 0, 1, 9, 10, 150, 2147483647};
constexpr int Ticks = 10000;

// The speed the damping takes each 50 ms tick: damping / 20, halves away from zero.
std::int32_t Decrement(std::int32_t damping)
{
    const std::int64_t thousandths = std::int64_t{damping} * 50;
    const std::int64_t whole = (std::abs(thousandths) + 500) / 1000;
    return static_cast<std::int32_t>(thousandths < 0 ? -whole : whole);
}

struct State
{
    std::int32_t speed, angle, left, top;
    bool moving;
};

class ExtremeValues : public ::testing::TestWithParam<std::int32_t>, protected LaidOutField
{
protected:
    ExtremeValues()
    {
        for (std::size_t i = 0; i < walls.size(); ++i)
            walls.at(i) = std::make_unique<TMuro>(form, palla, *templates.at(i),
                                                  QString::fromLatin1(Sides.at(i)));
    }

    State Now() const
    {
        const TImage &image = palla->GetImmagine();
        return {palla->GetVettore().GetIntensita(), palla->GetVettore().GetAngolo(), image.Left(),
                image.Top(), palla->InMoto()};
    }

    // What a tick may do: take the damping off the speed, stop the ball for good once the
    // speed is spent, move a moving ball by its speed times 50 ms, and mirror the angle at
    // the field's edges.
    static std::string TickBreaks(const State &before, const State &after, std::int32_t damping)
    {
        std::ostringstream why;
        if (after.speed != WrappingSub(before.speed, Decrement(damping)))
            why << "speed " << before.speed << " became " << after.speed;
        if (after.moving != (before.moving && after.speed > 0))
            why << "moving became " << after.moving << " at speed " << after.speed;
        const std::set<std::int32_t> mirrored{before.angle, WrappingSub(360, before.angle),
                                              WrappingSub(540, before.angle),
                                              WrappingAdd(180, before.angle)};
        if (!mirrored.contains(after.angle))
            why << "angle " << before.angle << " became " << after.angle;
        const long double dx = WrappingSub(after.left, before.left);
        const long double dy = WrappingSub(after.top, before.top);
        const long double length = std::hypot(dx, dy);
        if (after.moving ? std::fabs(length - std::fabs(before.speed * 0.05L)) > 1 : length != 0)
            why << "step " << dx << ", " << dy << " at speed " << before.speed;
        return why.str();
    }

    // What a wall check may do: mirror the angle, and nothing else.
    static std::string CheckBreaks(const State &before, const State &after)
    {
        std::ostringstream why;
        const std::set<std::int32_t> mirrored{before.angle, WrappingSub(360, before.angle),
                                              WrappingSub(180, before.angle)};
        if (!mirrored.contains(after.angle))
            why << "angle " << before.angle << " became " << after.angle;
        if (after.speed != before.speed || after.moving != before.moving
            || after.left != before.left || after.top != before.top)
            why << "a wall changed more than the angle";
        return why.str();
    }

    // Runs one launch; returns what broke the rules first, or nothing.
    std::string Run(std::int32_t speed, std::int32_t angle, std::int32_t damping)
    {
        palla = std::make_unique<TPalla>(form, *Modello);
        palla->GetVettore().SetIntensita(speed);
        palla->GetVettore().SetAngolo(angle);
        palla->SetSmorzamento(damping);
        State before{speed, angle, 10, 10, true};
        palla->Avvia();
        for (int tick = 0; tick <= Ticks; ++tick) {
            if (tick > 0)
                palla->Muovi(nullptr);
            State after = Now();
            if (std::string why = TickBreaks(before, after, damping); !why.empty())
                return "tick " + std::to_string(tick) + ": " + why;
            for (const std::unique_ptr<TMuro> &wall : walls) {
                before = after;
                wall->Controlla(nullptr);
                after = Now();
                if (std::string why = CheckBreaks(before, after); !why.empty())
                    return "check after tick " + std::to_string(tick) + ": " + why;
            }
            before = after;
        }
        return {};
    }

    std::unique_ptr<TPalla> palla;
    std::array<std::unique_ptr<TMuro>, 4> walls;
};

TEST_P(ExtremeValues, RunTenThousandTicksByTheWrappingRules)
{
    const std::int32_t speed = GetParam();
    for (const std::int32_t angle : Values) {
        for (const std::int32_t damping : Values) {
            const std::string broken = Run(speed, angle, damping);
            EXPECT_EQ(broken, "") << "speed " << speed << ", angle " << angle << ", damping "
                                  << damping;
            // A launch whose first tick leaves no speed never moves at all.
            if (WrappingSub(speed, Decrement(damping)) <= 0) {
                EXPECT_FALSE(palla->InMoto());
                EXPECT_EQ(Now().left, 10);
                EXPECT_EQ(Now().top, 10);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, ExtremeValues, ::testing::ValuesIn(Values),
                         [](const ::testing::TestParamInfo<std::int32_t> &info) {
                             const std::int32_t s = info.param;
                             return std::string("speed") + (s < 0 ? "Minus" : "")
                                    + std::to_string(s < 0 ? -std::int64_t{s} : s);
                         });

} // namespace
