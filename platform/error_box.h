#pragma once

#include <QMessageBox>

class QPlainTextEdit;

// The error message box: error icon, one OK button with the focus, the program's title
// as caption and the message as plain text. A message too long for the screen, or with
// a word wider than the box can be, is shown wrapped anywhere in a scrolling view, so
// the box and its button stay on the screen and every character can still be read.
class TErrorBox : public QMessageBox
{
    Q_OBJECT

public:
    TErrorBox(const QString &title, const QString &message, QWidget *parent);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QRect AvailableArea() const;
    QMargins FrameMargins() const;
    bool FitsOnScreen() const;
    void ShowInScrollingView();

    QPlainTextEdit *FView = nullptr;
    QSize FViewBoxSize;
};
