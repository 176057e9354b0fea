// The main window: the description of the decision, where the wizard begins. Closing it ends
// the program.
#pragma once

#include "ui_bimain.h"

#include <QMainWindow>

class TForm1 : public QMainWindow, public Ui::TForm1
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);

    void BitBtn1Click(); // "Далее >>": on to step 1
    void BitBtn3Click(); // "Очистить"
    void N3Click(); // "Выход"
    void N5Click(); // "О программе..."
    void N6Click(); // "Экспертные оценки"

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
};

extern TForm1 *Form1;

// The step-1 instruction that the main window gives the plus list window it creates.
extern const QString PlusInstruction;
