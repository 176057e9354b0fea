#include "application.h"

#include "dialogs.h"

WwApplication::WwApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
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
