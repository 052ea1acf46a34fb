#include "ui/program_icon.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

// The files `cmake --install` lays out for desktops, read as a desktop reads them, in a scratch
// folder the build installed itself into (PALLA_INSTALLED).
namespace {

QString Installed(const QString &path)
{
    return qEnvironmentVariable("PALLA_INSTALLED") + u'/' + path;
}

// The date of the changelog's newest entry, "## 1.0.0 (2026-12-15)", that of the release.
QDate ReleaseDate()
{
    QFile changelog(QStringLiteral(PALLA_SOURCE_DIR "/CHANGELOG.md"));
    if (!changelog.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QString heading;
    while (!changelog.atEnd() && !heading.startsWith(QLatin1String("## ")))
        heading = QString::fromUtf8(changelog.readLine());
    return QDate::fromString(heading.section(u'(', 1).section(u')', 0, 0), Qt::ISODate);
}

// The id the program gives the desktop for its windows.
QString ProgramsId()
{
    PresentToDesktop();
    QString id = QGuiApplication::desktopFileName();
    QGuiApplication::setDesktopFileName({});
    QGuiApplication::setWindowIcon({});
    return id;
}

// A desktop entry's main group, key by key.
QHash<QString, QString> EntryOf(const QString &file)
{
    QFile entry(file);
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QHash<QString, QString> keys;
    bool inMainGroup = false;
    while (!entry.atEnd()) {
        const QString line = QString::fromUtf8(entry.readLine()).trimmed();
        if (line.startsWith(u'['))
            inMainGroup = line == u"[Desktop Entry]";
        else if (inMainGroup && line.contains(u'=') && !line.startsWith(u'#'))
            keys.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
    }
    return keys;
}

// The text of each element of the AppStream metadata, by its path, and its attributes as
// path/@name.
QHash<QString, QString> MetadataOf(const QString &file)
{
    QFile metadata(file);
    if (!metadata.open(QIODevice::ReadOnly))
        return {};
    QHash<QString, QString> values;
    QStringList path;
    QXmlStreamReader xml(&metadata);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            path.append(xml.name().toString());
            for (const QXmlStreamAttribute &attribute : xml.attributes())
                values.insert(path.join(u'/') + QStringLiteral("/@") + attribute.name().toString(),
                              attribute.value().toString());
        } else if (xml.isEndElement()) {
            path.removeLast();
        } else if (xml.isCharacters() && !xml.isWhitespace()) {
            values[path.join(u'/')] += xml.text().toString().simplified();
        }
    }
    return xml.hasError() ? QHash<QString, QString>() : values;
}

class Desktop : public ::testing::Test
{
protected:
    const QString id = ProgramsId();
    const QHash<QString, QString> entry
        = EntryOf(Installed(QStringLiteral("share/applications/%1.desktop").arg(id)));
    const QHash<QString, QString> metadata
        = MetadataOf(Installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(id)));
};

// Software centres and docks know the program by this id from release to release.
TEST_F(Desktop, TheProgramsIdNamesItsMenuEntryAndItsMetadata)
{
    EXPECT_EQ(id, QStringLiteral("io.github.palla.Palla"));
    EXPECT_FALSE(entry.isEmpty()) << "no menu entry named " << id.toStdString();
    EXPECT_EQ(metadata.value(QStringLiteral("component/id")), id);
    EXPECT_EQ(metadata.value(QStringLiteral("component/launchable")),
              id + QStringLiteral(".desktop"));
}

// What the menu starts is found on the PATH a desktop has for the prefix, <prefix>/bin.
TEST_F(Desktop, TheMenuEntryStartsTheInstalledProgramFromThePath)
{
    const QString path = Installed(QStringLiteral("bin"));
    const QString command = entry.value(QStringLiteral("Exec"));
    const QFileInfo program(QStandardPaths::findExecutable(command, {path}));
    ASSERT_TRUE(program.isExecutable())
        << command.toStdString() << " is not in " << path.toStdString();
    EXPECT_EQ(entry.value(QStringLiteral("StartupWMClass")), program.fileName());
    EXPECT_EQ(metadata.value(QStringLiteral("component/provides/binary")), program.fileName());
}

// The manual is where `man 6 palla` finds it under the prefix, in section 6, that of games, and
// its header names the release as the metadata does.
TEST_F(Desktop, TheManualIsInstalledInSectionSixAndNamesTheRelease)
{
    QFile manual(Installed(QStringLiteral("share/man/man6/palla.6")));
    ASSERT_TRUE(manual.open(QIODevice::ReadOnly | QIODevice::Text)) << "no share/man/man6/palla.6";
    EXPECT_EQ(QString::fromUtf8(manual.readLine()).trimmed(),
              QStringLiteral(".TH PALLA 6 %1 \"palla %2\" \"Games\"")
                  .arg(ReleaseDate().toString(Qt::ISODate), QStringLiteral(PALLA_VERSION)));
}

struct Field
{
    const char *key;
    const char16_t *value;
};

void PrintTo(const Field &f, std::ostream *out)
{
    *out << f.key;
}

class AMenuEntryField : public Desktop, public ::testing::WithParamInterface<Field>
{};

TEST_P(AMenuEntryField, ReadsAsTheMenuShowsIt)
{
    EXPECT_EQ(entry.value(QLatin1String(GetParam().key)), QString::fromUtf16(GetParam().value));
}

INSTANTIATE_TEST_SUITE_P(
    Desktop, AMenuEntryField,
    ::testing::Values(Field{"Type", u"Application"}, Field{"Name", u"Palla"},
                      Field{"GenericName", u"Bouncing Ball"},
                      Field{"GenericName[it]", u"Palla che rimbalza"},
                      Field{"Comment", u"Launch a smiling ball and watch it bounce around a box"},
                      Field{"Comment[it]",
                            u"Lancia una palla sorridente e guardala rimbalzare in una scatola"},
                      Field{"Terminal", u"false"},
                      // In the menu under Education and under Games.
                      Field{"Categories", u"Education;Physics;Game;Simulation;"},
                      Field{"Keywords", u"ball;bounce;physics;damping;palla;rimbalzo;fisica;"},
                      Field{"StartupNotify", u"true"}),
    [](const auto &info) {
        return QString::fromLatin1(info.param.key).remove(u'[').remove(u']').toStdString();
    });

// The icon the entry names is installed at every size menus and docks draw, and it is the
// face the program's windows carry.
TEST_F(Desktop, TheMenuEntrysIconIsTheBallsFaceAtEverySize)
{
    const QString icon = entry.value(QStringLiteral("Icon"));
    ASSERT_FALSE(icon.isEmpty());
    const QDir hicolor(Installed(QStringLiteral("share/icons/hicolor")));
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QImage drawn(
            hicolor.filePath(QStringLiteral("%1x%1/apps/%2.png").arg(size).arg(icon)));
        ASSERT_EQ(drawn.size(), QSize(size, size)) << size;
        // Compared as a pixmap holds them, premultiplied by their opacity.
        if (size <= 64) {
            EXPECT_EQ(drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                      ProgramIcon().pixmap(size).toImage().convertToFormat(
                          QImage::Format_ARGB32_Premultiplied))
                << size;
        }
    }
    EXPECT_TRUE(
        QFileInfo(hicolor.filePath(QStringLiteral("scalable/apps/%1.svg").arg(icon))).isFile());
}

// Software centres show the same name, what the program says of itself, and its version.
TEST_F(Desktop, TheMetadataDescribesTheProgramAsItDescribesItself)
{
    EXPECT_EQ(metadata.value(QStringLiteral("component/name")),
              entry.value(QStringLiteral("Name")));
    EXPECT_EQ(metadata.value(QStringLiteral("component/summary")),
              QStringLiteral(PALLA_DESCRIPTION));
    EXPECT_EQ(metadata.value(QStringLiteral("component/releases/release/@version")),
              QStringLiteral(PALLA_VERSION));
}

// The release's date and the program's licence, as the package's own files give them.
TEST_F(Desktop, TheMetadataGivesTheReleaseDateAndLicenceOfThePackage)
{
    const QDate date = ReleaseDate();
    ASSERT_TRUE(date.isValid());
    EXPECT_EQ(metadata.value(QStringLiteral("component/releases/release/@date")),
              date.toString(Qt::ISODate));

    QFile licence(QStringLiteral(PALLA_SOURCE_DIR "/LICENSE"));
    ASSERT_TRUE(licence.open(QIODevice::ReadOnly | QIODevice::Text));
    EXPECT_EQ(QString::fromUtf8(licence.readLine()).trimmed(),
              metadata.value(QStringLiteral("component/project_license"))
                  + QStringLiteral(" License"));
}

class AMetadataField : public Desktop, public ::testing::WithParamInterface<Field>
{};

TEST_P(AMetadataField, ReadsAsSoftwareCentresShowIt)
{
    EXPECT_EQ(metadata.value(QLatin1String(GetParam().key)), QString::fromUtf16(GetParam().value));
}

INSTANTIATE_TEST_SUITE_P(
    Desktop, AMetadataField,
    ::testing::Values(
        Field{"component/@type", u"desktop-application"},
        Field{"component/metadata_license", u"CC0-1.0"},
        Field{"component/launchable/@type", u"desktop-id"},
        Field{"component/content_rating/@type", u"oars-1.1"},
        Field{"component/description/p",
              u"Palla is a small toy for watching a ball move. A smiling ball travels across a "
              u"field, bounces off the field's edges and off the four walls of a box in its "
              u"middle, loses speed as it goes and comes to rest."
              u"A direction pad launches the ball in one of eight directions, and a stop button "
              u"in its middle halts it. Three boxes set the speed, the angle and the damping of "
              u"a launch of your own. The interface is in Italian."}),
    [](const auto &info) {
        return QString::fromLatin1(info.param.key)
            .section(u'/', 1)
            .remove(u'@')
            .replace(u'/', u'_')
            .toStdString();
    });

} // namespace
