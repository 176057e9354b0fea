// The window "Почему такой результат", opened from the result window: the weighing behind the
// verdict, where step 3's comparison and single grade changes would flip it, and whether it was a
// close call, laid out from the explanation's content. Created on first use.
#pragma once

#include "explanationcontent.h"
#include "ui_explanationwindow.h"

#include <QDialog>

#include <functional>
#include <optional>

class QTableWidget;
class QTimer;
class QVBoxLayout;

class ExplanationWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExplanationWindow)
public:
    explicit ExplanationWindow(QWidget *parent = nullptr);

    // Fills the window from the explanation of `input` (decisionInputOf) and shows it, modal to
    // the whole program, the headline focused. A decision that cannot be weighed shows why
    // instead. «Копировать» puts `description` first (a decision not on screen, such as an option
    // of a comparison), or the main window's description when none is given.
    void explain(const DecisionInput &input, std::optional<QString> description = std::nullopt);
    // Fills the window from `content` (without showing it). Content made by hand stays as it is
    // when the interface's language changes; the window's own texts follow the language.
    void showExplanation(const ExplanationContent &content);
    // Fills the window from `explanation`, whose content is made anew in the interface's
    // language whenever that changes.
    void showExplanation(const Explanation &explanation);
    const ExplanationContent &shownContent() const { return m_content; }
    // The text "Копировать" puts on the clipboard: the main window's description, then the
    // explanation.
    QString plainText() const;

    void copyToClipboard();

    // ---- the what-if: the decision explained by explain() changed in place ----------------------
    // Every row's priority and probability (the list words or typed values the list windows
    // take, with their checks and message) and step 3's comparison can be changed in the tables;
    // each change weighs a copy of the decision and fills the window from it. Nothing of the
    // decision changes before applyWhatIf.
    bool whatIfEnabled() const { return m_whatIfOn; }
    // The what-if differs from the decision as entered.
    bool whatIfDiffers() const;
    const DecisionInput &whatIfInput() const { return m_whatIf; }
    const DecisionInput &enteredInput() const { return m_entered; }
    // One grade of the what-if set to `shown`, as its drop-down shows it (a list word in the
    // interface's language or a typed value), after the list windows' check: a value the row
    // cannot hold gets their message and changes nothing (false).
    bool changeWhatIfGrade(DecisionList list, int row, Grade grade, const QString &shown);
    void chooseWhatIfComparison(int item);
    // "Сбросить": the decision as entered.
    void resetWhatIf();
    // "Перенести в решение": the what-if's grades and comparison into the decision on screen (the
    // list windows' rows and step 3's comparison), which then counts as changed; the wizard
    // starts again from the main window, so that "Далее >>" walks to the what-if's verdict.
    void applyWhatIf();
    // The accessible name of a what-if field: "Плюс 1 «Прибыль»: приоритет".
    QString whatIfFieldName(DecisionList list, int row, Grade grade) const;

    // "Скопировано" next to the button, this long after a copy.
    static constexpr int CopiedNoticeMs = 2000;

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showMadeContent(std::function<ExplanationContent()> makeContent);
    void fill(const ExplanationContent &content);
    // The window in the interface's language: its form's texts, the content made anew from what
    // it was made from, the tables' selections, the scroll position and the copy's notice kept.
    void retranslate();
    void fillTable(QTableWidget *table, const ContentTable &content);
    void fillChanges();
    // The groups of sentences (the single changes, the tipping points) into `layout` of `list`.
    void fillChangeGroups(
        QWidget *list, QVBoxLayout *layout, const QList<ContentChangeGroup> &groups);
    // «При каких значениях результат другой»: its heading and sentences after the single
    // changes, made in code after the form's parts.
    void buildTippingPart();
    void fillTipping();
    // The what-if's controls (its headline under the headline, its buttons left of the others,
    // after them in the tab order) and the tables' editing, made in code after the form's parts.
    void buildWhatIfPart();
    // The what-if weighed and shown, the scroll position and the focused cell kept.
    void showWhatIf();
    // The what-if's part of a filled window: its headline, the editable cells, the changed
    // values marked, the buttons.
    void markWhatIf();
    bool whatIfKey(QObject *watched, QEvent *event);
    // The coloured texts, readable on the palette as it is now.
    void applyColours();
    void showCopiedNotice();
    void endCopiedNotice();

    ExplanationContent m_content;
    // Makes the content shown, in the interface's language: again whenever that changes (content
    // made by hand comes back as it was).
    std::function<ExplanationContent()> m_makeContent;
    QTimer *m_copiedTimer = nullptr;
    std::optional<QString> m_description; // the decision's own description, when not on screen
    DecisionInput m_entered; // the decision explained by explain()
    DecisionInput m_whatIf; // its changed copy shown
    VariantVerdict m_enteredVerdict;
    VariantVerdict m_shownWhatIfVerdict;
    bool m_whatIfOn = false; // after explain(); content shown by hand is not the decision's
    QLabel *m_whatIfLabel = nullptr;
    QPushButton *m_resetButton = nullptr;
    QPushButton *m_applyButton = nullptr;
    QLabel *m_tippingHeading = nullptr;
    QWidget *m_tippingList = nullptr;
    QVBoxLayout *m_tippingLayout = nullptr;

    // The form's controls. Other units go through the accessors above; the tests and
    // tools through WindowControls (tests/support).
    Ui::ExplanationWindow m_ui {};
    friend struct WindowControls;
};
