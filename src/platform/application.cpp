#include "application.h"

#include "dialogs.h"

#include <QAccessibleWidget>

namespace {

// A window made of a plain QWidget (the list windows, step 3, the result) would reach a screen
// reader as a nameless container role; it is a window with a title, as the main window and the
// dialogs are.
QAccessibleInterface *plainWindowAccessible(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType() || object->metaObject()->className() != className)
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    const QMetaObject *qtClass = object->metaObject();
    while (qtClass && !QByteArray(qtClass->className()).startsWith('Q'))
        qtClass = qtClass->superClass();
    if (!widget->isWindow() || !qtClass || qtClass != &QWidget::staticMetaObject)
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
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
