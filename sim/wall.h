#pragma once

#include "platform/image.h"

#include <QPointer>
#include <QString>

#include <memory>

class QObject;
class TForm;
class TPalla;
class TTimer;

// A black wall on the field. Every tick (sim/tick.h) it checks the ball and, when the ball
// touches its side of the box ("Left", "Right", "Top" or "Bottom"), mirrors the
// ball's angle. It never moves the ball or changes its speed.
class TMuro
{
public:
    // Places a stretched copy of the template's picture over the template, and
    // gives the window its run-time background. The wall reads the ball through
    // Palla at every check.
    TMuro(TForm &Form, const std::unique_ptr<TPalla> &Palla, const TImage &Modello,
          const QString &Lato);
    ~TMuro();

    TMuro(const TMuro &) = delete;
    TMuro &operator=(const TMuro &) = delete;
    TMuro(TMuro &&) = delete;
    TMuro &operator=(TMuro &&) = delete;

    // Checks once at once; while Attivo, checks again every tick.
    void Avvia(bool Attivo);
    // One check; Sender is ignored.
    void Controlla(QObject *Sender);

    const TImage &GetImmagine() const { return *FImmagine; }

private:
    QPointer<TImage> FImmagine; // the window's, and goes with it
    const std::unique_ptr<TPalla> &FPalla;
    bool FAttivo = false;
    std::unique_ptr<TTimer> FTimer;
    QString FLato;
};
