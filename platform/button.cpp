#include "platform/button.h"

#include "platform/error_handler.h"

#include <QKeyEvent>

namespace {

bool IsReturnOrEnter(const QKeyEvent &event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

// The same key event as if Space had been pressed or released.
QKeyEvent AsSpace(const QKeyEvent &event)
{
    return QKeyEvent(event.type(), Qt::Key_Space, event.modifiers(), QStringLiteral(" "),
                     event.isAutoRepeat(), static_cast<quint16>(event.count()));
}

} // namespace

TButton::TButton(QWidget *parent)
    : QPushButton(parent)
{}

// Handed on as Space, the key takes the button's own path: pressed look, click on
// release, Escape to cancel, auto-repeat ignored.
void TButton::keyPressEvent(QKeyEvent *event)
{
    if (!IsReturnOrEnter(*event)) {
        QPushButton::keyPressEvent(event);
        return;
    }
    QKeyEvent space = AsSpace(*event);
    QPushButton::keyPressEvent(&space);
    event->setAccepted(space.isAccepted());
}

void TButton::keyReleaseEvent(QKeyEvent *event)
{
    if (!IsReturnOrEnter(*event)) {
        QPushButton::keyReleaseEvent(event);
        return;
    }
    QKeyEvent space = AsSpace(*event);
    QPushButton::keyReleaseEvent(&space);
    event->setAccepted(space.isAccepted());
}

void OnClick(QAbstractButton *button, std::function<void()> handler)
{
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [handler = std::move(handler)] { Dispatch(handler); });
}
