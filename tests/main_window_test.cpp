#include "tests/support/timer_expiries.h"

#include "platform/image.h"
#include "sim/ball.h"
#include "ui/main_window.h"
#include "ui/window_placement.h"

#include <QApplication>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

TEST(MainWindow, OpensAsLaidOutWithTheBallStillAtTenTen)
{
    TForm1 window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Form1"));
    EXPECT_EQ(window.size(), QSize(688, 540));
    EXPECT_EQ(window.Color(), clInactiveBorder);

    const TPalla &palla = *window.GetPalla();
    EXPECT_EQ(palla.GetImmagine().geometry(), QRect(10, 10, 15, 15));
    EXPECT_EQ(palla.GetVettore().GetIntensita(), 0);
    EXPECT_EQ(palla.GetVettore().GetAngolo(), 0);
    EXPECT_EQ(palla.GetSmorzamento(), 0);
    EXPECT_FALSE(palla.InMoto());

    auto *template_ = window.findChild<TImage *>(QStringLiteral("Image1"));
    ASSERT_NE(template_, nullptr);
    EXPECT_TRUE(template_->isHidden());
    EXPECT_EQ(template_->geometry(), QRect(496, 0, 15, 15));

    const QStringList edits{"150", "20", "0"};
    for (int i = 0; i < 3; ++i) {
        auto *edit = window.findChild<QLineEdit *>(QStringLiteral("Edit%1").arg(i + 1));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), edits[i]);
    }
}

// A normal window: it resizes as the user drags it, every caption is drawn as enabled text,
// and the keyboard starts on "Alt", the pad's middle.
TEST(MainWindow, IsResizableWithEveryCaptionEnabledAndStartsTheKeyboardOnAlt)
{
    TForm1 window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(QApplication::focusWidget(),
              window.findChild<QPushButton *>(QStringLiteral("Button1")));
    for (const QLabel *caption : window.findChildren<QLabel *>())
        EXPECT_TRUE(caption->isEnabled()) << caption->text().toStdString();
    for (const QSize size : {QSize(800, 600), QSize(500, 400)}) {
        window.resize(size);
        EXPECT_EQ(window.size(), size);
    }
}

// The window's layout, control by control.
struct Control
{
    const char *name = nullptr;
    const char *kind = nullptr;
    QRect place;
    const char16_t *text = nullptr; // caption, edit box text or picture
    int tabOrder = -1;              // -1: not a tab stop
    bool visible = true;
    bool stretch = false;  // a picture scaled to fill its control
    bool autoSize = false; // a control that takes its picture's size
};

// Labels keep their place and take the size their caption needs in the font at hand.
constexpr std::array<Control, 26> Layout{{
    {"Image1", "TImage", {496, 0, 15, 15}, u":/ball.bmp", -1, false, false, true},
    {"Label1", "QLabel", {600, 416, 40, 13}, u"Intensit\u00e0", -1, true},
    {"Label2", "QLabel", {600, 448, 33, 13}, u"Angolo", -1, true},
    {"Label3", "QLabel", {432, 480, 64, 13}, u"Smorzamento", -1, true},
    {"Label4", "QLabel", {456, 432, 38, 13}, u"Velocit\u00e0", -1, true},
    {"Image2", "TImage", {217, 96, 16, 56}, u":/wall.bmp", -1, true, true},
    {"Image3", "TImage", {146, 96, 15, 56}, u":/wall.bmp", -1, true, true},
    {"Label5", "QLabel", {120, 120, 18, 13}, u"Left", -1, true},
    {"Label6", "QLabel", {240, 120, 25, 13}, u"Right", -1, true},
    {"Image4", "TImage", {154, 88, 71, 17}, u":/wall.bmp", -1, true, true},
    {"Label7", "QLabel", {176, 72, 19, 13}, u"Top", -1, true},
    {"Image5", "TImage", {154, 143, 71, 18}, u":/wall.bmp", -1, true, true},
    {"Label8", "QLabel", {176, 168, 33, 13}, u"Bottom", -1, true},
    {"Button1", "TButton", {536, 344, 25, 25}, u"Alt", 0, true},
    {"Button2", "TButton", {568, 344, 25, 25}, u">", 1, true},
    {"Button3", "TButton", {536, 312, 25, 25}, u"^", 2, true},
    {"Button4", "TButton", {504, 344, 27, 25}, u"<", 3, true},
    {"Button5", "TButton", {536, 376, 27, 25}, u"v", 4, true},
    {"Button6", "TButton", {504, 312, 25, 25}, u"\\", 5, true},
    {"Button7", "TButton", {568, 312, 25, 25}, u"/", 6, true},
    {"Button8", "TButton", {504, 376, 25, 25}, u"/", 7, true},
    {"Button9", "TButton", {568, 376, 25, 25}, u"\\", 8, true},
    {"Edit1", "QLineEdit", {504, 408, 89, 21}, u"150", 9, true},
    {"Edit2", "QLineEdit", {504, 440, 89, 21}, u"20", 10, true},
    {"Edit3", "QLineEdit", {504, 472, 89, 21}, u"0", 11, true},
    {"Button10", "TButton", {504, 504, 89, 25}, u"Imposta", 12, true},
}};

QString TextOf(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *button = qobject_cast<const QPushButton *>(control))
        return button->text();
    if (const auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    if (const auto *image = qobject_cast<const TImage *>(control))
        return image->PictureSource();
    return {};
}

TEST(MainWindow, HasEveryControlOfItsLayoutInPlaceAndNothingElse)
{
    TForm1 window;
    window.show();
    QList<QWidget *> made;
    for (QObject *child : window.children()) {
        if (auto *widget = qobject_cast<QWidget *>(child); widget && !widget->isWindow())
            made.append(widget);
    }
    // Beside them, the ball and the four walls.
    EXPECT_EQ(made.size(), static_cast<qsizetype>(Layout.size() + 5));

    std::vector<QWidget *> tabStops(13);
    for (const Control &c : Layout) {
        SCOPED_TRACE(c.name);
        auto *control
            = window.findChild<QWidget *>(QLatin1String(c.name), Qt::FindDirectChildrenOnly);
        ASSERT_NE(control, nullptr);
        EXPECT_STREQ(control->metaObject()->className(), c.kind);
        EXPECT_EQ(control->pos(), c.place.topLeft());
        if (qobject_cast<QLabel *>(control))
            EXPECT_EQ(control->size(), control->sizeHint());
        else
            EXPECT_EQ(control->size(), c.place.size());
        EXPECT_EQ(TextOf(control), QString::fromUtf16(c.text));
        EXPECT_EQ(control->isVisible(), c.visible);
        if (const auto *image = qobject_cast<const TImage *>(control)) {
            EXPECT_EQ(image->Stretch(), c.stretch);
            EXPECT_EQ(image->AutoSize(), c.autoSize);
        }
        EXPECT_EQ(control->focusPolicy() != Qt::NoFocus, c.tabOrder >= 0);
        if (c.tabOrder >= 0)
            tabStops.at(static_cast<std::size_t>(c.tabOrder)) = control;
    }
    for (std::size_t i = 0; i + 1 < tabStops.size(); ++i)
        EXPECT_EQ(tabStops[i]->nextInFocusChain(), tabStops[i + 1]) << i;
}

TEST(MainWindow, TabsThroughThePadThenTheEditBoxesThenImposta)
{
    TForm1 window;
    const QStringList order{"Button1", "Button2", "Button3", "Button4", "Button5",
                            "Button6", "Button7", "Button8", "Button9", "Edit1",
                            "Edit2",   "Edit3",   "Button10"};
    QWidget *widget = window.findChild<QWidget *>(order.front());
    for (const QString &next : order.mid(1)) {
        widget = widget->nextInFocusChain();
        EXPECT_EQ(widget->objectName(), next);
    }
}

TEST(MainWindow, LabelsShowTheirWholeCaptionFromTheirLaidOutPlace)
{
    TForm1 window;
    const QList<QLabel *> labels = window.findChildren<QLabel *>();
    ASSERT_EQ(labels.size(), 8);
    for (const QLabel *label : labels) {
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()))
            << label->text().toStdString();
        EXPECT_EQ(label->font().pointSize(), 8);
        // Buttons and edit boxes lie over captions: none may hide part of one.
        for (const QWidget *control : window.findChildren<QWidget *>()) {
            if (qobject_cast<const QPushButton *>(control)
                || qobject_cast<const QLineEdit *>(control)) {
                EXPECT_FALSE(label->geometry().intersects(control->geometry()))
                    << label->text().toStdString() << " under "
                    << control->objectName().toStdString();
            }
        }
    }
    auto *smorzamento = window.findChild<QLabel *>(QStringLiteral("Label3"));
    EXPECT_EQ(smorzamento->pos(), QPoint(432, 480));
    EXPECT_EQ(smorzamento->text(), QStringLiteral("Smorzamento"));
    EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("Label1"))->text(),
              QStringLiteral("Intensit\u00e0"));
}

TEST(MainWindow, WritesItsCaptionsInItsOwnLiberationSans)
{
    TForm1 window;
    for (const QLabel *label : window.findChildren<QLabel *>())
        EXPECT_EQ(QFontInfo(label->font()).family(), QStringLiteral("Liberation Sans"))
            << label->text().toStdString();
}

struct Placement
{
    QPoint wanted;
    QSize size;
    QRect available;
    QPoint placed;
};

void PrintTo(const Placement &p, std::ostream *out)
{
    *out << "size " << p.size.width() << "x" << p.size.height() << " on " << p.available.width()
         << "x" << p.available.height() << " at " << p.available.x() << "," << p.available.y();
}

class WindowPlacement : public ::testing::TestWithParam<Placement>
{};

TEST_P(WindowPlacement, KeepsTheWholeWindowOnTheScreen)
{
    const Placement &p = GetParam();
    EXPECT_EQ(NearestFittingPosition(p.wanted, p.size, p.available), p.placed);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WindowPlacement,
    ::testing::Values(Placement{{1282, 158}, {700, 580}, {0, 0, 1920, 1080}, {1220, 158}},
                      Placement{{1282, 158}, {600, 500}, {0, 0, 1920, 1080}, {1282, 158}},
                      Placement{{1282, 158}, {688, 540}, {0, 0, 800, 600}, {112, 60}},
                      Placement{{1282, 158}, {688, 540}, {1920, 0, 1920, 1080}, {1920, 158}},
                      Placement{{-50, -20}, {688, 540}, {0, 30, 1920, 1050}, {0, 30}},
                      Placement{{1282, 158}, {688, 540}, {0, 0, 640, 480}, {0, 0}}));

// What the window shows, read off a grab of it.
class Rendering : public ::testing::Test
{
protected:
    QColor PixelAt(int x, int y) { return window.grab().toImage().pixelColor(x, y); }
    TPalla &Palla() { return *window.GetPalla(); }

    TForm1 window;
};

TEST_F(Rendering, ShowsTheFaceAtTenTenTheWallsAndNothingWhereTheTemplateLies)
{
    const QColor background(0xf4, 0xf7, 0xfc);
    EXPECT_EQ(PixelAt(10, 10), QColor(Qt::white)); // the face's corner
    EXPECT_EQ(PixelAt(17, 17), QColor(Qt::yellow));
    EXPECT_EQ(PixelAt(10, 17), QColor(Qt::black)); // its outline
    EXPECT_EQ(PixelAt(503, 7), background);
    EXPECT_EQ(PixelAt(5, 5), background);
    for (const QPoint wall :
         {QPoint(153, 120), QPoint(225, 120), QPoint(190, 95), QPoint(190, 150)})
        EXPECT_EQ(PixelAt(wall.x(), wall.y()), QColor(Qt::black));

    // Each side's name is written beside its wall.
    const QImage shown = window.grab().toImage();
    for (const char *name : {"Label5", "Label6", "Label7", "Label8"}) {
        const QRect caption = window.findChild<QLabel *>(QLatin1String(name))->geometry();
        int ink = 0;
        for (int y = caption.top(); y <= caption.bottom(); ++y)
            for (int x = caption.left(); x <= caption.right(); ++x)
                ink += qGray(shown.pixel(x, y)) < 128;
        EXPECT_GT(ink, 10) << name;
    }
}

TEST_F(Rendering, DrawsTheBallOverLabelsAndTemplatesButUnderButtonsAndWalls)
{
    Palla().Sposta(110, 110); // over the "Left" caption at (120, 120)
    EXPECT_EQ(PixelAt(127, 127), QColor(Qt::yellow));

    Palla().Sposta(26, -24); // at (146, 96), under the "Left" wall
    EXPECT_EQ(PixelAt(153, 103), QColor(Qt::black));

    Palla().Sposta(368, 412); // beneath "Imposta"
    const QRect button = window.findChild<QPushButton *>(QStringLiteral("Button10"))->geometry();
    ASSERT_TRUE(button.contains(QPoint(521, 515)));
    EXPECT_NE(PixelAt(521, 515), QColor(Qt::yellow));
}

// The window as a screen of `ratio` device pixels per pixel shows it.
QImage RenderedAt(QWidget &window, qreal ratio)
{
    QPixmap shown(window.size() * ratio);
    shown.setDevicePixelRatio(ratio);
    window.render(&shown);
    return shown.toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(Rendering, DrawsTheBallPixelForPixelFromItsBitmapAtOneDevicePixelPerPixel)
{
    const QImage bitmap
        = QImage(QStringLiteral(":/ball.bmp")).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(RenderedAt(window, 1).copy(10, 10, 15, 15), bitmap);
}

class SharpRendering : public ::testing::TestWithParam<int>
{};

TEST_P(SharpRendering, DrawsTheBallFromTheDrawingForItsResolutionAndTheWallsSolid)
{
    const int ratio = GetParam();
    TForm1 window;
    const QImage shown = RenderedAt(window, ratio);
    const QImage drawing
        = QImage(QStringLiteral(":/ball@%1x.png").arg(ratio)).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(drawing.size(), QSize(15, 15) * ratio);
    EXPECT_EQ(shown.copy(10 * ratio, 10 * ratio, 15 * ratio, 15 * ratio), drawing);

    // The same face: white corners, yellow inside, a dark outline.
    EXPECT_EQ(drawing.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(drawing.pixelColor(7 * ratio, 8 * ratio), QColor(Qt::yellow));
    EXPECT_LT(qGray(drawing.pixel(7 * ratio + ratio / 2, 0)), 64);

    for (const QRect wall : {QRect(146, 96, 15, 56), QRect(217, 96, 16, 56), QRect(154, 88, 71, 17),
                             QRect(154, 143, 71, 18)}) {
        const QRect pixels(wall.topLeft() * ratio, wall.size() * ratio);
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                ASSERT_EQ(shown.pixel(x, y), qRgb(0, 0, 0)) << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, SharpRendering, ::testing::Values(2, 3));

TEST(MainWindow, ScalesTheBallSmoothlyFromASharperDrawingBetweenWholeRatios)
{
    TForm1 window;
    const QImage bitmap
        = QImage(QStringLiteral(":/ball.bmp")).convertToFormat(QImage::Format_RGB32);
    for (const qreal ratio : {1.25, 1.5}) {
        const int side = qRound(15 * ratio);
        const QImage ball
            = RenderedAt(window, ratio).copy(QRect(QPoint(10, 10) * ratio, QSize(side, side)));
        // Enlarged pixel by pixel, the bitmap would give blocks of its few colours.
        EXPECT_NE(ball, bitmap.scaled(side, side)) << ratio;
        QSet<QRgb> colours;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                colours.insert(ball.pixel(x, y));
        EXPECT_GT(colours.size(), 8) << ratio;
    }
}

// Records the background colours a window takes, to the very last one, set while it goes.
class Backgrounds : public QObject
{
public:
    explicit Backgrounds(QWidget &window) { window.installEventFilter(this); }

    std::vector<QColor> seen;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::PaletteChange)
            seen.push_back(static_cast<QWidget *>(watched)->palette().color(QPalette::Window));
        return false;
    }
};

TEST_F(Rendering, DrawsTheBallUnderEachOfTheFourWalls)
{
    // Where the ball's face would show yellow, inside each wall: Right, Left, Top, Bottom.
    for (const QPoint place :
         {QPoint(217, 100), QPoint(146, 96), QPoint(180, 88), QPoint(180, 143)}) {
        const TImage &ball = Palla().GetImmagine();
        Palla().Sposta(place.x() - ball.Left(), place.y() - ball.Top());
        EXPECT_EQ(PixelAt(place.x() + 7, place.y() + 7), QColor(Qt::black))
            << place.x() << "," << place.y();
    }
}

TEST(MainWindow, ClosingItWithTheBallAndWallsRunningTurnsItBlueAndLeavesNoTickBehind)
{
    auto window = std::make_unique<TForm1>();
    window->show();
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Button9")), Qt::LeftButton);
    {
        const TimerExpiries running;
        EXPECT_TRUE(QTest::qWaitFor([&] { return running.count() >= 6; }, 5000));
    }
    Backgrounds backgrounds(*window);
    window.reset();
    ASSERT_FALSE(backgrounds.seen.empty());
    EXPECT_EQ(backgrounds.seen.back(), QColor::fromRgb(clBlue));

    // Whatever still reached a timer now would reach a ball or a wall that is gone.
    const TimerExpiries after(TimerExpiries::Swallow);
    QTest::qWait(150);
    EXPECT_EQ(after.count(), 0);
}

TEST(MainWindow, OnAScreenTooNarrowForItsLaidOutPlaceOpensAsFarRightAsItFits)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(available, QRect(0, 0, 800, 800)); // the offscreen platform's own screen
    TForm1 window;
    window.show();
    // It keeps its laid-out top and lies against the right edge; the frame's width is the
    // slack, as the window manager draws the frame only once the window shows.
    EXPECT_EQ(window.pos().y(), TForm1::LaidOutPosition.y());
    const int frame = window.frameGeometry().width() - window.width();
    EXPECT_LE(std::abs(window.frameGeometry().right() - available.right()), frame);
}

} // namespace
