// The application object of the program and of its tests.
#pragma once

#include <QApplication>

// The program's name and version, as the window titles, --help and --version give them.
void nameApplication();

// The whole program speaks Russian, Qt's own texts ("Да", "Нет", the command line's help)
// included, whatever the system's language. False when Qt's Russian texts are not installed.
bool installRussianQtTexts(QCoreApplication *app);

class WwApplication : public QApplication
{
    Q_OBJECT
public:
    WwApplication(int &argc, char **argv);

    // The last net only: handlers run through runGuarded, so nothing should arrive here.
    bool notify(QObject *receiver, QEvent *event) override;
};

// A window class made directly on QWidget reaches a screen reader as a nameless container; a
// window that calls this (in its constructor, before anything asks for its accessible interface)
// is presented as a window with its title, as the main window and the dialogs are. Qt's own
// classes made on QWidget (menus above all) keep their own accessibility.
void presentAsWindow(QWidget *window);
