#include "platform/error_box.h"
#include "platform/image.h"
#include "sim/ball.h"
#include "ui/main_window.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <limits>

namespace {

// Qt's look-up takes a mutable object but only reads it; the ball's picture is const here.
QAccessibleInterface *Accessible(const QObject *object)
{
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast)
    return QAccessible::queryAccessibleInterface(const_cast<QObject *>(object));
}

// What a screen reader is told the window holds, one level down.
QList<QAccessibleInterface *> ChildrenOf(const QWidget &window)
{
    QList<QAccessibleInterface *> children;
    QAccessibleInterface *form = Accessible(&window);
    for (int i = 0; i < form->childCount(); ++i)
        children.append(form->child(i));
    return children;
}

struct Control
{
    const char *object;
    const char16_t *text;        // what the button shows
    const char16_t *name;        // what a screen reader says
    const char16_t *description; // and what it says the control does
};

void PrintTo(const Control &c, std::ostream *out)
{
    *out << c.object;
}

class AButton : public ::testing::TestWithParam<Control>
{
protected:
    TForm1 window;
};

TEST_P(AButton, IsNamedForWhatItDoesAndDescribedWhileShowingItsCaption)
{
    auto *button = window.findChild<QPushButton *>(QLatin1String(GetParam().object));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QString::fromUtf16(GetParam().text));
    QAccessibleInterface *accessible = Accessible(button);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf16(GetParam().name));
    EXPECT_EQ(accessible->text(QAccessible::Description),
              QString::fromUtf16(GetParam().description));
}

// Each launches the ball the way its arrow points (screen directions, y downwards).
INSTANTIATE_TEST_SUITE_P(
    Pad, AButton,
    ::testing::Values(
        Control{"Button6", u"\\", u"Su a sinistra", u"Lancia la palla in alto a sinistra"},
        Control{"Button3", u"^", u"Su", u"Lancia la palla verso l'alto"},
        Control{"Button7", u"/", u"Su a destra", u"Lancia la palla in alto a destra"},
        Control{"Button4", u"<", u"Sinistra", u"Lancia la palla verso sinistra"},
        Control{"Button1", u"Alt", u"Alt", u"Ferma la palla"},
        Control{"Button2", u">", u"Destra", u"Lancia la palla verso destra"},
        Control{"Button8", u"/", u"Gi\u00f9 a sinistra", u"Lancia la palla in basso a sinistra"},
        Control{"Button5", u"v", u"Gi\u00f9", u"Lancia la palla verso il basso"},
        Control{"Button9", u"\\", u"Gi\u00f9 a destra", u"Lancia la palla in basso a destra"},
        Control{"Button10", u"Imposta", u"Imposta",
                u"Lancia la palla con intensit\u00e0, angolo e smorzamento scritti sopra"}));

class AnEditBox : public ::testing::TestWithParam<Control>
{
protected:
    TForm1 window;
};

TEST_P(AnEditBox, IsNamedByItsCaptionAndLabelledByIt)
{
    const Control &p = GetParam();
    auto *edit = window.findChild<QWidget *>(QLatin1String(p.object));
    ASSERT_NE(edit, nullptr);
    auto *caption = window.findChild<QLabel *>(QString::fromUtf16(p.text));
    ASSERT_NE(caption, nullptr);
    QAccessibleInterface *accessible = Accessible(edit);
    EXPECT_EQ(accessible->role(), QAccessible::EditableText);
    EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf16(p.name));
    EXPECT_EQ(accessible->text(QAccessible::Description), QString::fromUtf16(p.description));
    const auto labels = accessible->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->object(), caption);
}

INSTANTIATE_TEST_SUITE_P(Values, AnEditBox,
                         ::testing::Values(Control{"Edit1", u"Label1", u"Intensit\u00e0",
                                                   u"Velocit\u00e0 di lancio, in pixel al secondo"},
                                           Control{"Edit2", u"Label2", u"Angolo",
                                                   u"Direzione di lancio, in gradi in senso "
                                                   u"orario da destra"},
                                           Control{"Edit3", u"Label3", u"Smorzamento",
                                                   u"Velocit\u00e0 persa ogni secondo"}));

struct Picture
{
    QRect place;
    const char16_t *name;
    const char16_t *description;
};

void PrintTo(const Picture &p, std::ostream *out)
{
    *out << QString::fromUtf16(p.name).toStdString();
}

class APictureOnTheField : public ::testing::TestWithParam<Picture>
{
protected:
    TForm1 window;
};

// Each wall is named for the side of the box it stands on, and the ball for what it is.
TEST_P(APictureOnTheField, IsNamedForWhatStandsThere)
{
    const Picture &p = GetParam();
    QList<QAccessibleInterface *> there;
    for (QAccessibleInterface *child : ChildrenOf(window)) {
        if (child->role() == QAccessible::Graphic
            && qobject_cast<const QWidget *>(child->object())->geometry() == p.place)
            there.append(child);
    }
    ASSERT_EQ(there.size(), 1);
    EXPECT_EQ(there.front()->text(QAccessible::Name), QString::fromUtf16(p.name));
    EXPECT_EQ(there.front()->text(QAccessible::Description), QString::fromUtf16(p.description));
}

INSTANTIATE_TEST_SUITE_P(
    Field, APictureOnTheField,
    ::testing::Values(Picture{{10, 10, 15, 15}, u"Palla", u"La palla che si muove nel campo"},
                      Picture{{146, 96, 15, 56}, u"Muro sinistro", u"Fa rimbalzare la palla"},
                      Picture{{217, 96, 16, 56}, u"Muro destro", u"Fa rimbalzare la palla"},
                      Picture{{154, 88, 71, 17}, u"Muro superiore", u"Fa rimbalzare la palla"},
                      Picture{{154, 143, 71, 18}, u"Muro inferiore", u"Fa rimbalzare la palla"}));

TEST(Accessibility, TheWindowHoldsTheNamedBallAndWallsButNoneOfTheirTemplates)
{
    TForm1 window;
    EXPECT_EQ(Accessible(&window)->role(), QAccessible::Window);
    QStringList pictures;
    for (QAccessibleInterface *child : ChildrenOf(window)) {
        EXPECT_FALSE(child->text(QAccessible::Name).isEmpty())
            << child->object()->objectName().toStdString();
        EXPECT_EQ(child->parent()->object(), &window);
        EXPECT_EQ(ChildrenOf(window).indexOf(child), Accessible(&window)->indexOfChild(child));
        if (child->role() == QAccessible::Graphic) {
            EXPECT_TRUE(child->object()->objectName().isEmpty()) << "a template";
            EXPECT_FALSE(child->text(QAccessible::Description).isEmpty())
                << child->text(QAccessible::Name).toStdString();
            pictures.append(child->text(QAccessible::Name));
        }
    }
    pictures.sort();
    EXPECT_EQ(pictures, QStringList({"Muro destro", "Muro inferiore", "Muro sinistro",
                                     "Muro superiore", "Palla"}));
    EXPECT_EQ(Accessible(&window.GetPalla()->GetImmagine())->text(QAccessible::Name),
              QStringLiteral("Palla"));
}

// A screen reader may ask for any index; what is not in the list is not there.
TEST(Accessibility, TheWindowAnswersNothingOutsideItsListOfChildren)
{
    TForm1 window;
    QAccessibleInterface *form = Accessible(&window);
    const int count = form->childCount();
    ASSERT_GT(count, 0);
    for (const int index : {-1, count, count + 1, std::numeric_limits<int>::min()})
        EXPECT_EQ(form->child(index), nullptr) << index;
    EXPECT_EQ(form->indexOfChild(nullptr), -1);
    const auto *template_ = window.findChild<TImage *>(QStringLiteral("Image1"));
    ASSERT_NE(template_, nullptr);
    EXPECT_EQ(form->indexOfChild(Accessible(template_)), -1);
}

// Whatever place a control kept out has among a window's children, and whichever comes
// first, the others are all heard.
TEST(Accessibility, AWindowLeavesOutOnlyTheControlsItsFormKeepsOut)
{
    TForm form;
    auto *first = new QLabel(QStringLiteral("Primo"), &form);
    auto *keptOut = new QLabel(QStringLiteral("Modello"), &form);
    keptOut->setProperty("hiddenFromScreenReaders", true);
    auto *last = new QPushButton(QStringLiteral("Ultimo"), &form);
    QList<QObject *> heard;
    for (QAccessibleInterface *child : ChildrenOf(form))
        heard.append(child->object());
    EXPECT_EQ(heard, (QList<QObject *>{first, last}));
}

// An error box opened over the window is a window of its own to a screen reader.
TEST(Accessibility, ABoxOpenedOverTheWindowIsNotOneOfItsChildren)
{
    TForm1 window;
    TErrorBox box(QStringLiteral("palla"), QStringLiteral("Errore"), &window);
    for (QAccessibleInterface *child : ChildrenOf(window))
        EXPECT_NE(child->object(), &box);
    EXPECT_EQ(Accessible(&window)->indexOfChild(Accessible(&box)), -1);
}

TEST(Accessibility, EveryControlAndCaptionIsHeard)
{
    TForm1 window;
    const QList<QAccessibleInterface *> children = ChildrenOf(window);
    // Ten buttons, three edit boxes, eight captions, the ball and four walls.
    EXPECT_EQ(children.size(), 26);
    for (const QWidget *control : window.findChildren<QWidget *>()) {
        if (qobject_cast<const TImage *>(control))
            continue;
        EXPECT_TRUE(children.contains(Accessible(control))) << control->objectName().toStdString();
    }
}

} // namespace
