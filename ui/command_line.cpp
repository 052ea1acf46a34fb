#include "ui/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <span>

bool AnswerCommandLine(int argc, char **argv)
{
    QCommandLineParser parser;
    // Qt's own options are single-dash words (-platform, -stylesheet): read as letters,
    // the h of -stylesheet would ask for help.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(PALLA_DESCRIPTION "."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    QStringList arguments;
    for (const char *argument : std::span(argv, static_cast<std::size_t>(argc)))
        arguments.append(QString::fromLocal8Bit(argument));
    parser.parse(arguments); // unknown arguments are not an error: they are ignored
    const bool helpAll = parser.optionNames().contains(QStringLiteral("help-all"));
    if (!parser.isSet(help) && !helpAll && !parser.isSet(version))
        return false;

    // The answers name the program from the application object, which needs no display.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("palla"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PALLA_VERSION));
    if (parser.isSet(version))
        parser.showVersion();
    parser.showHelp(); // both print and end the program
}
