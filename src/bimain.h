// The main window: the description of the decision, where the wizard begins. Closing it ends
// the program.
#pragma once

#include "ui_bimain.h"

#include <QMainWindow>

class TForm1 final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm1)
public:
    explicit TForm1(QWidget *parent = nullptr);

    void BitBtn1Click(); // "Далее >>": on to step 1
    void BitBtn3Click(); // "Очистить"
    void N3Click(); // "Выход"
    void N5Click(); // "О программе..."
    void N6Click(); // "Экспертные оценки"
    void languageClick(); // "Язык..."
    void openDecisionClick(); // "Открыть решение..."
    void saveDecisionClick(); // "Сохранить решение"
    void saveDecisionAsClick(); // "Сохранить решение как..."
    void newDecisionClick(); // "Новое решение"
    void compareDecisionsClick(); // "Сравнить решения..."
    // "Недавние решения", made as it opens: the unsaved decision of the recovery file, the recent
    // decision files, "Очистить список".
    void fillRecentDecisions();

    // The title names the decision's file `path` (without its suffix), "*" in front while the
    // decision differs from it (`changed`, the window's own modified state); a decision without a
    // file (an empty path) has the designed title. The title follows the interface's language.
    void showDecisionFile(const QString &path, bool changed);

    // The description as typed, and set as if typed (the later windows read it through
    // DescriptionLines).
    QString description() const;
    void setDescription(const QString &text);
    // A new decision's description: the example, in the language in use, selected whole when
    // the description first takes the focus, so that what the user types replaces it.
    void showExampleDescription();
    // The window stands this many cascade steps down and right of the screen's middle (another
    // copy of the program already shows its own there).
    void setCascade(int steps);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void showTitle();

    QString m_designedTitle; // the form's title, in the interface's language
    QString m_example; // the example as shown
    bool m_exampleWaits = false; // the example is to be selected when the memo takes the focus
    bool m_swallowClick = false; // the click that gave the focus would put the caret in it
    int m_cascade = 0;

    // The form's controls. Other units go through the accessors above; the tests and
    // tools through WindowControls (tests/support).
    Ui::TForm1 m_ui {};
    friend struct WindowControls;
};

extern TForm1 *Form1;
