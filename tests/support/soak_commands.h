#pragma once

#include <QString>

#include <cstdint>
#include <random>

class TForm1;

// Drives the real window as a restless user would: pad buttons, "Alt", and "Imposta"
// with good and bad texts, a ball tick after every command, and now and then a pause
// long enough for the walls' and the ball's own timers to fire. Every error box is
// answered, and checked to name the bad text.
class SoakCommands
{
public:
    SoakCommands(TForm1 &window, std::uint32_t seed);

    // Runs `count` commands; returns false, with Problem() set, at the first that fails.
    bool Run(int count);

    int Commands() const { return FCommands; }
    int ErrorsExpected() const { return FErrorsExpected; }
    int ErrorsShown() const { return FErrorsShown; }
    const QString &Problem() const { return FProblem; }

private:
    bool RunBatch(int count);
    void Click(const char *button);
    // Fills the three boxes; returns the text "Imposta" will reject first, or a null text.
    QString TypeTexts();
    QString GoodText(std::int32_t low, std::int32_t high);
    QString BadText();
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(FRandom); }

    TForm1 &FWindow;
    std::mt19937 FRandom;
    bool FLaunched = false;
    int FCommands = 0;
    int FErrorsExpected = 0;
    int FErrorsShown = 0;
    QString FProblem;
};
