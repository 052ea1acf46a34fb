#include "platform/accessibility.h"

#include "platform/error_box.h"
#include "platform/form.h"
#include "platform/image.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// A window, read as one rather than as a filler, whose children are Qt's less those its
// form keeps out.
class TFormAccessible : public QAccessibleWidget
{
public:
    explicit TFormAccessible(TForm *form)
        : QAccessibleWidget(form, QAccessible::Window)
    {}

    int childCount() const override { return int(Heard().size()); }
    // Any index may be asked for: one outside the list has no child.
    QAccessibleInterface *child(int index) const override { return Heard().value(index); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(Heard().indexOf(child));
    }

private:
    QList<QAccessibleInterface *> Heard() const
    {
        QList<QAccessibleInterface *> heard;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface *child = QAccessibleWidget::child(i);
            if (!child->object()->property("hiddenFromScreenReaders").toBool())
                heard.append(child);
        }
        return heard;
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
