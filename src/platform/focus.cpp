#include "focus.h"

#include <QComboBox>
#include <QEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

void bringToFront(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

namespace {

// Qt presses a focused push button with Enter only when it is an auto-default button, which
// buttons are by themselves only in dialogs, and such a button wears the default-button frame
// while it has the focus. The program's other windows get the press without the frame.
class EnterOnFocusedButton : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        auto *button = qobject_cast<QPushButton *>(watched);
        if (!button || !button->hasFocus() || qobject_cast<QDialog *>(button->window()))
            return false;
        // A held Enter presses once, as a held Space does: the next window must not take the
        // repeats as its own.
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }
};

// An unfocused box passes the wheel on: ignored, the event travels up to the box's holder.
class WheelOnlyWhenFocused : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Wheel || static_cast<QWidget *>(watched)->hasFocus())
            return false;
        event->ignore();
        return true;
    }
};

} // namespace

void enterPressesFocusedButtons(QCoreApplication *application)
{
    application->installEventFilter(new EnterOnFocusedButton(application));
}

void wheelOnlyWhenFocused(QComboBox *box)
{
    // A drop-down takes the focus from the wheel by default; then every turn over the list would
    // land in whichever box the pointer passes.
    box->setFocusPolicy(Qt::StrongFocus);
    box->installEventFilter(new WheelOnlyWhenFocused(box));
}
