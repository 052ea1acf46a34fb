#pragma once

#include <QPixmap>
#include <QWidget>

// A picture on its parent window. Its Left, Top, Width and Height are the widget's
// geometry in whole pixels. Like a label, a picture is painted on the window itself:
// pictures and labels stack in the order they were made, later over earlier, and
// always under the window's buttons and edit boxes, even when made after them.
class TImage : public QWidget
{
    Q_OBJECT
    // Set by the window's form.
    Q_PROPERTY(QString picture READ PictureSource WRITE LoadPicture)
    Q_PROPERTY(bool stretch READ Stretch WRITE SetStretch)
    Q_PROPERTY(bool autoSize READ AutoSize WRITE SetAutoSize)

public:
    // A picture made on a window that is already showing appears at once.
    explicit TImage(QWidget *parent = nullptr);

    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetLeft(int left) { move(left, y()); }
    void SetTop(int top) { move(x(), top); }
    void SetWidth(int width) { resize(width, height()); }
    void SetHeight(int height) { resize(width(), height); }

    QString PictureSource() const { return FSource; }
    void LoadPicture(const QString &source);
    // Takes its own copy of another control's picture, with the name and description
    // that tell screen readers what it shows.
    void AssignPicture(const TImage &other);
    const QPixmap &Picture() const { return FPicture; }

    // A stretched picture is scaled to fill the control; otherwise it sits at the
    // top-left corner at its own size.
    bool Stretch() const { return FStretch; }
    void SetStretch(bool stretch);
    // An auto-sized control takes its picture's size.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void SetPicture(QPixmap picture);
    void FitToPicture();
    void StayUnderWindowedControls();

    QString FSource;
    QPixmap FPicture;
    bool FStretch = false;
    bool FAutoSize = false;
};
