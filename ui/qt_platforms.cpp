#include "ui/qt_platforms.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>

#include <cstring>
#include <span>

QStringList NamedPlatforms(int argc, char **argv)
{
    QString named = qEnvironmentVariable("QT_QPA_PLATFORM");
    const std::span arguments(argv, static_cast<std::size_t>(argc));
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
        const char *argument = arguments[i];
        if (std::strcmp(argument, "-platform") == 0 || std::strcmp(argument, "--platform") == 0)
            named = QString::fromLocal8Bit(arguments[++i]);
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
