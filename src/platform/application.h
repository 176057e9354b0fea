// The application object of the program and of its tests.
#pragma once

#include "language.h"

#include <QApplication>

// The program's name and version, as the window titles, --help and --version give them.
void nameApplication();

class WwApplication : public QApplication
{
    Q_OBJECT
public:
    // Speaks `language` from the start, Qt's own texts ("Да", "Нет") included; the tests and
    // tools speak Russian unless they choose otherwise.
    WwApplication(int &argc, char **argv, Language language = Language::Russian);

    // The last net only: handlers run through runGuarded, so nothing should arrive here.
    bool notify(QObject *receiver, QEvent *event) override;
};

// A window class made directly on QWidget reaches a screen reader as a nameless container; a
// window that calls this (in its constructor, before anything asks for its accessible interface)
// is presented as a window with its title, as the main window and the dialogs are. Qt's own
// classes made on QWidget (menus above all) keep their own accessibility.
void presentAsWindow(QWidget *window);
