#include "recoveryoffer.h"

#include "decisiononscreen.h"
#include "decisionstate.h"
#include "decisionstore.h"
#include "filenames.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/language.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// What the decision's file holds now, when it reads as a decision.
std::optional<DecisionRecord> fileDecision(const QString &path)
{
    QByteArray bytes;
    if (path.isEmpty() || readRegularFile(path, bytes, nullptr, MaxDecisionFileSize) != FileRead::Read)
        return std::nullopt;
    return readDecisionFile(bytes).record;
}

bool restore(LeftRecoveryCopy &left)
{
    if (!mayLeaveDecision(decisionScreen().mainWindow()))
        return false;
    const RecoveryCopy &copy = left.copy();
    loadDecisionRecord(copy.record);
    // Once this instance's own copy holds it, the one left goes; else it stays for a later start.
    if (decisionRestored(copy.file, fileDecision(copy.file)))
        left.remove();
    return true;
}

} // namespace

QString restoreQuestionText(const RecoveryCopy &copy)
{
    const QString name = copy.file.isEmpty() ? proposedDecisionName(copy.record.description)
                                             : QFileInfo(copy.file).completeBaseName();
    const QString when = textLocale().toString(copy.saved.toLocalTime(),
        QCoreApplication::translate("RecoveryOffer", "dd.MM.yyyy HH:mm",
            "the date and time format of the question whether to restore a decision"));
    return QCoreApplication::translate(
        "RecoveryOffer", "Weighwise был закрыт неожиданно. Восстановить решение «%1» (%2)?")
        .arg(name, when);
}

void offerLeftDecisions()
{
    std::vector<LeftRecoveryCopy> left = claimLeftRecoveryCopies();
    for (LeftRecoveryCopy &each : left) {
        switch (askRestoreDecision(restoreQuestionText(each.copy()))) {
        case QMessageBox::Yes:
            if (!restore(each))
                return; // "Отмена": this one and the rest stay for a later start
            break;
        case QMessageBox::No:
            each.remove();
            break;
        default:
            break; // stays for a later start
        }
    }
}
