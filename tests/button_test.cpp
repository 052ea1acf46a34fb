#include "platform/button.h"

#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Key
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *name;
};

void PrintTo(const Key &k, std::ostream *out)
{
    *out << k.name;
}

// A button and the number of times its handler ran.
class AKeyOnAButton : public ::testing::TestWithParam<Key>
{
protected:
    AKeyOnAButton()
    {
        OnClick(&button, [this] { ++clicks; });
    }

    void Send(QEvent::Type type, bool autoRepeat = false)
    {
        QKeyEvent event(type, GetParam().key, GetParam().modifiers, QString(), autoRepeat);
        QCoreApplication::sendEvent(&button, &event);
    }

    TButton button;
    int clicks = 0;
};

TEST_P(AKeyOnAButton, ClicksItOnceOnRelease)
{
    Send(QEvent::KeyPress);
    EXPECT_TRUE(button.isDown());
    EXPECT_EQ(clicks, 0);
    Send(QEvent::KeyRelease);
    EXPECT_FALSE(button.isDown());
    EXPECT_EQ(clicks, 1);
}

TEST_P(AKeyOnAButton, HeldDownWithAutoRepeatStillClicksOnce)
{
    Send(QEvent::KeyPress);
    for (int i = 0; i < 5; ++i) {
        Send(QEvent::KeyRelease, true);
        Send(QEvent::KeyPress, true);
    }
    EXPECT_EQ(clicks, 0);
    Send(QEvent::KeyRelease);
    EXPECT_EQ(clicks, 1);
}

TEST_P(AKeyOnAButton, HeldDownIsCancelledByEscape)
{
    Send(QEvent::KeyPress);
    QTest::keyClick(&button, Qt::Key_Escape);
    Send(QEvent::KeyRelease);
    EXPECT_FALSE(button.isDown());
    EXPECT_EQ(clicks, 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, AKeyOnAButton,
                         ::testing::Values(Key{Qt::Key_Space, Qt::NoModifier, "Space"},
                                           Key{Qt::Key_Return, Qt::NoModifier, "Return"},
                                           Key{Qt::Key_Enter, Qt::KeypadModifier, "Enter"}));

// A window that notes the keys its controls pass on to it.
class KeysPassedOn : public QWidget
{
public:
    std::vector<std::string> received;

protected:
    void keyPressEvent(QKeyEvent *event) override { Note("press", *event); }
    void keyReleaseEvent(QKeyEvent *event) override { Note("release", *event); }

private:
    void Note(const std::string &what, const QKeyEvent &event)
    {
        received.push_back(what + (event.isAutoRepeat() ? " repeated" : ""));
    }
};

// The keys a button leaves alone go on to the window behind it.
std::vector<std::string> PassedOn(const Key &k)
{
    KeysPassedOn window;
    auto *button = new TButton(&window);
    const std::array<std::pair<QEvent::Type, bool>, 5> keys = {{
        {QEvent::KeyPress, false},
        {QEvent::KeyRelease, true},
        {QEvent::KeyPress, true},
        {QEvent::KeyRelease, false},
        {QEvent::KeyRelease, false},
    }};
    for (const auto &[type, autoRepeat] : keys) {
        QKeyEvent event(type, k.key, k.modifiers, QString(), autoRepeat);
        QCoreApplication::sendEvent(button, &event);
    }
    return window.received;
}

TEST(Button, PassesReturnAndEnterOnToItsWindowExactlyAsSpace)
{
    const std::vector<std::string> space = PassedOn({Qt::Key_Space, Qt::NoModifier, "Space"});
    ASSERT_FALSE(space.empty());
    EXPECT_EQ(PassedOn({Qt::Key_Return, Qt::NoModifier, "Return"}), space);
    EXPECT_EQ(PassedOn({Qt::Key_Enter, Qt::KeypadModifier, "Enter"}), space);
}

TEST(Button, IgnoresOtherKeys)
{
    TButton button;
    int clicks = 0;
    OnClick(&button, [&] { ++clicks; });
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_Tab, Qt::Key_Escape})
        QTest::keyClick(&button, key);
    EXPECT_EQ(clicks, 0);
}

} // namespace
