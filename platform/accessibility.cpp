#include "platform/accessibility.h"

#include "platform/error_box.h"
#include "platform/form.h"
#include "platform/image.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

constexpr const char *HiddenProperty = "palla_hidden_from_screen_readers";

// A window, read as one rather than as a filler, that lists its children as Qt does,
// less those kept out.
class TFormAccessible : public QAccessibleWidget
{
public:
    explicit TFormAccessible(QWidget *form)
        : QAccessibleWidget(form, form->isWindow() ? QAccessible::Window : QAccessible::Client)
    {}

    int childCount() const override { return int(Children().size()); }

    // Any index may be asked for: one outside the list has no child (and Qt no interface).
    QAccessibleInterface *child(int index) const override
    {
        return QAccessible::queryAccessibleInterface(Children().value(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        return int(Children().indexOf(qobject_cast<QWidget *>(child->object())));
    }

private:
    QList<QWidget *> Children() const
    {
        QList<QWidget *> children;
        for (QObject *object : widget()->children()) {
            auto *child = qobject_cast<QWidget *>(object);
            if (child && !child->isWindow() && !child->property(HiddenProperty).toBool())
                children.append(child);
        }
        return children;
    }
};

// Asked first with the object's own class name; the object itself says what it is.
QAccessibleInterface *Factory(const QString & /*className*/, QObject *object)
{
    if (auto *image = qobject_cast<TImage *>(object))
        return new QAccessibleWidget(image, QAccessible::Graphic);
    if (auto *form = qobject_cast<TForm *>(object))
        return new TFormAccessible(form);
    if (auto *box = qobject_cast<TErrorBox *>(object))
        return new QAccessibleWidget(box, QAccessible::AlertMessage);
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
}

void HideFromScreenReaders(QWidget &widget)
{
    widget.setProperty(HiddenProperty, true);
}
