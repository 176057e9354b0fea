#include "bireduct.h"

#include "bicalc.h"
#include "bipmwin.h"
#include "biresult.h"
#include "bivars.h"
#include "explain/explanation.h"
#include "help/guidewindow.h"
#include "keep/decisiononscreen.h"
#include "keep/decisionstate.h"
#include "keep/decisionstore.h"
#include "platform/application.h"
#include "platform/convert.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/focus.h"
#include "platform/look.h"

#include <QCloseEvent>

TfrmReduct *frmReduct = nullptr;

namespace {

// The top item as "title [probability]"; the priority of the top row says nothing about the
// comparison, so it is not shown.
QString topItemText(const ItemRow &row)
{
    const QString title = row.TitleEdit ? row.TitleEdit->text() : QString();
    const QString probability
        = row.ProbabilityBox ? shownRowText(row.ProbabilityBox, ProbabilityGrades) : QString();
    return title + QStringLiteral(" [") + probability + QStringLiteral("]");
}

} // namespace

TfrmReduct::TfrmReduct(QWidget *parent, FormBuild build)
    : BuiltOnFirstShow(parent)
{
    presentAsWindow(this);
    buildWhen(build);
}

void TfrmReduct::buildControls()
{
    m_ui.setupUi(this);
    setWizardWindowFrame(this);
    setFixedSize(size()); // as the form gives it
    setDialogFont(this);
    // The five instruction lines fit the memo's width only at this size.
    setPixelFont(m_ui.Memo1, 10);
    setPixelFont(m_ui.Label1, 16);
    setPixelFont(m_ui.Label2, 16);
    setButtonFaceBackground(m_ui.Memo1);
    m_ui.ComboBox1->addItems(shownGrades(ComparisonItems));
    m_ui.ComboBox1->setCurrentIndex(SameWeightItem); // until a comparison is chosen
    showRedTexts();
    wheelOnlyWhenFocused(m_ui.ComboBox1);
    m_ui.Label3->setText(QStringLiteral("   ")); // a .ui cannot hold a caption of blanks only
    centreOnItsScreen(this);
    m_nextDescription = m_ui.BitBtn2->accessibleDescription();
    m_comparisonDescription = m_ui.ComboBox1->accessibleDescription();

    connectGuarded(m_ui.BitBtn1, &QPushButton::clicked, this, &TfrmReduct::BitBtn1Click);
    addFileShortcuts(this);
    addGuideShortcut(this); // F1: "Справка"
    // The comparison and the numbers are part of the decision kept in a file.
    connect(m_ui.ComboBox1, &QComboBox::currentIndexChanged, this, noteDecisionEdited);
    // A comparison picked after the reset is the user's own again: the notice has said its part.
    connect(m_ui.ComboBox1, &QComboBox::currentIndexChanged, this, [this] {
        if (m_resetShown && isVisible())
            showResetNotice(false);
    });
    connect(m_ui.Edit3, &QLineEdit::textChanged, this, noteDecisionEdited);
    connect(m_ui.Edit4, &QLineEdit::textChanged, this, noteDecisionEdited);
    connectGuarded(m_ui.BitBtn2, &QPushButton::clicked, this, &TfrmReduct::BitBtn2Click);
}

QString TfrmReduct::emptyListWarning()
{
    return tr("Внимание! В списках \"плюсов\" и \"минусов\" должны присутствовать значения.");
}

void TfrmReduct::retranslateControls()
{
    // The designed texts come back, the description of "Далее >>" among them; the warning, when
    // it is up, is said again in the new language.
    m_ui.retranslateUi(this);
    m_nextDescription = m_ui.BitBtn2->accessibleDescription();
    m_comparisonDescription = m_ui.ComboBox1->accessibleDescription();
    showResetNotice(m_resetShown);
    if (m_warningShown) {
        m_ui.Label3->setText(emptyListWarning());
        m_ui.BitBtn2->setAccessibleDescription(m_ui.Label3->text());
    }
    // The comparison stays the one selected; its words change.
    showGradeEntries(m_ui.ComboBox1, ComparisonItems);
    // The tops again, their probabilities in the new language (each showing shows them anew).
    showTopItems();
}

void TfrmReduct::showTopItems()
{
    // An empty list shows nothing rather than an item deleted since or left from the previous
    // decision.
    showFromBeginning(m_ui.Edit1, PlusCount != 0 ? topItemText(PlusRows[0]) : QString());
    showFromBeginning(m_ui.Edit2, MinusCount != 0 ? topItemText(MinusRows[0]) : QString());
}

void TfrmReduct::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        runGuarded([this] { FormShow(); });
}

// Only the two buttons lead out of step 3.
void TfrmReduct::closeEvent(QCloseEvent *event) { event->ignore(); }

QString TfrmReduct::plusNumberText() const { return m_ui.Edit3 ? m_ui.Edit3->text() : QString(); }
QString TfrmReduct::minusNumberText() const { return m_ui.Edit4 ? m_ui.Edit4->text() : QString(); }

void TfrmReduct::setNumberTexts(const QString &plus, const QString &minus)
{
    ensureBuilt();
    m_ui.Edit3->setText(plus);
    m_ui.Edit4->setText(minus);
}

int TfrmReduct::shownComparison() const
{
    return m_ui.ComboBox1 ? m_ui.ComboBox1->currentIndex() : -1;
}

TfrmReduct::TopTitles TfrmReduct::topTitlesNow()
{
    const auto title = [](const ItemRow &row) {
        return row.TitleEdit ? row.TitleEdit->text() : QString();
    };
    TopTitles tops;
    if (PlusCount != 0)
        tops.plus = title(PlusRows[0]);
    if (MinusCount != 0)
        tops.minus = title(MinusRows[0]);
    return tops;
}

int TfrmReduct::decisionComparison() const
{
    if (!m_ui.ComboBox1)
        return SameWeightItem;
    // While step 3 is hidden the lists may change: its next showing keeps the drop-down's
    // comparison only for the same top items.
    if (!isVisible() && topTitlesNow() != m_comparedTops)
        return SameWeightItem;
    return m_ui.ComboBox1->currentIndex();
}

void TfrmReduct::setNextComparison(int item)
{
    ensureBuilt();
    m_ui.ComboBox1->setCurrentIndex(
        item >= 0 && item < ComparisonItems.size() ? item : SameWeightItem);
    m_comparedTops = topTitlesNow();
    showResetNotice(false);
    noteDecisionEdited();
}

QString TfrmReduct::comparisonResetNotice() const
{
    return m_ui.comparisonResetLabel ? m_ui.comparisonResetLabel->text() : QString();
}

void TfrmReduct::showResetNotice(bool shown)
{
    m_resetShown = shown;
    const QString notice = shown
        ? tr("Главный „плюс“ или „минус“ изменился: сравнение сброшено")
        : QString();
    m_ui.comparisonResetLabel->setText(notice);
    // A screen reader hears it with the comparison it is about.
    m_ui.ComboBox1->setAccessibleDescription(
        shown ? m_comparisonDescription + QStringLiteral(". ") + notice : m_comparisonDescription);
}

// The red signs and the warning as designed on a light window, lighter on a dark one.
void TfrmReduct::showRedTexts()
{
    const QColor red = designedColourOn(Qt::red, palette().color(QPalette::Window));
    for (QLabel *label : { m_ui.Label1, m_ui.Label2, m_ui.Label3 })
        setTextColor(label, red);
}

void TfrmReduct::FormShow()
{
    showTopItems();
    showRedTexts(); // the palette may have changed since the last showing
    // The comparison chosen stays while it compares the same two items; for another top plus
    // or minus it goes back to the middle item, and the window says so when that took a choice
    // away.
    const TopTitles tops = topTitlesNow();
    if (tops == m_comparedTops) {
        showResetNotice(false);
        return;
    }
    const bool reset = m_ui.ComboBox1->currentIndex() != SameWeightItem;
    m_ui.ComboBox1->setCurrentIndex(SameWeightItem);
    m_comparedTops = tops;
    showResetNotice(reset);
}

void TfrmReduct::BitBtn1Click()
{
    ActiveList = 1;
    if (MinusForm)
        bringToFront(MinusForm);
    m_ui.Label3->setText(QString());
    m_warningShown = false;
    m_ui.BitBtn2->setAccessibleDescription(m_nextDescription);
    hide();
}

void TfrmReduct::BitBtn2Click()
{
    if (PlusCount == 0 || MinusCount == 0) {
        m_ui.Label3->setText(emptyListWarning());
        m_warningShown = true;
        // The focus stays on "Далее >>", so a screen reader hears the warning from the button.
        m_ui.BitBtn2->setAccessibleDescription(m_ui.Label3->text());
        return;
    }
    // A number field whose text is no number is answered at once and emptied while the other
    // holds text too; the decision is then weighed without the numbers.
    if (!m_ui.Edit3->text().isEmpty() && !m_ui.Edit4->text().isEmpty()) {
        checkNumber(m_ui.Edit3);
        checkNumber(m_ui.Edit4);
    }
    // The comparison and the numbers as a record of the decision on screen weighs them: numbers
    // kept from an earlier visit count only as the pair the fields show now.
    const DecisionInput input = decisionInputOf(currentDecisionRecord(), programCoefficients());
    TopRatio = input.topRatio;
    PlusValue = input.plusValue;
    MinusValue = input.minusValue;

    CalculateDecision(); // a failure leaves step 3 on screen: the error report takes over
    bringToFront(frmResult);
    hide();
}

// A text that is no number is answered at once and emptied.
void TfrmReduct::checkNumber(QLineEdit *edit)
{
    double value = 0;
    if (tryStrToFloat(edit->text(), value))
        return;
    ShowMessage(tr("Введенное значение должно быть больше 1"));
    edit->clear();
    edit->setFocus();
}
