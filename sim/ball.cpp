#include "sim/ball.h"

#include "platform/form.h"
#include "platform/image.h"
#include "platform/timer.h"
#include "sim/motion.h"
#include "sim/tick.h"
#include "sim/wrapping.h"

namespace {

constexpr std::int32_t FieldWidth = 300;
constexpr std::int32_t FieldHeight = 200;

// Over an interval under a second, a 32-bit speed or damping comes to less than 2^31 - 1
// pixels a tick: always within the values RoundToPixel takes.
static_assert(TickInterval < 1000);

} // namespace

TPalla::TPalla(TForm &Form, const TImage &Modello)
{
    Form.SetColor(clWhite);
    // Made in the design's order, after the window's colour.
    FImmagine = new TImage(&Form); // NOLINT(cppcoreguidelines-prefer-member-initializer)
    FImmagine->AssignPicture(Modello);
    FImmagine->SetTop(10);
    FImmagine->SetLeft(10);
    FImmagine->SetHeight(15);
    FImmagine->SetWidth(15);
}

// The timer goes first, so no tick outlives the picture.
TPalla::~TPalla()
{
    FTimer.reset();
    delete FImmagine;
}

void TPalla::Destroy(std::unique_ptr<TPalla> Palla, TForm &Form)
{
    Form.SetColor(clBlue);
    Palla.reset();
}

void TPalla::Sposta(std::int32_t DX, std::int32_t DY)
{
    FImmagine->SetTop(WrappingAdd(FImmagine->Top(), DY));
    FImmagine->SetLeft(WrappingAdd(FImmagine->Left(), DX));
}

void TPalla::Avvia()
{
    FInMoto = true;
    // The timer it had, if any, goes as the new one takes its place.
    FTimer = std::make_unique<TTimer>();
    FTimer->SetInterval(TickInterval);
    Muovi(nullptr);
}

void TPalla::Muovi(QObject *)
{
    const std::int32_t S = FVettore.GetIntensita();
    const std::int32_t A = FVettore.GetAngolo();
    const std::uint32_t Interval = FTimer->Interval();

    const auto [DX, DY] = TickDisplacement<Extended>(S, A, Interval);

    // The field's edges are tested on the picture's top-left corner only.
    const std::int32_t Top = WrappingAdd(FImmagine->Top(), DY);
    if (Top >= FieldHeight || Top <= 0)
        FVettore.SetAngolo(WrappingSub(360, A));
    const std::int32_t Left = WrappingAdd(FImmagine->Left(), DX);
    if (Left >= FieldWidth || Left <= 0)
        FVettore.SetAngolo(WrappingSub(360, WrappingSub(FVettore.GetAngolo(), 180)));

    const std::int32_t D = TickDamping<Extended>(FSmorzamento, Interval);
    FVettore.SetIntensita(WrappingSub(FVettore.GetIntensita(), D));

    if (FVettore.GetIntensita() <= 0 && FInMoto) {
        FInMoto = false;
    } else if (FInMoto) {
        // The step taken is the one computed before any bounce.
        Sposta(DX, DY);
        FTimer->SetOnTimer([this](QObject *Sender) { Muovi(Sender); });
    }
}
