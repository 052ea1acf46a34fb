#pragma once

#include <QString>

#include <exception>

// The program's title: its executable's file name without folder, cut at the first full stop.
QString ApplicationTitle();

// Shows an error in a message box with the error icon, one OK button and the program's
// title as caption, over the active window, or over the program's window on the screen when
// none of its windows is active. The message gets a closing full stop when it lacks one, and
// is shown as plain text. Returns once the box is dismissed; a box over a window is kept,
// closed, until the next box has closed, for a screen reader that asks about it after it closed.
void ShowException(const std::exception_ptr &error) noexcept;

// Runs an event handler. Whatever it throws is shown by ShowException and goes no
// further, so no error ever leaves through the event loop.
template<typename Handler>
void Dispatch(Handler &&handler) noexcept
{
    try {
        handler();
    } catch (...) {
        ShowException(std::current_exception());
    }
}
