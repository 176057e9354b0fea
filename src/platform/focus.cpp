#include "focus.h"

#include <QComboBox>
#include <QEvent>
#include <QWidget>

void bringToFront(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

namespace {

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

void wheelOnlyWhenFocused(QComboBox *box)
{
    // A drop-down takes the focus from the wheel by default; then every turn over the list would
    // land in whichever box the pointer passes.
    box->setFocusPolicy(Qt::StrongFocus);
    box->installEventFilter(new WheelOnlyWhenFocused(box));
}
