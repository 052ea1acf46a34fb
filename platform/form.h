#pragma once

#include "platform/colors.h"

#include <QWidget>

// A top-level window whose background is one of the named colours, with its captions in the
// window's text colour, whatever the desktop's colour scheme: on a dark desktop the desktop's
// text colour is meant for a dark background, not for this one. Its buttons and edit boxes,
// which paint their own backgrounds, keep following the desktop.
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
