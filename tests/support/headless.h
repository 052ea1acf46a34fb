#pragma once

#include <QByteArray>
#include <QtGlobal>

// Runs the application about to be made without a display, at one device pixel per pixel,
// whatever the environment says. Call it before the application object exists.
inline void UseHeadlessScreen()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
}
