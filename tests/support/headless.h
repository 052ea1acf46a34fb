#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Runs the application about to be made without a display, at one device pixel per pixel,
// whatever the environment says, but for a headless screen of a size of its own
// (offscreen:configfile=...), which a test may ask for. Call it before the application
// object exists.
inline void UseHeadlessScreen()
{
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen:")))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
}
