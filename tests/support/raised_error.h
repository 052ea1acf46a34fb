#pragma once

#include <QString>

#include <functional>
#include <ostream>

// An error a handler raises, and the text its error box must show.
struct Raised
{
    std::function<void()> raise;
    QString shown;
};

inline void PrintTo(const Raised &r, std::ostream *out)
{
    *out << r.shown.toStdString();
}
