#include "platform/form.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

QRgb Background(TForm &form)
{
    form.resize(40, 30);
    return form.grab().toImage().convertToFormat(QImage::Format_RGB32).pixel(20, 15);
}

TEST(AWindow, IsPaintedInTheButtonFaceColourUntilAnotherIsSet)
{
    TForm form;
    EXPECT_EQ(form.Color(), clBtnFace);
    EXPECT_EQ(Background(form), qRgb(0xf0, 0xf0, 0xf0));
}

struct Named
{
    TColor colour;
    QRgb shown;
};

void PrintTo(const Named &n, std::ostream *out)
{
    *out << std::hex << n.shown;
}

class ANamedColour : public ::testing::TestWithParam<Named>
{};

// The colours on the screen, as the desktop of the program's design shows them.
TEST_P(ANamedColour, PaintsTheWindowInItsOwnRgb)
{
    TForm form;
    form.SetColor(GetParam().colour);
    EXPECT_EQ(form.Color(), GetParam().colour);
    EXPECT_EQ(Background(form), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Colours, ANamedColour,
                         ::testing::Values(Named{clWhite, qRgb(0xff, 0xff, 0xff)},
                                           Named{clBlue, qRgb(0x00, 0x00, 0xff)},
                                           Named{clBtnFace, qRgb(0xf0, 0xf0, 0xf0)},
                                           Named{clWindowText, qRgb(0x00, 0x00, 0x00)},
                                           Named{clInactiveBorder, qRgb(0xf4, 0xf7, 0xfc)}));

} // namespace
