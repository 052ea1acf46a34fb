#include "ui/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <span>

void AnswerCommandLine(int argc, char **argv)
{
    QCommandLineParser parser;
    // Qt's own options are single-dash words (-platform, -stylesheet): read as letters,
    // the h of -stylesheet would ask for help.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(PALLA_DESCRIPTION "."));
    // Qt's own help option would list --help-all, whose Qt options only an application with a
    // display can name; the one of them a user needs is listed here instead.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help on commandline options."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOption({QStringLiteral("platform"),
                      QStringLiteral("Opens the window with the Qt platform <name>, for example "
                                     "offscreen for no display."),
                      QStringLiteral("name")});
    QStringList arguments;
    for (const char *argument : std::span(argv, static_cast<std::size_t>(argc)))
        arguments.append(QString::fromLocal8Bit(argument));
    parser.parse(arguments); // unknown arguments are not an error: they are ignored
    if (!parser.isSet(help) && !parser.isSet(version))
        return;

    // The answers name the program from the application object, which needs no display.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("palla"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PALLA_VERSION));
    if (parser.isSet(version))
        parser.showVersion();
    parser.showHelp(); // both print and end the program
}
