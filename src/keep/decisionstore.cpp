#include "decisionstore.h"

#include "bimain.h"
#include "decisionstate.h"
#include "filenames.h"
#include "userstate.h"
#include "bipmwin.h"
#include "bireduct.h"
#include "bivars.h"
#include "biwindows.h"
#include "keep/userstate.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/focus.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QShortcut>
#include <QTimer>

const QKeySequence NewDecisionKey(Qt::CTRL | Qt::Key_N);
const QKeySequence OpenDecisionKey(Qt::CTRL | Qt::Key_O);
const QKeySequence SaveDecisionKey(Qt::CTRL | Qt::Key_S);
const QKeySequence SaveDecisionAsKey(Qt::CTRL | Qt::SHIFT | Qt::Key_S);

namespace {

QString fileFilter()
{
    return QCoreApplication::translate("DecisionStore", "Решения Weighwise (*.wwd)");
}

void remember(const QString &path, KeptHow how)
{
    decisionKeptIn(path, how);
    rememberFileDialogFolder(path);
    noteRecentFile(path);
}

// Before the decision on screen is replaced by one opened: the save question for changes to its
// file, "Заменить текущее решение?" for one without a file that has rows.
bool mayReplaceDecision()
{
    if (currentDecisionFile.isEmpty() && PlusCount + MinusCount > 0
        && askYesNo(QCoreApplication::translate("DecisionStore", "Заменить текущее решение?"))
            != QMessageBox::Yes)
        return false;
    return mayLeaveDecision(QApplication::activeWindow() ? QApplication::activeWindow() : Form1);
}

// A window may go while its own action runs (a list window goes when another decision is opened),
// so an action a window's key starts runs after the key's event, on behalf of the main window.
void runLater(QWidget *window, void (*action)(QWidget *))
{
    QPointer<QWidget> parent(window);
    QTimer::singleShot(0, Form1, [parent, action] {
        runGuarded([&] { action(parent ? parent.data() : Form1); });
    });
}

QString openProblem(const QString &path, QByteArray &content)
{
    QString reason;
    switch (readRegularFile(path, content, &reason, MaxDecisionFileSize)) {
    case FileRead::Read:
        return {};
    case FileRead::Missing:
        return QCoreApplication::translate("DecisionStore", "файл не найден");
    case FileRead::NotRegular:
        return notRegularFileReason();
    case FileRead::TooLarge:
        return QCoreApplication::translate("DecisionStore", "файл слишком большой");
    case FileRead::Failed:
        break;
    }
    return reason;
}

} // namespace

bool checkRowsBeforeSave() { return checkListRows(0) && checkListRows(1); }

QString writeDecisionTo(const QString &path)
{
    // A file the program would refuse to open is never written.
    const DecisionRecord record = currentDecisionRecord();
    const QString problem = decisionSaveProblem(record);
    return problem.isEmpty() ? saveFileAtomically(path, writeDecisionFile(record)) : problem;
}

bool saveDecision(QWidget *parent, SaveName name)
{
    if (!checkRowsBeforeSave())
        return false;
    QString path = currentDecisionFile;
    if (path.isEmpty() || name == SaveName::Ask) {
        // A first save proposes a name made from the description's first line.
        const QString proposed = path.isEmpty()
            ? QDir(fileDialogFolder())
                  .filePath(proposedDecisionName(Form1 ? Form1->description() : QString())
                      + QLatin1Char('.') + QString::fromLatin1(DecisionFileSuffix))
            : path;
        QFileDialog dialog(parent,
            QCoreApplication::translate("DecisionStore", "Сохранить решение", "the dialog's title"),
            proposed, fileFilter());
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QString::fromLatin1(DecisionFileSuffix));
        path = acceptedFile(dialog);
        if (path.isEmpty())
            return false;
    }
    const QString reason = writeDecisionTo(path);
    if (!reason.isEmpty()) {
        showErrorReport(
            QCoreApplication::translate("DecisionStore", "Не удалось сохранить файл решения %1: %2")
                .arg(QDir::toNativeSeparators(path), reason));
        return false;
    }
    remember(path, KeptHow::Saved);
    return true;
}

bool mayLeaveDecision(QWidget *parent)
{
    if (!hasUnsavedChanges()) {
        keepUnsavedDecisionNow(); // a decision without a file goes into the recovery file
        return true;
    }
    switch (askSaveChanges(
        QCoreApplication::translate("DecisionStore", "Сохранить изменения в решении «%1»?")
            .arg(decisionName()))) {
    case QMessageBox::Save:
        return saveDecision(parent, SaveName::AskWhenUnnamed);
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

bool openDecisionInteractively(QWidget *parent)
{
    QString path;
    {
        // The dialog goes before the decision is replaced, which may take its parent with it.
        QFileDialog dialog(parent,
            QCoreApplication::translate("DecisionStore", "Открыть решение", "the dialog's title"),
            fileDialogFolder(), fileFilter());
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        path = acceptedFile(dialog);
        if (path.isEmpty())
            return false;
    }
    return openDecisionFile(path);
}

bool openDecisionFile(const QString &path)
{
    QByteArray content;
    QString problem = openProblem(path, content);
    DecisionFileResult read;
    if (problem.isEmpty()) {
        read = readDecisionFile(content);
        problem = read.problem;
    }
    if (!read.record) {
        // A file that no longer opens leaves the recent decisions.
        forgetRecentFile(path);
        showErrorReport(
            QCoreApplication::translate("DecisionStore", "Не удалось открыть файл решения %1: %2")
                .arg(QDir::toNativeSeparators(path), problem));
        return false;
    }
    if (!mayReplaceDecision())
        return false;
    loadDecisionRecord(*read.record);
    remember(path, KeptHow::Opened);
    return true;
}

bool openRecoveredDecision()
{
    const std::optional<RecoveredDecision> recovered = readRecoveryFile();
    if (!recovered) {
        showErrorReport(QCoreApplication::translate(
            "DecisionStore", "Несохранённое решение больше не найдено"));
        return false;
    }
    if (!mayReplaceDecision())
        return false;
    loadDecisionRecord(recovered->record);
    // The decision left may have gone into the recovery file in place of this one: then the file
    // holds that one, and a save of this one must not take it away.
    const std::optional<RecoveredDecision> holds = readRecoveryFile();
    decisionStartedUnsaved(holds && holds->record == recovered->record);
    return true;
}

bool startNewDecision(QWidget *parent)
{
    if (!mayLeaveDecision(parent))
        return false;
    hideWizardSteps();
    startFreshDecision();
    // Unlike the restart, nothing of the decision left stays: the example comes back, and step 3
    // has no numbers.
    Form1->showExampleDescription();
    frmReduct->setNumberTexts(QString(), QString());
    decisionStartedUnsaved();
    bringToFront(Form1);
    return true;
}

void addFileShortcuts(QWidget *window)
{
    const auto add = [window](const QKeySequence &key, void (*action)(QWidget *), bool later) {
        auto *shortcut = new QShortcut(key, window);
        QObject::connect(shortcut, &QShortcut::activated, window, [window, action, later] {
            if (later)
                runLater(window, action);
            else
                runGuarded([&] { action(window); });
        });
    };
    add(SaveDecisionKey, [](QWidget *w) { saveDecision(w, SaveName::AskWhenUnnamed); }, false);
    add(SaveDecisionAsKey, [](QWidget *w) { saveDecision(w, SaveName::Ask); }, false);
    // Opening or starting a decision takes the list windows away.
    add(OpenDecisionKey, [](QWidget *w) { openDecisionInteractively(w); }, true);
    add(NewDecisionKey, [](QWidget *w) { startNewDecision(w); }, true);
}
