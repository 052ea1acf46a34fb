#include "ui/lazy_icon_engine.h"

#include <QIcon>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// An icon drawn at 16, 32 and 64 pixels, each drawing in its own colour, so a pixmap
// tells which drawing it came from.
class ColouredDrawings : public ::testing::Test
{
protected:
    QIcon Icon() const
    {
        return QIcon(new LazyIconEngine({{64, File(64)}, {16, File(16)}, {32, File(32)}}));
    }
    QString File(int side) const { return folder.filePath(QStringLiteral("%1.png").arg(side)); }
    void Draw() const
    {
        for (const auto &[side, colour] :
             {std::pair{16, Qt::red}, {32, Qt::green}, {64, Qt::blue}}) {
            QImage drawing(side, side, QImage::Format_ARGB32);
            drawing.fill(colour);
            ASSERT_TRUE(drawing.save(File(side)));
        }
    }

    QTemporaryDir folder;
};

TEST_F(ColouredDrawings, ReadsAFileOnlyWhenItsSizeIsAskedFor)
{
    const QIcon icon = Icon(); // before the files exist
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {64, 64}}));
    Draw();
    EXPECT_EQ(icon.pixmap(32).toImage().pixelColor(16, 16), QColor(Qt::green));
}

struct Request
{
    QSize asked;
    QSize given;
    Qt::GlobalColor drawing;
};

void PrintTo(const Request &request, std::ostream *out)
{
    *out << request.asked.width() << "x" << request.asked.height();
}

class AskedSize : public ColouredDrawings, public ::testing::WithParamInterface<Request>
{};

// The smallest drawing that is large enough, scaled down to the size asked for; the
// largest when none is.
TEST_P(AskedSize, IsServedByTheSmallestDrawingLargeEnough)
{
    Draw();
    const Request request = GetParam();
    const QIcon icon = Icon();
    EXPECT_EQ(icon.actualSize(request.asked), request.given);
    const QImage shown = icon.pixmap(request.asked).toImage();
    ASSERT_EQ(shown.size(), request.given);
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(request.drawing));
}

INSTANTIATE_TEST_SUITE_P(Sizes, AskedSize,
                         ::testing::Values(Request{{16, 16}, {16, 16}, Qt::red},
                                           Request{{17, 17}, {17, 17}, Qt::green},
                                           Request{{32, 32}, {32, 32}, Qt::green},
                                           Request{{48, 48}, {48, 48}, Qt::blue},
                                           Request{{128, 128}, {64, 64}, Qt::blue},
                                           Request{{32, 16}, {16, 16}, Qt::green}));

TEST(ANoDrawingIcon, IsNull)
{
    const QIcon icon(new LazyIconEngine({}));
    EXPECT_TRUE(icon.isNull());
    EXPECT_TRUE(icon.pixmap(16).isNull());
}

} // namespace
