#include "platform/picture_file.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class PictureFiles : public ::testing::Test
{
protected:
    // A picture of `size` pixels saved in `format` under `name`.
    QString Saved(const QString &name, QSize size, const char *format = "PNG")
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::red);
        QString path = folder.filePath(name);
        EXPECT_TRUE(image.save(path, format));
        return path;
    }

    QTemporaryDir folder;
};

TEST_F(PictureFiles, AreReadOnceAndShared)
{
    const QString path = Saved(QStringLiteral("one.png"), {4, 4});
    const QPixmap first = ReadPictureFile(path);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(ReadPictureFile(path).cacheKey(), first.cacheKey());
}

// The suffix names the format: no other is tried.
TEST_F(PictureFiles, AreReadInTheFormatTheirSuffixNames)
{
    EXPECT_EQ(ReadPictureFile(Saved(QStringLiteral("a.bmp"), {4, 3}, "BMP")).size(), QSize(4, 3));
    EXPECT_TRUE(ReadPictureFile(Saved(QStringLiteral("really_a_png.bmp"), {4, 3})).isNull());
}

TEST_F(PictureFiles, ThatCannotBeReadAreLookedForAgainNextTime)
{
    const QString path = folder.filePath(QStringLiteral("later.png"));
    EXPECT_TRUE(ReadPictureFile(path).isNull());
    Saved(QStringLiteral("later.png"), {2, 2});
    EXPECT_EQ(ReadPictureFile(path).size(), QSize(2, 2));
}

// Drawings for two and three device pixels per pixel sit beside the picture, named with
// @2x and @3x; either may be missing.
TEST_F(PictureFiles, HaveTheirSharperDrawingFoundWhicheverScalesExist)
{
    const QString path = Saved(QStringLiteral("ball.bmp"), {5, 5}, "BMP");
    Saved(QStringLiteral("ball@3x.png"), {15, 15});
    const QPixmap sharper = ReadSharperPicture(path, 2);
    EXPECT_EQ(sharper.size(), QSize(15, 15));
    EXPECT_EQ(sharper.devicePixelRatio(), 3);
}

} // namespace
