#include "tests/support/laid_out_field.h"

#include "ui_main_window.h"

namespace {

std::unique_ptr<Ui::TForm1> LayOut(TForm &form)
{
    auto ui = std::make_unique<Ui::TForm1>();
    ui->setupUi(&form);
    return ui;
}

} // namespace

LaidOutField::LaidOutField()
    : ui(LayOut(form))
    , Modello(ui->Image1)
    , templates{ui->Image2, ui->Image3, ui->Image4, ui->Image5}
{}

LaidOutField::~LaidOutField() = default;
