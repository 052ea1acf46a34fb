/*
 * Drives the program's window with simulated clicks, typing and key presses, then reads the ball
 * behind it to see what became of its speed, angle, damping and position. The fixtures build on
 * one another: the basic one shows the window, the keyboard one also makes it active, and the
 * error tests start from there. A launch takes its first step at once, so many tests compare the
 * position straight after a click. Later ticks come either from waiting on the event loop or from
 * calling the ball's tick by hand. Where an error is expected, a catcher is set up before the
 * action and records the box.
 */
#include "tests/support/focus_elsewhere.h"
#include "tests/support/message_box_catcher.h"

#include "platform/image.h"
#include "platform/timer.h"
#include "sim/ball.h"
#include "ui/main_window.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The real window, clicked and typed into as a user would.
class ControlPanel : public ::testing::Test
{
protected:
    // The window member is already built when this body runs. A constructor cannot hold an ASSERT,
    // which returns from its function, so a window that fails to show is reported and the test
    // goes on.
    ControlPanel()
    {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void Click(const char *button)
    {
        auto *b = window.findChild<QPushButton *>(QLatin1String(button));
        // A fatal failure here leaves only this helper; the calling test carries on with its next
        // line.
        ASSERT_NE(b, nullptr) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void Type(const char *edit, const QString &text)
    {
        auto *e = window.findChild<QLineEdit *>(QLatin1String(edit));
        ASSERT_NE(e, nullptr) << edit;
        e->clear();
        QTest::keyClicks(e, text);
        // Catches keys the box refused or changed, which would otherwise make the test try another
        // text than the one it names.
        ASSERT_EQ(e->text(), text);
    }
    TPalla &Palla() const { return *window.GetPalla(); }
    QPoint Position() const { return Palla().GetImmagine().pos(); }
    std::int32_t Speed() const { return Palla().GetVettore().GetIntensita(); }
    std::int32_t Angle() const { return Palla().GetVettore().GetAngolo(); }

    // Googletest builds a new fixture for each test, so the ball starts afresh at (10, 10), at
    // speed 0.
    TForm1 window;
};

struct PadButton
{
    const char *button;
    std::int32_t angle;
    // The move expected from the start at (10, 10), in pixels, with y growing downwards.
    QPoint step;
};

// Googletest finds this by the argument's type and names the button in a failure message instead
// of dumping the struct's bytes.
void PrintTo(const PadButton &b, std::ostream *out)
{
    *out << b.button;
}

class DirectionPad : public ControlPanel, public ::testing::WithParamInterface<PadButton>
{};

TEST_P(DirectionPad, LaunchesTheBallAtSpeed150WithNoDampingAndTakesTheFirstStep)
{
    // A damping other than 0 beforehand, so that reading 0 after the click proves the button
    // cleared it.
    Palla().SetSmorzamento(30);
    Click(GetParam().button);
    EXPECT_EQ(Speed(), 150);
    EXPECT_EQ(Angle(), GetParam().angle);
    EXPECT_EQ(Palla().GetSmorzamento(), 0);
    EXPECT_TRUE(Palla().InMoto());
    EXPECT_EQ(Position(), QPoint(10, 10) + GetParam().step);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, DirectionPad,
    ::testing::Values(PadButton{"Button6", 225, {-5, -5}}, PadButton{"Button3", 270, {0, -8}},
                      PadButton{"Button7", 315, {5, -5}}, PadButton{"Button4", 180, {-8, 0}},
                      PadButton{"Button2", 0, {8, 0}}, PadButton{"Button8", 135, {-5, 5}},
                      PadButton{"Button5", 90, {0, 8}}, PadButton{"Button9", 45, {5, 5}}));

// Keys go to the window, which hands them to whichever control has the focus.
class ControlPanelByKeyboard : public ControlPanel
{
protected:
    ControlPanelByKeyboard()
    {
        // Keyboard focus follows the active window, so being shown is not enough for these tests.
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void Press(const char *control, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        auto *c = window.findChild<QWidget *>(QLatin1String(control));
        ASSERT_NE(c, nullptr) << control;
        c->setFocus();
        // Sent to the native window rather than to the control, so the key takes the route through
        // the focus that a real one takes.
        QTest::keyClick(window.windowHandle(), key, modifiers);
    }
};

TEST_F(ControlPanelByKeyboard, ReturnEnterAndSpaceEachPressTheFocusedButton)
{
    Press("Button2", Qt::Key_Return);
    // From (10, 10), 8 to the right gives (18, 10); the next press adds 8 down, giving (18, 18).
    EXPECT_EQ(Position(), QPoint(18, 10));
    Press("Button5", Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Position(), QPoint(18, 18));
    Press("Button1", Qt::Key_Space);
    EXPECT_EQ(Speed(), 1);
}

TEST_F(ControlPanelByKeyboard, ReturnInAnEditBoxPressesNothing)
{
    MessageBoxCatcher boxes;
    // If Return set off Button10, this text would raise an error box, so the empty catcher below
    // shows that it did not.
    Type("Edit3", QStringLiteral("abc"));
    for (const char *edit : {"Edit1", "Edit2", "Edit3"}) {
        Press(edit, Qt::Key_Return);
        Press(edit, Qt::Key_Enter, Qt::KeypadModifier);
    }
    EXPECT_TRUE(boxes.seen().empty());
    EXPECT_FALSE(Palla().InMoto());
    EXPECT_EQ(Speed(), 0);
}

TEST_F(ControlPanelByKeyboard, ReturnOnImpostaWithABadTextShowsTheError)
{
    Type("Edit2", QStringLiteral("abc"));
    MessageBoxCatcher boxes;
    Press("Button10", Qt::Key_Return);
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen().front().text, QStringLiteral("'abc' is not a valid integer value."));
    // The speed box still holds its initial 150, which is taken before the angle's text fails.
    EXPECT_EQ(Speed(), 150);
}

// An error opens its box over the window the user works in, as its parent: centred over it,
// kept above it, sized for its screen and frame; whether a click or a tick raised it.
class AnError : public ControlPanelByKeyboard
{};

TEST_F(AnError, RaisedByAClickOpensItsBoxOverTheWindow)
{
    Type("Edit1", QStringLiteral("abc"));
    MessageBoxCatcher boxes;
    Click("Button10");
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen().front().parent, &window);
}

TEST_F(AnError, RaisedByATickOpensItsBoxOverTheWindow)
{
    ASSERT_EQ(QApplication::activeWindow(), &window);
    MessageBoxCatcher boxes;
    TTimer timer;
    timer.SetInterval(1);
    timer.SetOnTimer([&](QObject *) {
        // Comes before the throw, which leaves the handler at once; a timer still ticking every
        // millisecond could raise more boxes than the one expected.
        timer.SetInterval(0);
        throw std::runtime_error("tick failed");
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.seen().empty(); }));
    EXPECT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen().front().parent, &window);
}

// The focus in another program's window, or in none, while a screen reader presses a button:
// no window of the program is active, and the box still opens over its window, centred.
TEST_F(AnError, RaisedWhileTheWindowIsNotActiveOpensItsBoxOverTheWindow)
{
    Type("Edit1", QStringLiteral("abc"));
    // Kept in a named variable so that it lives to the end of the test, past the opening of the
    // box.
    const FocusElsewhere elsewhere;
    ASSERT_TRUE(elsewhere.taken());
    MessageBoxCatcher boxes;
    QAccessibleInterface *button
        = QAccessible::queryAccessibleInterface(window.findChild<QPushButton *>("Button10"));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->actionInterface(), nullptr);
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The accessible press may click the button only after the call has returned, so the event
    // loop has to run before the box can be there.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.seen().empty(); }));
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen().front().parent, &window);
    const QPoint offCentre = boxes.seen().front().frame.center() - window.frameGeometry().center();
    // Centres are whole pixels, so a little rounding is allowed: off by 1 both ways passes, by 2
    // and 1 fails.
    EXPECT_LE(offCentre.manhattanLength(), 2) << offCentre.x() << "," << offCentre.y();
}

TEST_F(ControlPanel, AltLeavesTheBallMovingInPlaceAtSpeedOne)
{
    Click("Button2");
    Click("Button1");
    EXPECT_EQ(Speed(), 1);
    EXPECT_EQ(Angle(), 0);
    EXPECT_TRUE(Palla().InMoto());
    const QPoint stopped = Position();
    QTest::qWait(200);
    // At speed 1 a tick's step comes to no whole pixel: the ball stands still while it still
    // counts as moving.
    EXPECT_EQ(Position(), stopped);
    EXPECT_TRUE(Palla().InMoto());
}

// "Alt" on a ball launched down (angle 90) with a damping: the speed drops to 1 and the rest
// stays, so the damping decides what the next ticks, driven here by hand, do.
struct AfterAlt
{
    const char16_t *damping;
    // Counts the last tick too, the one allowed to move the ball.
    int ticks;
    bool moving;     // after the last tick
    QPoint lastStep; // the steps before it are all still
};

void PrintTo(const AfterAlt &a, std::ostream *out)
{
    *out << "damping " << QString::fromUtf16(a.damping).toStdString();
}

class Alt : public ControlPanel, public ::testing::WithParamInterface<AfterAlt>
{};

TEST_P(Alt, KeepsTheAngleAndDampingSoTheDampingDecidesWhatFollows)
{
    const AfterAlt &a = GetParam();
    Type("Edit2", QStringLiteral("90"));
    Type("Edit3", QString::fromUtf16(a.damping));
    Click("Button10");
    Click("Button1");
    EXPECT_EQ(Speed(), 1);
    EXPECT_EQ(Angle(), 90);
    EXPECT_EQ(Palla().GetSmorzamento(), QString::fromUtf16(a.damping).toInt());
    const QPoint stopped = Position();
    // Checks all ticks but the last. With damping -10 these are ticks 1 to 9, and the tenth moves
    // the ball 1 down; with damping 10 there is one tick and the loop is skipped.
    for (int tick = 1; tick < a.ticks; ++tick) {
        Palla().Muovi(nullptr);
        ASSERT_EQ(Position(), stopped) << "tick " << tick;
    }
    Palla().Muovi(nullptr);
    EXPECT_EQ(Position(), stopped + a.lastStep);
    EXPECT_EQ(Palla().InMoto(), a.moving);
}

INSTANTIATE_TEST_SUITE_P(
    Dampings, Alt,
    ::testing::Values(AfterAlt{u"10", 1, false, {0, 0}}, // speed 0: stops on the next tick
                      AfterAlt{u"9", 20, true, {0, 0}},  // takes nothing: stands still
                      AfterAlt{u"0", 20, true, {0, 0}},
                      AfterAlt{u"-10", 10, true, {0, 1}})); // one faster a tick, off at 10

TEST_F(ControlPanel, NothingMovesBeforeTheFirstCommand)
{
    QTest::qWait(300); // the walls check all along
    EXPECT_EQ(Position(), QPoint(10, 10));
    EXPECT_EQ(Speed(), 0);
    EXPECT_EQ(Angle(), 0);
    EXPECT_FALSE(Palla().InMoto());
}

TEST_F(ControlPanel, APadButtonOnAMovingBallTakesAwayItsDamping)
{
    Type("Edit3", QStringLiteral("20"));
    Click("Button10");
    ASSERT_TRUE(Palla().InMoto());
    Click("Button5");
    EXPECT_EQ(Speed(), 150);
    EXPECT_EQ(Angle(), 90);
    EXPECT_EQ(Palla().GetSmorzamento(), 0);
    const QPoint before = Position();
    Palla().Muovi(nullptr);
    // A damping left over from the launch would show in the speed after this tick.
    EXPECT_EQ(Speed(), 150);
    EXPECT_EQ(Position(), before + QPoint(0, 8));
}

TEST_F(ControlPanel, AltOnAStoppedBallOnlySetsItsSpeed)
{
    Click("Button1");
    EXPECT_EQ(Speed(), 1);
    EXPECT_FALSE(Palla().InMoto());
    QTest::qWait(120);
    EXPECT_EQ(Position(), QPoint(10, 10));
    Click("Button5");
    // Exactly one step of 8 from the start: the ball had not moved before, and the launch replaced
    // the speed of 1.
    EXPECT_EQ(Position(), QPoint(10, 18));
}

TEST_F(ControlPanel, ImpostaWithTheInitialTextsLaunchesSevenRightAndThreeDown)
{
    Click("Button10");
    EXPECT_EQ(Speed(), 150);
    EXPECT_EQ(Angle(), 20);
    EXPECT_EQ(Palla().GetSmorzamento(), 0);
    EXPECT_EQ(Position(), QPoint(17, 13));
}

TEST_F(ControlPanel, ImpostaTakesBlanksBeforeAndHexadecimal)
{
    Type("Edit1", QStringLiteral(" 200"));
    // Hexadecimal 5A is 5 * 16 + 10 = 90, straight down.
    Type("Edit2", QStringLiteral("$5A"));
    Type("Edit3", QStringLiteral("-20"));
    Click("Button10");
    // One more than the 200 typed: the launch has already taken its first step, and a negative
    // damping adds speed.
    EXPECT_EQ(Speed(), 201);
    EXPECT_EQ(Angle(), 90);
    EXPECT_EQ(Palla().GetSmorzamento(), -20);
    EXPECT_EQ(Position(), QPoint(10, 20));
}

struct BadTexts
{
    const char16_t *speed, *angle, *damping;
    const char16_t *message;
    // What the ball holds after the error. Texts are taken in the order speed, angle, damping, and
    // the first bad one ends it, so "150", "x" leaves speed 150 and angle 0.
    std::int32_t speedAfter, angleAfter, dampingAfter;
};

void PrintTo(const BadTexts &t, std::ostream *out)
{
    for (const char16_t *text : {t.speed, t.angle, t.damping})
        *out << '"' << QString::fromUtf16(text).toStdString() << "\" ";
}

class ImpostaWithABadText : public ControlPanel, public ::testing::WithParamInterface<BadTexts>
{};

TEST_P(ImpostaWithABadText, ShowsTheErrorKeepsWhatWasSetBeforeAndDoesNotLaunch)
{
    const BadTexts &p = GetParam();
    // A value that no row types, so finding it afterwards shows the damping was left alone.
    Palla().SetSmorzamento(7);
    Type("Edit1", QString::fromUtf16(p.speed));
    Type("Edit2", QString::fromUtf16(p.angle));
    Type("Edit3", QString::fromUtf16(p.damping));
    MessageBoxCatcher boxes;
    Click("Button10");
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen().front().text, QString::fromUtf16(p.message));
    EXPECT_EQ(boxes.seen().front().title, QStringLiteral("ui_tests"));
    EXPECT_TRUE(boxes.seen().front().errorIcon);
    // A text such as "<b>x</b>" must appear as typed, not as bold type.
    EXPECT_EQ(boxes.seen().front().format, Qt::PlainText);
    EXPECT_EQ(Speed(), p.speedAfter);
    EXPECT_EQ(Angle(), p.angleAfter);
    EXPECT_EQ(Palla().GetSmorzamento(), p.dampingAfter);
    EXPECT_FALSE(Palla().InMoto());
    EXPECT_EQ(Position(), QPoint(10, 10));
}

// A blank after the number is refused, though one before it is accepted. 2147483648 is one more
// than a signed 32-bit integer holds.
INSTANTIATE_TEST_SUITE_P(
    Texts, ImpostaWithABadText,
    ::testing::Values(
        BadTexts{u"abc", u"20", u"0", u"'abc' is not a valid integer value.", 0, 0, 7},
        BadTexts{u"200 ", u"20", u"0", u"'200 ' is not a valid integer value.", 0, 0, 7},
        BadTexts{u"150", u"x", u"0", u"'x' is not a valid integer value.", 150, 0, 7},
        BadTexts{u"150", u"45", u"", u"'' is not a valid integer value.", 150, 45, 7},
        BadTexts{u"<b>x</b>", u"20", u"0", u"'<b>x</b>' is not a valid integer value.", 0, 0, 7},
        BadTexts{u"2147483648", u"20", u"0", u"'2147483648' is not a valid integer value.", 0, 0,
                 7}));

TEST_F(ControlPanel, ABadTextLeavesAMovingBallMovingWithTheValuesSetBeforeIt)
{
    Click("Button2");
    Type("Edit1", QStringLiteral("300"));
    Type("Edit2", QStringLiteral("90"));
    Type("Edit3", QStringLiteral("abc"));
    const QPoint before = Position();
    MessageBoxCatcher boxes;
    Click("Button10");
    EXPECT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(Speed(), 300);
    EXPECT_EQ(Angle(), 90);
    EXPECT_TRUE(Palla().InMoto());
    // The ball was going right, so only the new angle of 90 can take it down: its running timer
    // goes on with the values set before the error.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Position().y() > before.y() + 30; }, 5000));
}

TEST_F(ControlPanel, APadButtonOnAMovingBallRestartsItWithOneTimer)
{
    Click("Button5");
    Click("Button2");
    // Read after the second launch, so only steps to the right made while waiting are counted.
    const int left = Position().x();
    QTest::qWait(500);
    const int steps = (Position().x() - left) / 8; // it moves right 8 a tick, within the field
    EXPECT_GE(steps, 3);
    // Wide limits, since timers are not exact. A first launch's timer still running beside the
    // second would add its own steps and push the count up.
    EXPECT_LE(steps, 14);
}

} // namespace
