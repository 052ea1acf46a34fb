#pragma once

#include "platform/form.h"

#include <QPoint>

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

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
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
