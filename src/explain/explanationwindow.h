// The window "Почему такой результат", opened from the result window: the weighing behind the
// verdict, where step 3's comparison and single grade changes would flip it, and whether it was a
// close call, laid out from the explanation's content. Created on first use.
#pragma once

#include "explanationcontent.h"
#include "ui_explanationwindow.h"

#include <QDialog>

#include <functional>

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
    // instead.
    void explain(const DecisionInput &input);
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

    // "Скопировано" next to the button, this long after a copy.
    static constexpr int CopiedNoticeMs = 2000;

protected:
    void changeEvent(QEvent *event) override;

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
    // The coloured texts, readable on the palette as it is now.
    void applyColours();
    void showCopiedNotice();
    void endCopiedNotice();

    ExplanationContent m_content;
    // Makes the content shown, in the interface's language: again whenever that changes (content
    // made by hand comes back as it was).
    std::function<ExplanationContent()> m_makeContent;
    QTimer *m_copiedTimer = nullptr;
    QLabel *m_tippingHeading = nullptr;
    QWidget *m_tippingList = nullptr;
    QVBoxLayout *m_tippingLayout = nullptr;

    // The form's controls. Other units go through the accessors above; the tests and
    // tools through WindowControls (tests/support).
    Ui::ExplanationWindow m_ui {};
    friend struct WindowControls;
};
