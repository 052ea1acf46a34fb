// Writes the table that holds every machine to the tick's pixels on x86: for a grid of
// speeds and angles the step of one 50 ms tick, and for a list of dampings the speed one
// tick takes off. Run once on x86 (make golden-ticks); tests/data/golden_ticks.txt is its output.
#include "sim/motion.h"
#include "tests/golden_grid.h"

#include <exception>
#include <fstream>
#include <iostream>
#include <limits>
#include <span>

static_assert(ExtendedFormat<long double>,
              "the golden table is made where long double is the x87 extended format");

static void WriteTable(std::ostream &out)
{
    out << "# One 50 ms tick on x86, written by tools/golden_ticks.cpp.\n"
           "# damping decrement\n";
    for (const std::int32_t damping : GoldenDampings())
        out << damping << ' ' << TickDamping<long double>(damping, GoldenInterval) << '\n';
    out << "# speed, then dx dy for each angle in order\n";
    for (const std::int32_t speed : GoldenSpeeds()) {
        out << speed;
        for (const std::int32_t angle : GoldenAngles()) {
            const Displacement step = TickDisplacement<long double>(speed, angle, GoldenInterval);
            out << ' ' << step.dx << ' ' << step.dy;
        }
        out << '\n';
    }
}

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::cerr << "usage: palla_golden_ticks OUTPUT\n";
        return 2;
    }
    try {
        const std::span<char *> arguments(argv, static_cast<std::size_t>(argc));
        std::ofstream out(arguments[1]);
        WriteTable(out);
        return out ? 0 : 1;
    } catch (const std::exception &error) {
        std::cerr << "palla_golden_ticks: " << error.what() << '\n';
        return 1;
    }
}
