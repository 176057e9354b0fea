/*
 * Draws two stacked arrow buttons in one widget and turns mouse presses, arrow keys and
 * screen-reader actions into the same clicked signal. Each of these routes ends in click(), which
 * moves the bounded counter and then emits. The pressed half is shared state between the mouse
 * handlers, which set and clear it, and painting, which reads it. The accessible wrapper is
 * created by a factory that the first constructed spinner installs.
 */
#include "updown.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

namespace {

// To a screen reader the spinner is the spin button it looks like; its two halves are its
// increase and decrease actions, and the arrow keys their key bindings. It has no value to
// report: the counter means nothing to the user.
class AccessibleUpDown : public QAccessibleWidget
{
public:
    explicit AccessibleUpDown(UpDown *upDown)
        : QAccessibleWidget(upDown, QAccessible::SpinBox)
    {
    }

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << increaseAction() << decreaseAction();
    }

    void doAction(const QString &actionName) override
    {
        auto *upDown = static_cast<UpDown *>(widget());
        // A disabled spinner takes no clicks, from a screen reader neither.
        if (actionName == increaseAction() || actionName == decreaseAction()) {
            // click() does not check the enabled state itself. Qt withholds mouse and key events
            // from a disabled widget, but an accessible action arrives by a direct call.
            if (upDown->isEnabled())
                upDown->click(actionName == increaseAction() ? UpDown::Up : UpDown::Down);
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }

    QStringList keyBindingsForAction(const QString &actionName) const override
    {
        if (actionName == increaseAction())
            return { QKeySequence(Qt::Key_Up).toString(QKeySequence::NativeText) };
        if (actionName == decreaseAction())
            return { QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText) };
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }
};

QAccessibleInterface *upDownAccessible(const QString &className, QObject *object)
{
    // The casts here and in doAction() rely on this class name check. A null result lets Qt go on
    // to its other factories.
    if (className == QLatin1String("UpDown") && object && object->isWidgetType())
        return new AccessibleUpDown(static_cast<UpDown *>(object));
    return nullptr;
}

} // namespace

UpDown::UpDown(QWidget *parent)
    : QWidget(parent)
{
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(upDownAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Changing a bound does not move the counter; it is clamped here at the next set or click. With
// position 5 and a new maximum of 3, position() stays 5 until then.
void UpDown::setPosition(int position) { m_position = qBound(m_minimum, position, m_maximum); }

void UpDown::click(Button button)
{
    // The counter stops at its bounds; the click is reported all the same.
    setPosition(m_position + (button == Up ? 1 : -1));
    emit clicked(button);
}

QSize UpDown::sizeHint() const { return { 16, 22 }; }

QRect UpDown::halfRect(Button button) const
{
    // The lower half takes the odd pixel, so the halves meet without a gap: height 23 gives 11 and
    // 12.
    const int upHeight = height() / 2;
    return button == Up ? QRect(0, 0, width(), upHeight)
                        : QRect(0, upHeight, width(), height() - upHeight);
}

void UpDown::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (Button b : { Up, Down }) {
        QStyleOptionButton option;
        option.initFrom(this);
        option.rect = halfRect(b);
        option.state |= (m_pressed == b) ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
        QStyleOption arrow = option;
        // At the hinted 16 by 22 each half is 16 by 11, so the inset is 2 and the arrow gets 12 by
        // 7.
        const int inset = qMax(2, qMin(option.rect.width(), option.rect.height()) / 4);
        arrow.rect = option.rect.adjusted(inset, inset, -inset, -inset);
        style()->drawPrimitive(b == Up ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown,
                               &arrow, &painter, this);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void UpDown::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const Button b = halfRect(Up).contains(event->position().toPoint()) ? Up : Down;
    m_pressed = b;
    update();
    click(b);
}

void UpDown::mouseReleaseEvent(QMouseEvent *event)
{
    // -1 equals neither Up nor Down, so both halves are painted raised again.
    m_pressed = -1;
    update();
    QWidget::mouseReleaseEvent(event);
}

void UpDown::keyPressEvent(QKeyEvent *event)
{
    // A held key repeats its click through auto-repeat, whereas a held mouse button clicks once.
    if (event->key() == Qt::Key_Up)
        click(Up);
    else if (event->key() == Qt::Key_Down)
        click(Down);
    else
        QWidget::keyPressEvent(event);
}
