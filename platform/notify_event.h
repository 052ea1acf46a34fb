#pragma once

#include <functional>

class QObject;

// A handler called with the object that raised the event.
using TNotifyEvent = std::function<void(QObject *Sender)>;
