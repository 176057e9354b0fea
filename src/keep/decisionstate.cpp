#include "decisionstate.h"

#include "bimain.h"
#include "bivars.h"
#include "decisiononscreen.h"

#include <QFileInfo>
#include <QTimer>

#include <optional>

namespace {

// What is kept of the decision on screen.
struct KeptDecision
{
    // As it was opened, saved or started: a decision with a file differs from its file exactly
    // when it differs from this.
    DecisionRecord base;
    QTimer *look = nullptr; // the comparison after the event at hand
};

KeptDecision &kept()
{
    static KeptDecision state;
    return state;
}

QTimer *lookTimer()
{
    KeptDecision &state = kept();
    if (!state.look) {
        state.look = new QTimer;
        state.look->setSingleShot(true);
        state.look->setInterval(0);
        QObject::connect(state.look, &QTimer::timeout, refreshDecisionState);
    }
    return state.look;
}

void showTitle(bool changed)
{
    if (Form1)
        Form1->showDecisionName(decisionName(), changed);
}

} // namespace

void noteDecisionEdited()
{
    QTimer *look = lookTimer();
    if (!look->isActive())
        look->start();
}

void decisionKeptIn(const QString &path)
{
    currentDecisionFile = QFileInfo(path).absoluteFilePath();
    kept().base = currentDecisionRecord();
    showTitle(false);
}

void decisionStartedUnsaved(bool /*recovered*/)
{
    currentDecisionFile.clear();
    kept().base = currentDecisionRecord();
    showTitle(false);
}

bool hasUnsavedChanges()
{
    return !currentDecisionFile.isEmpty() && currentDecisionRecord() != kept().base;
}

QString decisionName()
{
    return currentDecisionFile.isEmpty() ? QString()
                                         : QFileInfo(currentDecisionFile).completeBaseName();
}

void refreshDecisionState()
{
    lookTimer()->stop();
    showTitle(hasUnsavedChanges());
}
