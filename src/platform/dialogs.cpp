/*
 * Shows the program's message boxes and turns exceptions from handlers into error boxes. The
 * functions that show a box first pass kind and text to intercept, and build a widget only when it
 * gives no answer; the file dialog helpers do not go through it. An error travels from runGuarded
 * to showErrorReport, which completes the text and shows it like the other boxes. The interceptor
 * is the one piece of shared state.
 */
#include "dialogs.h"

#include "errors.h"

#include <QApplication>
#include <QFileDialog>
#include <QPushButton>
#include <QWidget>

namespace {

MessageInterceptor g_interceptor;

// Boxes are modal over the program and centred on its window. Their texts are plain text, never
// markup: they quote what the user typed and what files from other people hold.
QWidget *boxParent()
{
    // A modal dialog comes first, so that a box raised from it belongs to it and not to the window
    // it blocks.
    if (QWidget *w = QApplication::activeModalWidget())
        return w;
    if (QWidget *w = QApplication::activeWindow())
        return w;
    // No window is active while another program has the focus; a visible one then serves as
    // parent. Menus are passed over because they are short-lived popups.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow() && !w->inherits("QMenu"))
            return w;
    return nullptr;
}

// An empty result means "show the real box". Callers test only whether a value is present, so even
// NoButton (0) counts as an answer, and they return it unchanged, without limiting it to the box's
// own buttons.
std::optional<QMessageBox::StandardButton> intercept(MessageKind kind, const QString &text)
{
    if (!g_interceptor)
        return std::nullopt;
    return g_interceptor({ kind, QApplication::applicationName(), text });
}

} // namespace

// An empty function takes the interceptor away and brings the real boxes back.
void setMessageInterceptor(MessageInterceptor interceptor) { g_interceptor = std::move(interceptor); }

void ShowMessage(const QString &text)
{
    if (intercept(MessageKind::Plain, text))
        return;
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok,
                    boxParent());
    // The default format guesses: "<b>x</b>" would appear as a bold x instead of as typed.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QMessageBox::StandardButton askYesNo(const QString &text)
{
    if (const auto answer = intercept(MessageKind::Question, text))
        return *answer;
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text,
                    QMessageBox::Yes | QMessageBox::No, boxParent());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    const int result = box.exec();
    return result == QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::No;
}

QMessageBox::StandardButton askSaveChanges(const QString &text)
{
    if (const auto answer = intercept(MessageKind::Question, text))
        return *answer;
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, boxParent());
    box.setTextFormat(Qt::PlainText);
    // Only the label changes; the button still reports Save.
    box.button(QMessageBox::Save)
        ->setText(QCoreApplication::translate("SaveQuestion", "&Сохранить"));
    box.button(QMessageBox::Discard)
        ->setText(QCoreApplication::translate("SaveQuestion", "&Не сохранять"));
    box.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("SaveQuestion", "Отмена"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    const int result = box.exec();
    return result == QMessageBox::Save || result == QMessageBox::Discard
        ? QMessageBox::StandardButton(result)
        : QMessageBox::Cancel;
}

QMessageBox::StandardButton askRestoreDecision(const QString &text)
{
    if (const auto answer = intercept(MessageKind::Question, text))
        return *answer;
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text,
                    QMessageBox::Yes | QMessageBox::No, boxParent());
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Yes)
        ->setText(QCoreApplication::translate("RestoreQuestion", "&Восстановить"));
    box.button(QMessageBox::No)
        ->setText(QCoreApplication::translate("RestoreQuestion", "&Не восстанавливать"));
    box.setDefaultButton(QMessageBox::Yes);
    // Escape keeps the copy for a later start: deleting it takes a deliberate answer.
    box.addButton(QMessageBox::Cancel)->hide();
    // The escape button must be one the box holds, hence the hidden Cancel added above.
    box.setEscapeButton(QMessageBox::Cancel);
    const int result = box.exec();
    return result == QMessageBox::Yes || result == QMessageBox::No
        ? QMessageBox::StandardButton(result)
        : QMessageBox::Cancel;
}

QString acceptedFile(QFileDialog &dialog)
{
    QString accepted;
    // The signal arrives before exec() returns, so the name is already stored when the result is
    // tested.
    QObject::connect(&dialog, &QFileDialog::fileSelected, &dialog,
        [&accepted](const QString &file) { accepted = file; });
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return accepted;
}

QStringList acceptedFiles(QFileDialog &dialog)
{
    QStringList accepted;
    // fileSelected is not emitted for several files at once; filesSelected carries the whole list.
    QObject::connect(&dialog, &QFileDialog::filesSelected, &dialog,
        [&accepted](const QStringList &files) { accepted = files; });
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return accepted;
}

QString withFullStop(const QString &message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void showErrorReport(const QString &message)
{
    // Completed before the interceptor sees it, so that it gets the same text as the user.
    const QString text = withFullStop(message);
    if (intercept(MessageKind::Error, text))
        return;
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok,
                    boxParent());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void runGuarded(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const AppError &e) {
        // AppError must be caught before its base std::exception: its what() is UTF-8, which
        // fromLocal8Bit would garble under another local encoding.
        showErrorReport(e.message());
    } catch (const std::exception &e) {
        showErrorReport(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        showErrorReport(QCoreApplication::translate("ErrorReport", "Неизвестная ошибка"));
    }
}
