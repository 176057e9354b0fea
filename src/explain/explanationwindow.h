// The window "Почему такой результат", opened from the result window: the weighing behind the
// verdict, where step 3's comparison and single grade changes would flip it, and whether it was a
// close call. Created on first use.
#pragma once

#include "explanation.h"
#include "ui_explanationwindow.h"

#include <QDialog>

class QTableWidget;

class ExplanationWindow : public QDialog, public Ui::ExplanationWindow
{
    Q_OBJECT
public:
    explicit ExplanationWindow(QWidget *parent = nullptr);

    // Fills the window from the decision as it stands (step 3 showing item `shownItem`) and shows
    // it, modal to the whole program. A decision that cannot be weighed shows its error instead.
    void explainCurrentDecision(int shownItem);
    void showExplanation(const Explanation &explanation);
    // The text "Копировать" puts on the clipboard.
    const QString &plainText() const { return m_plainText; }

    void copyToClipboard();

private:
    void fillRows(QTableWidget *table, const Explanation &explanation, DecisionList list);
    void fillComparisons(const Explanation &explanation);

    QString m_plainText;
};
