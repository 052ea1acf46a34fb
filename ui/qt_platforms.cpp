#include "ui/qt_platforms.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>

#include <cstring>
#include <iterator>
#include <span>

QStringList NamedPlatforms(int argc, char **argv)
{
    QString named = qEnvironmentVariable("QT_QPA_PLATFORM");
    // As Qt reads them: an option with no name after it is passed over.
    const std::span arguments(argv, static_cast<std::size_t>(argc));
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if ((std::strcmp(*argument, "-platform") == 0 || std::strcmp(*argument, "--platform") == 0)
            && std::next(argument) != arguments.end())
            named = QString::fromLocal8Bit(*++argument);
    }
    QStringList names;
    for (const QString &platform : named.split(u';', Qt::SkipEmptyParts))
        names.append(platform.section(u':', 0, 0));
    return names;
}

bool QtHasPlatform(const QString &name)
{
    for (const QString &folder : QCoreApplication::libraryPaths()) {
        const QDir platforms(folder + QStringLiteral("/platforms"));
        for (const QString &file : platforms.entryList(QDir::Files)) {
            const QJsonObject description
                = QPluginLoader(platforms.filePath(file)).metaData().value(u"MetaData").toObject();
            for (const QJsonValue key : description.value(u"Keys").toArray()) {
                if (key.toString().compare(name, Qt::CaseInsensitive) == 0)
                    return true;
            }
        }
    }
    return false;
}
