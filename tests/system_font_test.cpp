#include "ui/system_font.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QRawFont>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

// The system's Liberation Sans 2 found among files the test makes. It runs where fontconfig
// lists no Liberation Sans (tests/CMakeLists.txt), so that a font added shows in Qt's families.
namespace {

const QString Family = QStringLiteral("Liberation Sans");

// Liberation Sans 2 (the program's own copy), twice; the same made Liberation 1 by its head
// table's revision alone; a file that is no font; and none at all.
enum class File { Liberation2, AnotherLiberation2, Liberation1, NotAFont, Missing };

// The table directory follows a 12-byte header that gives the number of tables at byte 4: a
// 16-byte record each, its tag first and the table's offset at byte 8. The revision is the
// 16.16 number at byte 4 of the head table.
QByteArray WithRevision(QByteArray font, quint32 revision)
{
    const qsizetype tables = qFromBigEndian<quint16>(font.sliced(4, 2).constData());
    for (qsizetype record = 12; record < 12 + 16 * tables; record += 16) {
        if (font.sliced(record, 4) == "head") {
            const quint32 head = qFromBigEndian<quint32>(font.sliced(record + 8, 4).constData());
            std::array<char, 4> bytes{};
            qToBigEndian(revision, bytes.data());
            return font.replace(head + 4, 4, QByteArrayView(bytes.data(), 4));
        }
    }
    return {};
}

struct Case
{
    const char *name;
    std::vector<File> files;
    int chosen; // the index of the file added, or -1 for none
};

void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.name;
}

class SystemFontFiles : public ::testing::TestWithParam<Case>
{
protected:
    QString Made(File file)
    {
        QString path = dir.filePath(QString::number(static_cast<int>(file)))
                       + QStringLiteral("/LiberationSans-Regular.ttf");
        QFile own(QStringLiteral(PALLA_OWN_FONT));
        EXPECT_TRUE(own.open(QIODevice::ReadOnly));
        QByteArray bytes = own.readAll();
        switch (file) {
        case File::Missing:
            return path;
        case File::Liberation1:
            bytes = WithRevision(bytes, 0x00011200);
            EXPECT_FALSE(bytes.isEmpty()) << "no head table in " PALLA_OWN_FONT;
            break;
        case File::NotAFont:
            bytes = "Liberation Sans, Version 2.1.5\n";
            break;
        case File::Liberation2:
        case File::AnotherLiberation2:
            break;
        }
        QDir().mkpath(QFileInfo(path).path());
        QFile made(path);
        EXPECT_TRUE(made.open(QIODevice::WriteOnly));
        made.write(bytes);
        made.close();
        if (file == File::Liberation1) {
            EXPECT_EQ(QRawFont(path, 12).familyName(), Family)
                << "a font still, its revision alone changed";
        }
        return path;
    }

    QTemporaryDir dir;
};

TEST_P(SystemFontFiles, AreLookedThroughForTheFirstLiberationSans2)
{
    ASSERT_FALSE(QFontDatabase::families().contains(Family)) << "fontconfig lists Liberation Sans";
    const Case &c = GetParam();
    QStringList files;
    for (File file : c.files)
        files << Made(file);

    testing::internal::CaptureStderr();
    const QString added = AddSystemFormFont(files);
    const std::string said = testing::internal::GetCapturedStderr();

    if (c.chosen >= 0) {
        EXPECT_EQ(added.toStdString(), files[c.chosen].toStdString());
        EXPECT_EQ(said, "");
        EXPECT_TRUE(QFontDatabase::families().contains(Family));
    } else {
        EXPECT_EQ(added.toStdString(), "");
        EXPECT_EQ(said, "palla: no Liberation Sans 2 in " + files[0].toStdString() + ", "
                            + files[1].toStdString() + " or " + files[2].toStdString()
                            + "; the window takes the desktop's font\n");
        EXPECT_FALSE(QFontDatabase::families().contains(Family));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, SystemFontFiles,
    ::testing::Values(
        Case{"PassesOverAMissingFileAndLiberation1",
             {File::Missing, File::Liberation1, File::Liberation2},
             2},
        Case{"TakesTheFirstOfTwo", {File::Liberation2, File::AnotherLiberation2}, 0},
        Case{"AddsNoneWhereNoneIs", {File::Missing, File::NotAFont, File::Liberation1}, -1}),
    [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

} // namespace
