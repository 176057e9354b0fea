// The start-up benchmark's way out: the watched window's first paint ends the message loop. Used
// by the benchmark build of the program's own entry (ww_startup_probe) and by the bare baseline
// program, so both are measured to the same moment. exit() rather than quit(): quit() would ask
// every window to close first, and the program's windows answer that with questions of their own.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

class QuitAfterFirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_done = false;
};
