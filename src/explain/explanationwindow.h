// The window "Почему такой результат", opened from the result window: the weighing behind the
// verdict, where step 3's comparison and single grade changes would flip it, and whether it was a
// close call, laid out from the explanation's content. Created on first use.
#pragma once

#include "explanationcontent.h"
#include "ui_explanationwindow.h"

#include <QDialog>

class QTableWidget;
class QTimer;

class ExplanationWindow : public QDialog, public Ui::ExplanationWindow
{
    Q_OBJECT
public:
    explicit ExplanationWindow(QWidget *parent = nullptr);

    // Fills the window from the decision as it stands (step 3 showing item `shownItem`) and shows
    // it, modal to the whole program, the headline focused. A decision that cannot be weighed
    // shows why instead.
    void explainCurrentDecision(int shownItem);
    // Fills the window from `content` (without showing it).
    void showExplanation(const ExplanationContent &content);
    void showExplanation(const Explanation &explanation)
    {
        showExplanation(explanationContent(explanation));
    }
    const ExplanationContent &shownContent() const { return m_content; }
    // The text "Копировать" puts on the clipboard: the main window's description, then the
    // explanation.
    QString plainText() const;

    void copyToClipboard();

    // "Скопировано" next to the button, this long after a copy.
    static constexpr int CopiedNoticeMs = 2000;

protected:
    void changeEvent(QEvent *event) override;

private:
    void fillTable(QTableWidget *table, const ContentTable &content);
    void fillChanges();
    // The coloured texts, readable on the palette as it is now.
    void applyColours();
    void endCopiedNotice();

    ExplanationContent m_content;
    QTimer *m_copiedTimer = nullptr;
};
