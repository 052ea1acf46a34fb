#pragma once

#include <QDialog>

class QLayout;
class QLabel;
class QTextEdit;
class QPushButton;

// The error message box: the error icon, the message as plain text, one OK button with the
// focus, the program's title as caption; screen readers read it out as an alert. A message
// too long for the screen, or with a word wider than the box can be, is shown in a scrolling
// view that wraps it anywhere, so the box and its button stay on the screen and every
// character can still be read. Closed, it lets go of its window but not of its controls: a
// screen reader told that it closed asks about it afterwards, and is answered while the box
// lives on.
class TErrorBox : public QDialog
{
    Q_OBJECT

public:
    TErrorBox(const QString &title, const QString &message, QWidget *parent);

    const QString &Text() const { return FText; }
    QPushButton *OkButton() const { return FOk; }
    // Where the message is shown: in the label, or, when it scrolls, in the view.
    QLabel *Label() const { return FLabel; }
    QTextEdit *View() const { return FView; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool ShowInLabel(QLayout &layout, int room, int height);
    void ShowInScrollingView(QLayout &layout, int width);
    void FitToText();
    QSize LargestSize() const;
    QRect AvailableArea() const;
    QMargins FrameMargins() const;

    QString FText;
    QLabel *FLabel = nullptr;
    QTextEdit *FView = nullptr;
    QPushButton *FOk = nullptr;
};
