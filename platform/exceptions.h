#pragma once

#include <QString>

#include <stdexcept>

// Base of the errors the program raises; the error handler shows Message().
class Exception : public std::runtime_error
{
public:
    explicit Exception(const QString &message)
        : std::runtime_error(message.toStdString())
        , FMessage(message)
    {}

    const QString &Message() const noexcept { return FMessage; }

private:
    QString FMessage;
};

// A text that is not a number where a number is required.
class EConvertError : public Exception
{
public:
    using Exception::Exception;

    // The error for a text, or a value written out as text, that is no 32-bit integer.
    static EConvertError NotAnInteger(const QString &text)
    {
        return EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    }
};
