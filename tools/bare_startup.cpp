// The baseline of the start-up benchmark: a bare Qt Widgets program that shows one empty window
// and exits after its first paint, the same way the benchmark build of the program does.
// With --text the window holds one line of Russian text, to show what loading fonts costs.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "quitafterfirstpaint.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(512, 201);
    if (argc > 1 && qstrcmp(argv[1], "--text") == 0)
        new QLabel(QString::fromUtf8("Опишите решение, которые Вы должны принять:"), &window);
    QuitAfterFirstPaint quitter;
    window.installEventFilter(&quitter);
    window.show();
    return app.exec();
}
