#pragma once

#include "platform/colors.h"

#include <QWidget>

// A top-level window whose background is one of the named colours.
class TForm : public QWidget
{
    Q_OBJECT

public:
    explicit TForm(QWidget *parent = nullptr);

    TColor Color() const { return FColor; }
    void SetColor(TColor color);

private:
    TColor FColor = clBtnFace;
};
