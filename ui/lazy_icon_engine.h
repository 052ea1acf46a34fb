#pragma once

#include <QIconEngine>
#include <QList>
#include <QString>

// An icon drawn at several square sizes, one file per size, that reads a file only when
// a pixmap of its size is asked for. Qt's own file icons read every file, and load every
// image plugin to guess their format, as soon as the file is added; most platforms never
// ask for a window's icon at all.
class LazyIconEngine : public QIconEngine
{
public:
    struct Drawing
    {
        int side;
        QString file;
    };

    explicit LazyIconEngine(QList<Drawing> drawings);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override;
    bool isNull() override;

private:
    // The smallest drawing at least as large as the size, or else the largest.
    const Drawing &BestFor(const QSize &size) const;

    QList<Drawing> FDrawings;
};
