// The errors that the platform layer and the computation raise. Each carries the message
// the user sees in the general error report.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <exception>

class AppError : public std::exception
{
public:
    explicit AppError(QString message)
        : m_message(std::move(message))
        , m_utf8(m_message.toUtf8())
    {
    }
    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// A text that is not a number of the expected form.
class ConversionError : public AppError
{
    using AppError::AppError;
};

// A zero divisor with a non-zero dividend.
class DivisionByZeroError : public AppError
{
public:
    DivisionByZeroError()
        : AppError(QCoreApplication::translate("Errors", "Floating point division by zero"))
    {
    }
};

// 0 / 0, and any other operation without a defined result.
class InvalidFloatOperationError : public AppError
{
public:
    InvalidFloatOperationError()
        : AppError(QCoreApplication::translate("Errors", "Invalid floating point operation"))
    {
    }
};

// A result beyond the double range.
class FloatOverflowError : public AppError
{
public:
    FloatOverflowError()
        : AppError(QCoreApplication::translate("Errors", "Floating point overflow"))
    {
    }
};

// The settings file could not be written; the message names the file.
class SettingsWriteError : public AppError
{
    using AppError::AppError;
};
