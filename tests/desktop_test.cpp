#include "ui/program_icon.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLocale>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

// The files `cmake --install` lays out for desktops, read as a desktop reads them, in scratch
// folders the build installed itself into (PALLA_INSTALLED): the whole install, `all`, laid out
// for any prefix or, where the build was configured so (PALLA_DEBIAN_LAYOUT), as the .deb is;
// and the .deb's layout alone, the component `debian`.
namespace {

QString Installed(const QString &path, const char *install = "all")
{
    return qEnvironmentVariable("PALLA_INSTALLED") + u'/' + QLatin1String(install) + u'/' + path;
}

// The date of the changelog's newest entry, that of the release.
QDate ReleaseDate()
{
    QFile changelog(QStringLiteral(PALLA_SOURCE_DIR "/desktop/changelog"));
    if (!changelog.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QString signature;
    while (!changelog.atEnd() && !signature.startsWith(QLatin1String(" -- ")))
        signature = QString::fromUtf8(changelog.readLine());
    // " -- name <address>  Tue, 15 Dec 2026 12:00:00 +0000"
    const QString when = signature.section(QLatin1String(">  "), 1).trimmed();
    return QLocale::c().toDateTime(when, QStringLiteral("ddd, d MMM yyyy hh:mm:ss +0000")).date();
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

// What the menu starts is found on the PATH a desktop has for the prefix: <prefix>/bin, and in
// Debian's layout <prefix>/games too, which Debian puts on its users' PATH.
TEST_F(Desktop, TheMenuEntryStartsTheInstalledProgramFromThePath)
{
    QStringList path{Installed(QStringLiteral("bin"))};
    if (PALLA_DEBIAN_LAYOUT)
        path.append(Installed(QStringLiteral("games")));
    const QString command = entry.value(QStringLiteral("Exec"));
    const QFileInfo program(QStandardPaths::findExecutable(command, path));
    ASSERT_TRUE(program.isExecutable())
        << command.toStdString() << " is not on " << path.join(u':').toStdString();
    EXPECT_EQ(entry.value(QStringLiteral("StartupWMClass")), program.fileName());
    EXPECT_EQ(metadata.value(QStringLiteral("component/provides/binary")), program.fileName());
}

// Where each install puts the program, and whether it holds the files that mean something only
// in a .deb: lintian's overrides and the changelog in Debian's format.
struct Layout
{
    const char *name;
    const char *install;
    bool debian;
};

void PrintTo(const Layout &l, std::ostream *out)
{
    *out << l.name;
}

class AnInstall : public ::testing::TestWithParam<Layout>
{};

TEST_P(AnInstall, HoldsTheProgramAndThePackagesOwnFilesWhereItsLayoutSays)
{
    const auto [name, install, debian] = GetParam();
    const QString programs = QLatin1String(debian ? "games" : "bin");
    const QString elsewhere = QLatin1String(debian ? "bin" : "games");
    EXPECT_TRUE(QFileInfo(Installed(programs + QStringLiteral("/palla"), install)).isExecutable())
        << "no program in " << programs.toStdString();
    EXPECT_FALSE(QFileInfo::exists(Installed(elsewhere, install))) << elsewhere.toStdString();
    for (const char *file : {"share/lintian/overrides/palla", "share/doc/palla/changelog.gz"})
        EXPECT_EQ(QFileInfo(Installed(QLatin1String(file), install)).isFile(), debian) << file;
}

INSTANTIATE_TEST_SUITE_P(Desktop, AnInstall,
                         ::testing::Values(Layout{"Whole", "all", PALLA_DEBIAN_LAYOUT},
                                           Layout{"DebiansLayout", "debian", true}),
                         [](const auto &info) { return std::string(info.param.name); });

// The manual's header names the release as the metadata does, in section 6, that of games.
// It is read as the build wrote it (PALLA_MANUAL), before it is compressed: a program run
// under an emulator, as the cross-built tests are, cannot always start another to unpack it.
TEST_F(Desktop, TheManualsHeaderNamesTheRelease)
{
    QFile manual(QStringLiteral(PALLA_MANUAL));
    ASSERT_TRUE(manual.open(QIODevice::ReadOnly | QIODevice::Text));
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
