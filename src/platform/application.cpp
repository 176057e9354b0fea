#include "application.h"

#include "dialogs.h"

#include <QAccessibleWidget>

namespace {

// A window class made directly on QWidget (the list windows, step 3, the result) would reach a
// screen reader in the role of a nameless container; it is a window with a title, as the main
// window and the dialogs are.
QAccessibleInterface *plainWindowAccessible(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType() || object->metaObject()->className() != className
        || object->metaObject()->superClass() != &QWidget::staticMetaObject)
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    return widget->isWindow() ? new QAccessibleWidget(widget, QAccessible::Window) : nullptr;
}

} // namespace

WwApplication::WwApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    QAccessible::installFactory(plainWindowAccessible);
    // The window titles read exactly as designed: the name, never a display name that the
    // window system would append to every title.
    setApplicationName(QStringLiteral("Weighwise"));
    setApplicationVersion(QStringLiteral("1.1.1.8"));
}

bool WwApplication::notify(QObject *receiver, QEvent *event)
{
    bool result = false;
    RunGuarded([&] { result = QApplication::notify(receiver, event); });
    return result;
}
