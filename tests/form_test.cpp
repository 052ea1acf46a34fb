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
    EXPECT_EQ(Background(form), QRgb(clBtnFace));

    form.SetColor(clBlue);
    EXPECT_EQ(form.Color(), clBlue);
    EXPECT_EQ(Background(form), QRgb(clBlue));
}

} // namespace
