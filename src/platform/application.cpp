#include "application.h"

#include "dialogs.h"
#include "focus.h"
#include "wwconfig.h"

#include <QAccessibleWidget>

namespace {

// The mark that presentAsWindow leaves on a window.
constexpr char presentedAsWindow[] = "wwPresentedAsWindow";

// A marked window reaches the bus in the role of a window. Nothing else is touched: a QMenu is
// made directly on QWidget too, and only Qt's own interface gives it its role and its entries.
QAccessibleInterface *plainWindowAccessible(const QString &, QObject *object)
{
    if (!object || !object->isWidgetType() || !object->property(presentedAsWindow).toBool())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    return widget->isWindow() ? new QAccessibleWidget(widget, QAccessible::Window) : nullptr;
}

} // namespace

void presentAsWindow(QWidget *window) { window->setProperty(presentedAsWindow, true); }

void nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Weighwise"));
    QCoreApplication::setApplicationVersion(QStringLiteral(WW_VERSION));
}

WwApplication::WwApplication(int &argc, char **argv, Language language)
    : QApplication(argc, argv)
{
    QAccessible::installFactory(plainWindowAccessible);
    enterPressesFocusedButtons(this);
    // The window titles read exactly as designed: the name, never a display name that the
    // window system would append to every title.
    nameApplication();
    applyLanguage(language, this);
}

bool WwApplication::notify(QObject *receiver, QEvent *event)
{
    bool result = false;
    runGuarded([&] { result = QApplication::notify(receiver, event); });
    return result;
}
