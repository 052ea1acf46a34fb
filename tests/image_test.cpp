#include "platform/form.h"
#include "platform/image.h"

#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

// What a picture control shows when drawn at `ratio` device pixels per pixel.
QImage Drawn(TImage &picture, qreal ratio)
{
    QPixmap target(picture.size() * ratio);
    target.setDevicePixelRatio(ratio);
    target.fill(Qt::white);
    picture.render(&target);
    return target.toImage();
}

TEST(APicture, MadeWithoutAWindowIsLeftHidden)
{
    TImage picture;
    EXPECT_TRUE(picture.isHidden());
}

TEST(APicture, MadeOnAWindowAlreadyShownIsShownAtOnce)
{
    TForm form;
    form.show();
    TImage picture(&form);
    EXPECT_TRUE(picture.isVisible());
}

// The sharper drawing found for one file must not stay with the control when it takes
// another: a ball loaded after a wall is drawn as sharp as a ball loaded first.
TEST(APicture, LoadedAnewIsDrawnAsSharpAsItsFileAllows)
{
    TForm form;
    TImage ball(&form);
    ball.LoadPicture(QStringLiteral(":/ball.bmp"));
    ball.resize(15, 15);
    TImage picture(&form);
    picture.LoadPicture(QStringLiteral(":/wall.bmp"));
    picture.resize(15, 15);
    const QImage wall = Drawn(picture, 2);
    picture.LoadPicture(QStringLiteral(":/ball.bmp"));
    const QImage sharpBall = Drawn(ball, 2);
    EXPECT_NE(sharpBall, wall);
    EXPECT_EQ(Drawn(picture, 2), sharpBall);
}

QSet<QRgb> ColoursOf(const QImage &image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            colours.insert(pixels.pixel(x, y));
    return colours;
}

// A picture with no sharper drawing is enlarged pixel for pixel, at any scale: smoothed,
// its edges would blur into colours it does not have.
TEST(APicture, EnlargedFromItsOwnPixelsKeepsThem)
{
    TForm form;
    TImage picture(&form);
    picture.LoadPicture(QStringLiteral(":/icon/palla-16.png"));
    picture.SetAutoSize(true);
    const QSet<QRgb> own = ColoursOf(Drawn(picture, 1));
    for (const qreal ratio : {1.5, 2.0})
        EXPECT_TRUE(own.contains(ColoursOf(Drawn(picture, ratio)))) << ratio;
}

// At one device pixel per pixel the picture is its file's own pixels, not a sharper
// drawing shrunk.
TEST(APicture, DrawnAtOneToOneIsItsFilesPixels)
{
    TForm form;
    TImage picture(&form);
    picture.LoadPicture(QStringLiteral(":/ball.bmp"));
    picture.resize(15, 15);
    EXPECT_EQ(Drawn(picture, 1).convertToFormat(QImage::Format_RGB32),
              QImage(QStringLiteral(":/ball.bmp")).convertToFormat(QImage::Format_RGB32));
}

// A sharper drawing made for another scale is smoothed to this one: the pixels in between
// blend their neighbours' colours.
TEST(APicture, DrawnFromASharperDrawingAtAnotherScaleIsSmoothed)
{
    TForm form;
    TImage picture(&form);
    picture.LoadPicture(QStringLiteral(":/ball.bmp"));
    picture.resize(15, 15);
    const QSet<QRgb> sharper = ColoursOf(QImage(QStringLiteral(":/ball@2x.png")));
    EXPECT_FALSE(sharper.contains(ColoursOf(Drawn(picture, 1.5))));
}

// Buttons and edit boxes are windows of their own on some systems; pictures and captions
// are drawn under them whatever else the window holds.
TEST(APicture, GoesUnderTheButtonsEvenPastObjectsThatAreNotControls)
{
    TForm form;
    new QObject(&form);
    auto *button = new QPushButton(&form);
    auto *picture = new TImage(&form);
    const QList<QWidget *> order = form.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    EXPECT_LT(order.indexOf(picture), order.indexOf(button));
}

TEST(APictureSizedToFit, TakesItsPicturesSizeWhenEitherComesFirst)
{
    TForm form;
    const QSize wall = QPixmap(QStringLiteral(":/wall.bmp")).size();
    ASSERT_NE(wall, QSize(10, 10));

    TImage fittedFirst(&form);
    fittedFirst.resize(10, 10);
    fittedFirst.SetAutoSize(true);
    EXPECT_EQ(fittedFirst.size(), QSize(10, 10)) << "no picture yet";
    fittedFirst.LoadPicture(QStringLiteral(":/wall.bmp"));
    EXPECT_EQ(fittedFirst.size(), wall);

    TImage loadedFirst(&form);
    loadedFirst.resize(10, 10);
    loadedFirst.LoadPicture(QStringLiteral(":/wall.bmp"));
    EXPECT_EQ(loadedFirst.size(), QSize(10, 10)) << "not sized to fit";
    loadedFirst.SetAutoSize(true);
    EXPECT_EQ(loadedFirst.size(), wall);
}

// Counts the paints a picture gets.
class Paints : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

TEST(APicture, OnTheScreenIsRedrawnWhenItsPictureOrStretchChanges)
{
    TForm form;
    TImage picture(&form);
    picture.resize(15, 15);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    Paints paints;
    picture.installEventFilter(&paints);
    const std::array<std::function<void()>, 2> changes = {
        [&] { picture.LoadPicture(QStringLiteral(":/ball.bmp")); },
        [&] { picture.SetStretch(true); },
    };
    for (const auto &change : changes) {
        QCoreApplication::processEvents();
        paints.count = 0;
        change();
        QCoreApplication::processEvents();
        EXPECT_EQ(paints.count, 1);
    }
}

} // namespace
