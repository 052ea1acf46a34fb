#include "tests/support/focus_elsewhere.h"

#include "ui/main_window.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

// The window under the colour schemes desktops offer, set as a desktop sets them: as the
// application's palette. Every text must read at 4.5 : 1 against what lies around it and the
// walls stand out at 3 : 1 (WCAG's levels for text and for other things to be seen).
namespace {

// WCAG's relative luminance of an sRGB colour.
double Luminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
           + 0.0722 * linear(colour.blueF());
}

double Contrast(const QColor &a, const QColor &b)
{
    const double first = Luminance(a);
    const double second = Luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// How far the text drawn in `area` stands out from `background`: its strongest pixel.
double TextContrast(const QImage &drawn, const QRect &area, const QColor &background)
{
    double strongest = 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            strongest = std::max(strongest, Contrast(drawn.pixelColor(x, y), background));
    return strongest;
}

QPalette Light()
{
    return QApplication::style()->standardPalette();
}

QPalette Dark()
{
    QPalette dark(QColor(0x31, 0x36, 0x3b), QColor(0x2a, 0x2e, 0x32));
    dark.setColor(QPalette::WindowText, QColor(0xfc, 0xfc, 0xfc));
    dark.setColor(QPalette::Text, QColor(0xfc, 0xfc, 0xfc));
    dark.setColor(QPalette::ButtonText, QColor(0xfc, 0xfc, 0xfc));
    dark.setColor(QPalette::Base, QColor(0x1b, 0x1e, 0x20));
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    return dark;
}

QPalette HighContrast()
{
    QPalette contrast(Qt::black, Qt::black);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
        contrast.setColor(role, Qt::white);
    contrast.setColor(QPalette::Base, Qt::black);
    contrast.setColor(QPalette::Highlight, QColor(0x1a, 0xeb, 0xff));
    contrast.setColor(QPalette::HighlightedText, Qt::black);
    return contrast;
}

struct Scheme
{
    const char *name;
    QPalette (*palette)();
};

void PrintTo(const Scheme &s, std::ostream *out)
{
    *out << s.name;
}

// The field's own light grey-blue, which the design keeps on every desktop.
const QColor Field(0xf4, 0xf7, 0xfc);

class UnderAColourScheme : public ::testing::TestWithParam<Scheme>
{
protected:
    void SetUp() override { QApplication::setPalette(GetParam().palette()); }
    void TearDown() override { QApplication::setPalette(Light()); }

    // The window as it shows.
    QImage Drawn(TForm1 &window)
    {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_P(UnderAColourScheme, KeepsTheFieldLightWithEveryCaptionReadableAndTheWallsClear)
{
    TForm1 window;
    const QImage drawn = Drawn(window);
    EXPECT_EQ(drawn.pixelColor(400, 250), Field);
    const auto captions = window.findChildren<QLabel *>();
    ASSERT_EQ(captions.size(), 8);
    for (const QLabel *caption : captions)
        EXPECT_GE(TextContrast(drawn, caption->geometry(), Field), 4.5)
            << caption->text().toStdString();
    for (const QPoint wall :
         {QPoint(153, 120), QPoint(225, 120), QPoint(190, 95), QPoint(190, 150)})
        EXPECT_GE(Contrast(drawn.pixelColor(wall), Field), 3.0) << wall.x() << "," << wall.y();
}

// The field, the walls and every caption look the same on every desktop, pixel for pixel.
TEST_P(UnderAColourScheme, DrawsTheFieldAndTheCaptionsAsUnderALightScheme)
{
    QImage light;
    {
        QApplication::setPalette(Light());
        TForm1 window;
        light = Drawn(window);
    }
    QApplication::setPalette(GetParam().palette());
    TForm1 window;
    const QImage drawn = Drawn(window);
    const QRect field(0, 0, 300, 200);
    EXPECT_EQ(drawn.copy(field), light.copy(field));
    for (const QLabel *caption : window.findChildren<QLabel *>())
        EXPECT_EQ(drawn.copy(caption->geometry()), light.copy(caption->geometry()))
            << caption->text().toStdString();
}

// A desktop makes the window inactive whenever another window has the focus, the error box's
// or another program's: the field and the captions keep their colours, pixel for pixel.
TEST_P(UnderAColourScheme, DrawsTheFieldAndTheCaptionsAlikeWhenTheWindowIsNotActive)
{
    TForm1 window;
    const QImage active = Drawn(window);
    ASSERT_TRUE(window.isActiveWindow());
    const FocusElsewhere elsewhere;
    ASSERT_TRUE(elsewhere.taken());
    ASSERT_FALSE(window.isActiveWindow());
    EXPECT_EQ(window.palette().currentColorGroup(), QPalette::Inactive);
    EXPECT_EQ(window.palette().color(QPalette::Inactive, window.backgroundRole()), Field);
    EXPECT_EQ(window.palette().color(QPalette::Inactive, window.foregroundRole()), Qt::black);
    const QImage inactive = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect field(0, 0, 300, 200);
    EXPECT_EQ(inactive.copy(field), active.copy(field));
    for (const QLabel *caption : window.findChildren<QLabel *>())
        EXPECT_EQ(inactive.copy(caption->geometry()), active.copy(caption->geometry()))
            << caption->text().toStdString();
}

// The buttons and the edit boxes paint their own faces in the desktop's colours, with the
// text colour that goes with them.
TEST_P(UnderAColourScheme, DrawsTheButtonsAndEditBoxesInTheDesktopsColoursReadably)
{
    TForm1 window;
    const QImage drawn = Drawn(window);
    const QPalette desktop = GetParam().palette();
    for (const QPushButton *button : window.findChildren<QPushButton *>()) {
        const QRect face = button->geometry();
        // Beside the caption, inside the frame.
        const QColor around = drawn.pixelColor(face.left() + 3, face.center().y());
        EXPECT_LT(Contrast(around, desktop.color(QPalette::Button)), 1.5)
            << button->objectName().toStdString();
        EXPECT_GE(TextContrast(drawn, face.adjusted(3, 3, -3, -3), around), 4.5)
            << button->objectName().toStdString();
    }
    for (const QLineEdit *edit : window.findChildren<QLineEdit *>()) {
        const QRect box = edit->geometry();
        const QColor around = drawn.pixelColor(box.right() - 4, box.center().y());
        EXPECT_EQ(around, desktop.color(QPalette::Base)) << edit->objectName().toStdString();
        EXPECT_GE(TextContrast(drawn, box.adjusted(2, 2, -2, -2), around), 4.5)
            << edit->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Schemes, UnderAColourScheme,
                         ::testing::Values(Scheme{"Light", Light}, Scheme{"Dark", Dark},
                                           Scheme{"HighContrast", HighContrast}),
                         [](const auto &info) { return std::string(info.param.name); });

// Under a light scheme the window is drawn as it always was: captions in black, greyed only
// at the glyphs' edges, on the field's colour.
TEST(UnderALightScheme, TheCaptionsAreBlackOnTheField)
{
    QApplication::setPalette(Light());
    TForm1 window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage drawn = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const QLabel *caption : window.findChildren<QLabel *>()) {
        const QRect area = caption->geometry();
        QRgb darkest = Field.rgb();
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(drawn.pixel(x, y)) < qGray(darkest))
                    darkest = drawn.pixel(x, y);
        EXPECT_TRUE(qRed(darkest) == qGreen(darkest) && qGreen(darkest) == qBlue(darkest))
            << caption->text().toStdString();
        EXPECT_LE(qGray(darkest), 8) << caption->text().toStdString();
    }
}

} // namespace
