#include "sim/wall.h"

#include "platform/form.h"
#include "platform/image.h"
#include "platform/timer.h"
#include "sim/ball.h"
#include "sim/tick.h"
#include "sim/wrapping.h"

TMuro::TMuro(TForm &Form, const std::unique_ptr<TPalla> &Palla, const TImage &Modello,
             const QString &Lato)
    : FPalla(Palla)
    , FLato(Lato)
{
    Form.SetColor(clInactiveBorder);
    // Made in the design's order, after the window's colour.
    FImmagine = new TImage(&Form); // NOLINT(cppcoreguidelines-prefer-member-initializer)
    FImmagine->AssignPicture(Modello);
    FImmagine->SetTop(Modello.Top());
    FImmagine->SetLeft(Modello.Left());
    FImmagine->SetWidth(Modello.Width());
    FImmagine->SetHeight(Modello.Height());
    FImmagine->SetStretch(true); // and visible, as every picture made on a window is
}

TMuro::~TMuro() = default;

void TMuro::Avvia(bool Attivo)
{
    FAttivo = Attivo;
    FTimer = std::make_unique<TTimer>();
    FTimer->SetInterval(TickInterval);
    Controlla(nullptr);
}

void TMuro::Controlla(QObject *)
{
    const TImage &Palla = FPalla->GetImmagine();
    const std::int32_t BL = Palla.Left(), BT = Palla.Top();
    const std::int32_t BR = WrappingAdd(BL, Palla.Width()), BB = WrappingAdd(BT, Palla.Height());
    const std::int32_t WL = FImmagine->Left(), WT = FImmagine->Top();
    const std::int32_t WR = WrappingAdd(WL, FImmagine->Width());
    const std::int32_t WB = WrappingAdd(WT, FImmagine->Height());

    // Each side tests its own edge of the ball against the wall; "Top" alone takes
    // any overlap of the two rectangles.
    const bool OverlapsVertically = BB >= WT && WB >= BT;
    const bool OverlapsHorizontally = BR >= WL && WR >= BL;
    bool Colpita = false;
    bool Verticale = false;
    if (FLato == u"Left")
        Colpita = WL <= BR && BR <= WR && OverlapsVertically;
    if (FLato == u"Right")
        Colpita = WL <= BL && BL <= WR && OverlapsVertically;
    if (FLato == u"Top") {
        Colpita = BB >= WT && BT <= WB && OverlapsHorizontally;
        Verticale = true;
    }
    if (FLato == u"Bottom") {
        Colpita = WT <= BT && BT <= WB && OverlapsHorizontally;
        Verticale = true;
    }

    if (Colpita) {
        const std::int32_t A = FPalla->GetVettore().GetAngolo();
        FPalla->GetVettore().SetAngolo(Verticale ? WrappingSub(360, A)
                                                 : WrappingSub(WrappingSub(360, A), 180));
    }
    if (FAttivo)
        FTimer->SetOnTimer([this](QObject *Sender) { Controlla(Sender); });
}
