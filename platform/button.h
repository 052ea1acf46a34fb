#pragma once

#include <functional>

class QAbstractButton;

// Binds a button's click to a handler, dispatched through the error handler.
void OnClick(QAbstractButton *button, std::function<void()> handler);
