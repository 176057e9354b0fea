#include "bireduct.h"

#include "bicalc.h"
#include "bipmwin.h"
#include "biresult.h"
#include "bivars.h"
#include "explain/explanation.h"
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
    , Ui::TfrmReduct() // controls read as none until they are built
{
    presentAsWindow(this);
    buildWhen(build);
}

void TfrmReduct::buildControls()
{
    setupUi(this);
    setWizardWindowFrame(this);
    setFixedSize(size()); // as the form gives it
    setDialogFont(this);
    setPixelFont(Memo1, 10); // the five instruction lines fit the memo's width only at this size
    setPixelFont(Label1, 16);
    setPixelFont(Label2, 16);
    setTextColor(Label1, Qt::red);
    setTextColor(Label2, Qt::red);
    setTextColor(Label3, Qt::red);
    setButtonFaceBackground(Memo1);
    ComboBox1->addItems(shownGrades(ComparisonItems));
    wheelOnlyWhenFocused(ComboBox1);
    Label3->setText(QStringLiteral("   ")); // a .ui cannot hold a caption of blanks only
    centreOnItsScreen(this);
    m_nextDescription = BitBtn2->accessibleDescription();

    connectGuarded(BitBtn1, &QPushButton::clicked, this, &TfrmReduct::BitBtn1Click);
    addFileShortcuts(this);
    // The comparison and the numbers are part of the decision kept in a file.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, noteDecisionEdited);
    connect(Edit3, &QLineEdit::textChanged, this, noteDecisionEdited);
    connect(Edit4, &QLineEdit::textChanged, this, noteDecisionEdited);
    connectGuarded(BitBtn2, &QPushButton::clicked, this, &TfrmReduct::BitBtn2Click);
}

QString TfrmReduct::emptyListWarning()
{
    return tr("Внимание! В списках \"плюсов\" и \"минусов\" должны присутствовать значения.");
}

void TfrmReduct::retranslateControls()
{
    // The designed texts come back, the description of "Далее >>" among them; the warning, when
    // it is up, is said again in the new language.
    retranslateUi(this);
    m_nextDescription = BitBtn2->accessibleDescription();
    if (m_warningShown) {
        Label3->setText(emptyListWarning());
        BitBtn2->setAccessibleDescription(Label3->text());
    }
    // The comparison stays the one selected; its words change.
    showGradeEntries(ComboBox1, ComparisonItems);
    // The tops again, their probabilities in the new language (each showing shows them anew).
    showTopItems();
}

void TfrmReduct::showTopItems()
{
    // An empty list shows nothing rather than an item deleted since or left from the previous
    // decision.
    showFromBeginning(Edit1, PlusCount != 0 ? topItemText(PlusRows[0]) : QString());
    showFromBeginning(Edit2, MinusCount != 0 ? topItemText(MinusRows[0]) : QString());
}

void TfrmReduct::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        runGuarded([this] { FormShow(); });
}

// Only the two buttons lead out of step 3.
void TfrmReduct::closeEvent(QCloseEvent *event) { event->ignore(); }

QString TfrmReduct::plusNumberText() const { return Edit3 ? Edit3->text() : QString(); }
QString TfrmReduct::minusNumberText() const { return Edit4 ? Edit4->text() : QString(); }

void TfrmReduct::setNumberTexts(const QString &plus, const QString &minus)
{
    ensureBuilt();
    Edit3->setText(plus);
    Edit4->setText(minus);
}

int TfrmReduct::shownComparison() const { return ComboBox1 ? ComboBox1->currentIndex() : -1; }

int TfrmReduct::decisionComparison() const
{
    if (m_nextComparison)
        return *m_nextComparison;
    return ComboBox1 ? ComboBox1->currentIndex() : SameWeightItem;
}

void TfrmReduct::setNextComparison(int item)
{
    m_nextComparison = item >= 0 && item < ComparisonItems.size() ? item : SameWeightItem;
    noteDecisionEdited();
}

void TfrmReduct::FormShow()
{
    showTopItems();
    ComboBox1->setCurrentIndex(m_nextComparison.value_or(SameWeightItem));
    m_nextComparison.reset();
}

void TfrmReduct::BitBtn1Click()
{
    ActiveList = 1;
    if (MinusForm)
        bringToFront(MinusForm);
    Label3->setText(QString());
    m_warningShown = false;
    BitBtn2->setAccessibleDescription(m_nextDescription);
    hide();
}

void TfrmReduct::BitBtn2Click()
{
    if (PlusCount == 0 || MinusCount == 0) {
        Label3->setText(emptyListWarning());
        m_warningShown = true;
        // The focus stays on "Далее >>", so a screen reader hears the warning from the button.
        BitBtn2->setAccessibleDescription(Label3->text());
        return;
    }
    // A number field whose text is no number is answered at once and emptied while the other
    // holds text too; the decision is then weighed without the numbers.
    if (!Edit3->text().isEmpty() && !Edit4->text().isEmpty()) {
        checkNumber(Edit3);
        checkNumber(Edit4);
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
