#include "platform/form.h"

#include "platform/accessibility.h"

TForm::TForm(QWidget *parent)
    : QWidget(parent)
{
    InstallAccessibility();
    QPalette palette = this->palette();
    palette.setColor(foregroundRole(), QColor::fromRgb(clWindowText));
    setPalette(palette);
    SetColor(FColor);
}

void TForm::SetColor(TColor color)
{
    FColor = color;
    QPalette palette = this->palette();
    palette.setColor(backgroundRole(), QColor::fromRgb(color));
    setPalette(palette);
}
