#pragma once

#include <QRgb>

// The named colours the program paints with, each fixed once here.
enum TColor : QRgb {
    clWhite = 0xffffffff,
    clBlue = 0xff0000ff,
    clBtnFace = 0xfff0f0f0,
    clWindowText = 0xff000000,
    // The light grey-blue that common desktops give inactive window borders.
    clInactiveBorder = 0xfff4f7fc,
};
