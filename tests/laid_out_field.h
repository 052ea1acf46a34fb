#pragma once

#include "platform/form.h"
#include "platform/image.h"

#include <array>

// The field as the window lays it out, without the rest of the window: the ball's hidden
// template and the four wall templates at their places, which stand for the sides in
// Sides, in that order.
struct LaidOutField
{
    LaidOutField();

    static constexpr std::array<const char *, 4> Sides{"Right", "Left", "Top", "Bottom"};

    TForm form;
    TImage Modello{&form};
    std::array<TImage, 4> templates{TImage{&form}, TImage{&form}, TImage{&form}, TImage{&form}};
};
