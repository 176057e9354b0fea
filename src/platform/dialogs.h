// Message boxes and the general error report, all in one place so that tests can watch them
// through one seam. Every handler of the program runs through connectGuarded/runGuarded: an
// error it does not catch ends that handler and reaches the general error report, and the
// program goes on.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>

class QFileDialog;

#include <functional>
#include <optional>
#include <type_traits>

enum class MessageKind {
    Plain, // ShowMessage: no icon, OK
    Question, // MessageDlg with a question icon
    Error // the general error report
};

struct MessageRecord
{
    MessageKind kind;
    QString caption;
    QString text;
};

// The seam: when set, every box is handed to it before it is shown. Returning a button answers
// the box without showing it; returning nothing shows the real box.
using MessageInterceptor
    = std::function<std::optional<QMessageBox::StandardButton>(const MessageRecord &)>;
void setMessageInterceptor(MessageInterceptor interceptor);

// A plain box: the application's title as caption, no icon, one OK button.
void ShowMessage(const QString &text);

// A question box with Yes and No, Yes the default; Escape and closing the box answer No.
QMessageBox::StandardButton askYesNo(const QString &text);

// The question before changes would be left: "Сохранить", "Не сохранять" and "Отмена" (answering
// Save, Discard and Cancel), "Сохранить" the default; Escape and closing the box answer Cancel.
QMessageBox::StandardButton askSaveChanges(const QString &text);

// The offer of a decision a run that did not end normally left: "Восстановить" (Yes, the
// default) and "Не восстанавливать" (No); Escape and closing the box answer Cancel, neither.
QMessageBox::StandardButton askRestoreDecision(const QString &text);

// Runs a file dialog and gives the file it was accepted with; none when it was cancelled. That is
// the file the dialog named as it was accepted, after its own question whether to replace it, not
// what it selects by the time it has closed: a folder's listing that arrives while the question
// is up makes the dialog select a file of its own.
QString acceptedFile(QFileDialog &dialog);
// The same for a dialog that picks several existing files (QFileDialog::ExistingFiles): every
// file it was accepted with, in its order; none when it was cancelled.
QStringList acceptedFiles(QFileDialog &dialog);

// The general error report: an error box with the application's title and the message, with a
// full stop added when its last character sorts after ".".
void showErrorReport(const QString &message);
QString withFullStop(const QString &message);

// Runs a handler; any error it throws goes to the general error report.
void runGuarded(const std::function<void()> &handler);

// connect() for handlers: the slot runs through runGuarded. A handler may take the signal's
// arguments or none of them (a button's clicked(bool) to a BitBtn1Click()).
namespace detail {
template <typename Receiver, typename Handler, typename... Args>
void invokeHandler(Receiver *receiver, const Handler &handler, Args &&...args)
{
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        if constexpr (std::is_invocable_v<Handler, Receiver *, Args...>)
            std::invoke(handler, receiver, std::forward<Args>(args)...);
        else
            std::invoke(handler, receiver);
    } else {
        if constexpr (std::is_invocable_v<const Handler &, Args...>)
            std::invoke(handler, std::forward<Args>(args)...);
        else
            std::invoke(handler);
    }
}
} // namespace detail

template <typename Sender, typename Signal, typename Receiver, typename Handler>
QMetaObject::Connection connectGuarded(Sender *sender, Signal signal, Receiver *receiver,
                                       Handler handler)
{
    return QObject::connect(sender, signal, receiver, [receiver, handler](auto &&...args) {
        runGuarded([&] { detail::invokeHandler(receiver, handler, args...); });
    });
}
