#include "decisiononscreen.h"

#include "bimain.h"
#include "bipmwin.h"
#include "bireduct.h"
#include "bivars.h"
#include "biwindows.h"
#include "platform/focus.h"

DecisionRecord currentDecisionRecord()
{
    DecisionRecord record;
    if (Form1)
        record.description = Form1->description();
    record.pluses = rowTextsOf(0);
    record.minuses = rowTextsOf(1);
    if (frmReduct) {
        record.comparison = ComparisonItems.at(frmReduct->decisionComparison());
        record.plusNumber = frmReduct->plusNumberText();
        record.minusNumber = frmReduct->minusNumberText();
    }
    return record;
}

void loadDecisionRecord(const DecisionRecord &record)
{
    hideWizardSteps();
    // The list windows of the decision under way go with their rows, as at a restart.
    startFreshDecision();
    Form1->setDescription(record.description);
    fillList(0, record.pluses);
    fillList(1, record.minuses);
    ActiveList = 0; // the walk through it starts at step 1
    frmReduct->setNumberTexts(record.plusNumber, record.minusNumber);
    frmReduct->setNextComparison(int(ComparisonItems.indexOf(record.comparison)));
    bringToFront(Form1);
}
