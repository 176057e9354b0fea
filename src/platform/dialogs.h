// Message boxes and the general error report, all in one place so that tests can watch them
// through one seam. Every handler of the program runs through connectGuarded/RunGuarded: an
// error it does not catch ends that handler and reaches the general error report, and the
// program goes on.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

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
void SetMessageInterceptor(MessageInterceptor interceptor);

// A plain box: the application's title as caption, no icon, one OK button.
void ShowMessage(const QString &text);

// A question box with Yes and No, Yes the default; Escape and closing the box answer No.
QMessageBox::StandardButton AskYesNo(const QString &text);

// The general error report: an error box with the application's title and the message, with a
// full stop added when its last character sorts after ".".
void ShowErrorReport(const QString &message);
QString WithFullStop(const QString &message);

// Runs a handler; any error it throws goes to the general error report.
void RunGuarded(const std::function<void()> &handler);

namespace guarded_detail {

template <typename F, typename Tuple, std::size_t... I>
constexpr bool invocableWithPrefix(std::index_sequence<I...>)
{
    return std::is_invocable_v<F, std::tuple_element_t<I, Tuple>...>;
}

// Calls f with the longest leading part of the signal's arguments that it accepts, as connect()
// does: a handler of clicked(bool) may take no argument at all.
template <std::size_t N, typename F, typename Tuple>
void invokeWithPrefix(F &&f, Tuple &&args)
{
    using T = std::remove_reference_t<Tuple>;
    if constexpr (invocableWithPrefix<F, T>(std::make_index_sequence<N> {})) {
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            std::invoke(std::forward<F>(f), std::get<I>(args)...);
        }(std::make_index_sequence<N> {});
    } else {
        static_assert(N > 0, "the handler does not accept the signal's arguments");
        if constexpr (N > 0)
            invokeWithPrefix<N - 1>(std::forward<F>(f), args);
    }
}

} // namespace guarded_detail

// connect() for handlers: the slot runs through RunGuarded. Like connect(), the handler may
// take fewer arguments than the signal carries.
template <typename Sender, typename Signal, typename Receiver, typename Handler>
QMetaObject::Connection connectGuarded(Sender *sender, Signal signal, Receiver *receiver,
                                       Handler handler)
{
    return QObject::connect(sender, signal, receiver, [receiver, handler](auto &&...args) {
        RunGuarded([&] {
            if constexpr (std::is_member_function_pointer_v<Handler>) {
                auto all = std::forward_as_tuple(receiver, args...);
                guarded_detail::invokeWithPrefix<sizeof...(args) + 1>(handler, all);
            } else {
                auto all = std::forward_as_tuple(args...);
                guarded_detail::invokeWithPrefix<sizeof...(args)>(handler, all);
            }
        });
    });
}
