#pragma once

#include "platform/form.h"

#include <QPoint>

#include <cstdint>
#include <memory>

namespace Ui {
class TForm1;
}
class TMuro;
class TPalla;

// The program's window: the field with the ball and the box of walls on the left,
// the control panel on the right.
class TForm1 : public TForm
{
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;
    Q_DISABLE_COPY_MOVE(TForm1)

    // Where the window opens when it fits on the screen there.
    static constexpr QPoint LaidOutPosition{1282, 158};

    TPalla *GetPalla() const { return Palla.get(); }

private:
    void FormCreate();
    void FormDestroy();

    // The direction pad: its arrows, and the angle each launches the ball at (degrees
    // clockwise from the right).
    void Button1Click(); // "Alt", the pad's middle: brakes the ball
    void Button2Click(); // ">" right, 0
    void Button3Click(); // "^" up, 270
    void Button4Click(); // "<" left, 180
    void Button5Click(); // "v" down, 90
    void Button6Click(); // "\" up and left, 225
    void Button7Click(); // "/" up and right, 315
    void Button8Click(); // "/" down and left, 135
    void Button9Click(); // "\" down and right, 45
    // "Imposta": launches the ball with the typed speed, angle and damping.
    void Button10Click();
    // Launches the ball at the pad's speed, with no damping.
    void Lancia(std::int32_t Angolo);

    std::unique_ptr<Ui::TForm1> ui;
    std::unique_ptr<TPalla> Palla;
    std::unique_ptr<TMuro> Muro1;
    std::unique_ptr<TMuro> Muro2;
    std::unique_ptr<TMuro> Muro3;
    std::unique_ptr<TMuro> Muro4;
};
