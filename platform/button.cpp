#include "platform/button.h"

#include "platform/error_handler.h"

#include <QAbstractButton>

void OnClick(QAbstractButton *button, std::function<void()> handler)
{
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [handler = std::move(handler)] { Dispatch(handler); });
}
