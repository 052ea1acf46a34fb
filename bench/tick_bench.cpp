#include "tests/support/headless.h"
#include "tests/support/laid_out_field.h"

#include "platform/form.h"
#include "platform/image.h"
#include "sim/ball.h"
#include "sim/wall.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>

namespace {

// The field as the window lays it out, with the ball launched as "Imposta" launches it
// by default (speed 150, angle 20, no damping): it crosses the field on both axes, so
// most ticks move the picture twice, and meets the walls now and then.
class Field : public LaidOutField
{
public:
    void Start()
    {
        palla = std::make_unique<TPalla>(form, *Modello);
        for (std::size_t i = 0; i < muri.size(); ++i) {
            muri.at(i) = std::make_unique<TMuro>(form, palla, *templates.at(i),
                                                 QString::fromLatin1(Sides.at(i)));
            muri.at(i)->Avvia(true);
        }
        palla->GetVettore().SetIntensita(150);
        palla->GetVettore().SetAngolo(20);
        palla->SetSmorzamento(0);
        palla->Avvia();
    }

    // What the event loop runs every 50 ms while the ball moves.
    void Tick()
    {
        palla->Muovi(nullptr);
        for (const auto &muro : muri)
            muro->Controlla(nullptr);
    }

private:
    std::unique_ptr<TPalla> palla;
    std::array<std::unique_ptr<TMuro>, 4> muri;
};

// The tick's own work: the ball's arithmetic and move, the four walls' tests and the
// five timer restarts. The window is not shown, so nothing is scheduled for repaint.
void BallTickAndWallChecks(benchmark::State &state)
{
    Field field;
    field.Start();
    for (auto _ : state)
        field.Tick();
}
BENCHMARK(BallTickAndWallChecks);

// The same on a shown window, where each move also marks the old and new places for
// repaint and posts the window a repaint request. The window repaints between ticks,
// as it does in the program; only the tick is timed.
void BallTickAndWallChecksOnAShownWindow(benchmark::State &state)
{
    Field field;
    field.form.show();
    field.Start();
    QApplication::processEvents();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        field.Tick();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        QApplication::processEvents();
    }
}
BENCHMARK(BallTickAndWallChecksOnAShownWindow)->UseManualTime();

} // namespace

int main(int argc, char *argv[])
{
    UseHeadlessScreen();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
