// The verdict, and the way out: back to step 3, a fresh decision, or the end of the program.
#pragma once

#include "platform/formbuild.h"
#include "ui_biresult.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class ExplanationWindow;
struct DecisionInput;

class TfrmResult final : public BuiltOnFirstShow<QWidget>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmResult)
public:
    explicit TfrmResult(QWidget *parent = nullptr, FormBuild build = FormBuild::Now);

    void FormShow();
    void BitBtn1Click(); // "Назад"
    void BitBtn2Click(); // "Закончить"
    // "Почему?": the explanation of the verdict, in a window of its own made on first use.
    void whyButtonClick();
    // "Сохранить...": the decision into a file, its name asked.
    void saveButtonClick();
    // "Отчёт..." and "Печать...": the report of the decision with its explanation, into a PDF or
    // HTML file, or on paper.
    void reportButtonClick();
    void printButtonClick();
    ExplanationWindow *explanationWindow() const; // none before the first "Почему?"
    // Asks "Вернуться к началу?": Yes starts a new decision, anything else ends the program. Unsaved
    // changes to the decision's file are asked about first; their "Отмена" keeps the window as
    // it was (false).
    bool FormClose();

protected:
    void buildControls() override;
    void retranslateControls() override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void restart();
    void showVerdictTexts(); // the caption and the screen reader's words of the verdict shown
    // What the weighing reads of the decision on screen (step 3 is hidden, not cleared, while
    // the result shows).
    static DecisionInput decisionOnScreen();

    // Set once the user has chosen to end the program: the end asks every window to close, and
    // this one must not ask its question a second time.
    bool m_ending = false;
    QPointer<ExplanationWindow> m_explanation;
    std::optional<int> m_shownVerdict; // none until the window first shows a verdict

    // The form's controls, none until they are built. Other units go through the
    // accessors above; the tests and tools through WindowControls (tests/support).
    Ui::TfrmResult m_ui {};
    friend struct WindowControls;
};

extern TfrmResult *frmResult;
