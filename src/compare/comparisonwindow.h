// The window «Сравнение решений»: several decisions, each in its own file, weighed side by side
// with the program's coefficients, strongest first, with a sentence that says the result, the
// files that could not be compared (one line each), and every option's balance on one scale.
// From a row, «Почему?» shows that option's explanation and «Открыть» makes it the decision on
// screen; options are added and removed, and the last set of files is remembered in the state
// file. Made on first use.
#pragma once

#include "comparisoncontent.h"
#include "ui_comparisonwindow.h"

#include <QDialog>
#include <QPointer>

class ExplanationWindow;
class QTimer;

class ComparisonWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ComparisonWindow)
public:
    explicit ComparisonWindow(QWidget *parent = nullptr);

    // Weighs `options` with the program's coefficients as they are now, fills the window and
    // shows it in front, the summary focused; the files among them are remembered as the last set.
    void compare(const QList<ComparedOption> &options);
    const QList<ComparedOption> &options() const { return m_options; }
    const Comparison &comparison() const { return m_comparison; }
    const ComparisonContent &shownContent() const { return m_content; }
    // The option of the table's current row; none when no row is current.
    const WeighedOption *currentOption() const;

    void whyClick(); // the current option's explanation, read-only
    void openClick(); // the current option's file as the decision on screen
    void addClick(); // more decision files through the file dialog
    void removeClick(); // the current row, or the problem line selected, leaves the comparison
    void copyToClipboard();
    void reportClick();
    void printClick();
    // What «Копировать» puts on the clipboard.
    QString plainText() const { return comparisonPlainText(m_content); }
    ExplanationWindow *explanationWindow() const; // none before the first «Почему?»

    static constexpr int CopiedNoticeMs = 2000;

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Weighs m_options again and fills the window, the current row's option kept current.
    void takeOptions(const QList<ComparedOption> &options); // and recompute()
    void recompute();
    void fill();
    void fitTable();
    void applyColours();
    void updateButtons();
    void showCopiedNotice();
    void endCopiedNotice();

    QList<ComparedOption> m_options; // in the order given
    Comparison m_comparison;
    ComparisonContent m_content;
    QPointer<ExplanationWindow> m_explanation;
    QTimer *m_copiedTimer = nullptr;

    // The form's controls. Other units go through the accessors above; the tests and
    // tools through WindowControls (tests/support).
    Ui::ComparisonWindow m_ui {};
    friend struct WindowControls;
};

// The window, made on its first use over `parent`; existingComparisonWindow gives none before.
ComparisonWindow *comparisonWindow(QWidget *parent);
ComparisonWindow *existingComparisonWindow();

// The name the decision on screen goes by in a comparison: «Текущее решение».
QString currentDecisionName();

// The file dialog that picks one or more decision files, starting in the program's dialog
// folder; none when it was cancelled.
QStringList askForDecisionFiles(QWidget *parent);

// «Файл» → «Сравнить решения...»: the last set of files compared (when there is one, else the
// files the file dialog picks) with the decision on screen as «Текущее решение» when it has rows.
void compareDecisionsInteractively(QWidget *parent);
// `ww --compare FILE...`, and several files given to the program at once: those files compared.
void compareDecisionFiles(QWidget *parent, const QStringList &paths);
