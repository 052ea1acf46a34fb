#pragma once

#include <QPushButton>

#include <functional>

class QAbstractButton;

// A push button that Return and keypad Enter press as Space does: down on the key's
// press, clicked on its release, with the key's auto-repeat ignored.
class TButton : public QPushButton
{
    Q_OBJECT

public:
    explicit TButton(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
};

// Binds a button's click to a handler, dispatched through the error handler.
void OnClick(QAbstractButton *button, std::function<void()> handler);
