#include "platform/form.h"
#include "platform/image.h"
#include "sim/ball.h"
#include "sim/wall.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

// What the event loop does every 50 ms while the ball moves: one tick of the ball and
// one check of each of the four walls, on a shown window with the field as laid out.
// The ball is launched as "Imposta" launches it by default (speed 150, angle 20, no
// damping), so it crosses the field on both axes and meets the walls now and then.
void BallTickAndWallChecks(benchmark::State &state)
{
    TForm form;
    form.resize(688, 540);
    TImage modello{&form};
    modello.LoadPicture(QStringLiteral(":/ball.bmp"));
    modello.hide();
    std::array<TImage, 4> templates{TImage{&form}, TImage{&form}, TImage{&form}, TImage{&form}};
    for (TImage &t : templates)
        t.LoadPicture(QStringLiteral(":/wall.bmp"));
    templates[0].setGeometry(217, 96, 16, 56);
    templates[1].setGeometry(146, 96, 15, 56);
    templates[2].setGeometry(154, 88, 71, 17);
    templates[3].setGeometry(154, 143, 71, 18);
    form.show();

    auto palla = std::make_unique<TPalla>(form, modello);
    const std::array<const char *, 4> sides{"Right", "Left", "Top", "Bottom"};
    std::array<std::unique_ptr<TMuro>, 4> muri;
    for (std::size_t i = 0; i < muri.size(); ++i) {
        muri[i] = std::make_unique<TMuro>(form, palla, templates[i], QString::fromLatin1(sides[i]));
        muri[i]->Avvia(true);
    }
    palla->GetVettore().SetIntensita(150);
    palla->GetVettore().SetAngolo(20);
    palla->SetSmorzamento(0);
    palla->Avvia();
    QApplication::processEvents();

    std::int64_t ticks = 0;
    for (auto _ : state) {
        palla->Muovi(nullptr);
        for (const auto &muro : muri)
            muro->Controlla(nullptr);
        // The window repaints between ticks; without it the region waiting to be
        // painted would only grow. The repaint is not part of the tick.
        if (++ticks % 16 == 0) {
            state.PauseTiming();
            QApplication::processEvents();
            state.ResumeTiming();
        }
    }
    benchmark::DoNotOptimize(palla->GetImmagine().geometry());
}
BENCHMARK(BallTickAndWallChecks);

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
