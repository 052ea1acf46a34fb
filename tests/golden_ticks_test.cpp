#include "tests/golden_grid.h"
#include "tests/support/extended_types.h"

#include "sim/motion.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

// The tick's pixels as x86 computes them, written once there to tests/data/golden_ticks.txt
// (tools/golden_ticks.cpp): every machine must move the ball by the same steps and take
// the same speed off, in the tick's own real type and in the software one that other
// machines use.
namespace {

struct Table
{
    std::vector<std::pair<std::int32_t, std::int32_t>> dampings; // damping, decrement
    std::vector<std::vector<std::int32_t>> steps;                // per speed: dx, dy for each angle
    std::vector<std::int32_t> speeds;
};

Table Read()
{
    std::ifstream in(PALLA_GOLDEN_TICKS);
    Table table;
    std::string line;
    int section = 0;
    while (std::getline(in, line)) {
        if (line.starts_with('#')) {
            ++section;
            continue;
        }
        std::istringstream fields(line);
        std::int32_t first = 0;
        fields >> first;
        if (section == 2) {
            std::int32_t decrement = 0;
            fields >> decrement;
            table.dampings.emplace_back(first, decrement);
        } else {
            table.speeds.push_back(first);
            std::vector<std::int32_t> row;
            for (std::int32_t value = 0; fields >> value;)
                row.push_back(value);
            table.steps.push_back(std::move(row));
        }
    }
    return table;
}

template<class Real>
class GoldenTicks : public ::testing::Test
{};

TYPED_TEST_SUITE(GoldenTicks, ExtendedTypes);

TYPED_TEST(GoldenTicks, TakeTheSameSpeedOffForEveryDampingAsOnX86)
{
    const Table table = Read();
    ASSERT_EQ(table.dampings.size(), GoldenDampings().size());
    for (std::size_t i = 0; i < table.dampings.size(); ++i) {
        const auto [damping, decrement] = table.dampings[i];
        ASSERT_EQ(damping, GoldenDampings()[i]);
        EXPECT_EQ(TickDamping<TypeParam>(damping, GoldenInterval), decrement)
            << "damping " << damping;
    }
}

TYPED_TEST(GoldenTicks, MoveByTheSameStepForEverySpeedAndAngleAsOnX86)
{
    const Table table = Read();
    ASSERT_EQ(table.speeds, GoldenSpeeds());
    const std::vector<std::int32_t> angles = GoldenAngles();
    int mismatches = 0;
    for (std::size_t s = 0; s < table.speeds.size() && mismatches < 20; ++s) {
        const std::vector<std::int32_t> &row = table.steps[s];
        ASSERT_EQ(row.size(), 2 * angles.size()) << "speed " << table.speeds[s];
        for (std::size_t a = 0; a < angles.size(); ++a) {
            const Displacement step
                = TickDisplacement<TypeParam>(table.speeds[s], angles[a], GoldenInterval);
            if (step.dx != row[2 * a] || step.dy != row[2 * a + 1]) {
                ++mismatches;
                ADD_FAILURE() << "speed " << table.speeds[s] << ", angle " << angles[a]
                              << ": moved " << step.dx << ", " << step.dy << " instead of "
                              << row[2 * a] << ", " << row[2 * a + 1];
            }
        }
    }
}

} // namespace
