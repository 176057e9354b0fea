#include "focus.h"

#include <QWidget>

void bringToFront(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}
