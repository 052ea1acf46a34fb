#include "platform/form.h"

TForm::TForm(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    SetColor(FColor);
}

void TForm::SetColor(TColor color)
{
    FColor = color;
    QPalette palette = this->palette();
    palette.setColor(backgroundRole(), QColor::fromRgb(color));
    setPalette(palette);
}
