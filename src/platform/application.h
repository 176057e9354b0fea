// The application object of the program and of its tests.
#pragma once

#include <QApplication>

class WwApplication : public QApplication
{
    Q_OBJECT
public:
    WwApplication(int &argc, char **argv);

    // The last net only: handlers run through RunGuarded, so nothing should arrive here.
    bool notify(QObject *receiver, QEvent *event) override;
};
