#include "ui/main_window.h"

#include "ui_main_window.h"

#include "platform/button.h"
#include "platform/str_to_int.h"
#include "sim/ball.h"
#include "sim/wall.h"
#include "ui/form_font.h"
#include "ui/window_placement.h"

#include <QLabel>

TForm1::TForm1(QWidget *parent)
    : TForm(parent)
    , ui(std::make_unique<Ui::TForm1>())
{
    LoadFormFont();
    ui->setupUi(this);
    // Captions keep the laid-out position and take the width their text needs.
    for (QLabel *label : findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        label->adjustSize();
    PlaceOnScreen(*this, LaidOutPosition);

    OnClick(ui->Button1, [this] { Button1Click(); });
    OnClick(ui->Button2, [this] { Button2Click(); });
    OnClick(ui->Button3, [this] { Button3Click(); });
    OnClick(ui->Button4, [this] { Button4Click(); });
    OnClick(ui->Button5, [this] { Button5Click(); });
    OnClick(ui->Button6, [this] { Button6Click(); });
    OnClick(ui->Button7, [this] { Button7Click(); });
    OnClick(ui->Button8, [this] { Button8Click(); });
    OnClick(ui->Button9, [this] { Button9Click(); });
    OnClick(ui->Button10, [this] { Button10Click(); });

    FormCreate();
}

TForm1::~TForm1()
{
    FormDestroy();
}

void TForm1::FormCreate()
{
    Palla = std::make_unique<TPalla>(*this, *ui->Image1);
    Muro1 = std::make_unique<TMuro>(*this, Palla, *ui->Image2, QStringLiteral("Right"));
    Muro1->Avvia(true);
    Muro2 = std::make_unique<TMuro>(*this, Palla, *ui->Image3, QStringLiteral("Left"));
    Muro2->Avvia(true);
    Muro3 = std::make_unique<TMuro>(*this, Palla, *ui->Image4, QStringLiteral("Top"));
    Muro3->Avvia(true);
    Muro4 = std::make_unique<TMuro>(*this, Palla, *ui->Image5, QStringLiteral("Bottom"));
    Muro4->Avvia(true);
}

// The walls stay until the window goes, right after this; no check runs in between.
void TForm1::FormDestroy()
{
    TPalla::Destroy(std::move(Palla), *this);
}

void TForm1::Lancia(std::int32_t Angolo)
{
    Palla->GetVettore().SetIntensita(150);
    Palla->GetVettore().SetAngolo(Angolo);
    Palla->SetSmorzamento(0);
    Palla->Avvia();
}

// "Alt": the ball keeps its state but its speed drops to 1, too slow to take a step.
void TForm1::Button1Click()
{
    Palla->GetVettore().SetIntensita(1);
}

void TForm1::Button2Click()
{
    Lancia(0);
}
void TForm1::Button3Click()
{
    Lancia(270);
}
void TForm1::Button4Click()
{
    Lancia(180);
}
void TForm1::Button5Click()
{
    Lancia(90);
}
void TForm1::Button6Click()
{
    Lancia(225);
}
void TForm1::Button7Click()
{
    Lancia(315);
}
void TForm1::Button8Click()
{
    Lancia(135);
}
void TForm1::Button9Click()
{
    Lancia(45);
}

// "Imposta": each value is converted just before it is set, so a bad text leaves the
// earlier ones set and the ball not launched.
void TForm1::Button10Click()
{
    Palla->GetVettore().SetIntensita(StrToInt(ui->Edit1->text()));
    Palla->GetVettore().SetAngolo(StrToInt(ui->Edit2->text()));
    Palla->SetSmorzamento(StrToInt(ui->Edit3->text()));
    Palla->Avvia();
}
