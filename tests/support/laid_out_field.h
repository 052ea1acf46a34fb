#pragma once

#include "platform/form.h"
#include "platform/image.h"

#include <array>
#include <memory>

namespace Ui {
class TForm1;
}

// The field as the window's form lays it out, without the window's behaviour: the form's
// controls on a plain window, with no ball and no walls made yet. Modello is the ball's
// hidden template; the four wall templates stand for the sides in Sides, in that order.
struct LaidOutField
{
    LaidOutField();
    ~LaidOutField();
    LaidOutField(const LaidOutField &) = delete;
    LaidOutField &operator=(const LaidOutField &) = delete;
    LaidOutField(LaidOutField &&) = delete;
    LaidOutField &operator=(LaidOutField &&) = delete;

    static constexpr std::array<const char *, 4> Sides{"Right", "Left", "Top", "Bottom"};

    TForm form;
    std::unique_ptr<Ui::TForm1> ui;
    TImage *Modello;
    std::array<TImage *, 4> templates;
};
