#pragma once

#include "platform/image.h"
#include "sim/vector.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <memory>

class TForm;
class TTimer;

// The ball: a picture on the window that moves every tick (sim/tick.h) by its speed along
// its angle, bounces off the edges of the 300 x 200 field, slows by its damping and stops.
class TPalla
{
public:
    // Puts a copy of the template's picture on the window at (10, 10), 15 x 15.
    // The window turns white.
    TPalla(TForm &Form, const TImage &Modello);
    ~TPalla();

    TPalla(const TPalla &) = delete;
    TPalla &operator=(const TPalla &) = delete;
    TPalla(TPalla &&) = delete;
    TPalla &operator=(TPalla &&) = delete;

    // Turns the window blue and releases the ball, its timer and its picture.
    static void Destroy(std::unique_ptr<TPalla> Palla, TForm &Form);

    TVettore &GetVettore() { return FVettore; }
    const TVettore &GetVettore() const { return FVettore; }
    const TImage &GetImmagine() const { return *FImmagine; }
    std::int32_t GetSmorzamento() const { return FSmorzamento; }
    void SetSmorzamento(std::int32_t Value) { FSmorzamento = Value; }
    bool InMoto() const { return FInMoto; }

    // Moves the picture: first down by DY, then right by DX.
    void Sposta(std::int32_t DX, std::int32_t DY);
    // Launches the ball with a fresh timer and takes the first step at once.
    void Avvia();
    // One tick of motion; Sender is ignored.
    void Muovi(QObject *Sender);

private:
    // The window owns the picture; the ball takes it off the window when it goes.
    QPointer<TImage> FImmagine;
    TVettore FVettore;
    std::unique_ptr<TTimer> FTimer;
    bool FInMoto = false;
    std::int32_t FSmorzamento = 0;
};
