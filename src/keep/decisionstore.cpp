#include "decisionstore.h"

#include "decisionstate.h"
#include "filenames.h"
#include "userstate.h"
#include "bivars.h"
#include "keep/userstate.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/focus.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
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

// The content of each decision file this run has read or written, as it last read or wrote it:
// a file holding other bytes now has been changed by another program (another copy of this one).
QHash<QString, QByteArray> &knownContent() // by absolute path
{
    static QHash<QString, QByteArray> known;
    return known;
}

QByteArray contentHash(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

void noteContent(const QString &path, const QByteArray &bytes)
{
    knownContent().insert(QFileInfo(path).absoluteFilePath(), contentHash(bytes));
}

// Whether `path` is a file this run has read or written and holds other bytes now than it did
// then. A file gone or no longer an ordinary file has nothing to lose here (the save says what
// is wrong).
bool changedSinceKnown(const QString &path)
{
    const auto known = knownContent().constFind(QFileInfo(path).absoluteFilePath());
    if (known == knownContent().cend())
        return false;
    QByteArray now;
    switch (readRegularFile(path, now)) {
    case FileRead::Read:
        return contentHash(now) != *known;
    case FileRead::TooLarge: // larger than anything this program writes
    case FileRead::Failed: // there, but its content unknown
        return true;
    case FileRead::Missing:
    case FileRead::NotRegular:
        break;
    }
    return false;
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
    return mayLeaveDecision(QApplication::activeWindow() ? QApplication::activeWindow()
                                                         : decisionScreen().mainWindow());
}

// A window may go while its own action runs (a list window goes when another decision is opened),
// so an action a window's key starts runs after the key's event, on behalf of the main window.
void runLater(QWidget *window, void (*action)(QWidget *))
{
    QPointer<QWidget> parent(window);
    QTimer::singleShot(0, decisionScreen().mainWindow(), [parent, action] {
        runGuarded([&] { action(parent ? parent.data() : decisionScreen().mainWindow()); });
    });
}


} // namespace

QString decisionFileReadProblem(const QString &path, QByteArray &content)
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

bool checkRowsBeforeSave() { return decisionScreen().checkRows(); }

QString writeDecisionTo(const QString &path)
{
    // A file the program would refuse to open is never written.
    const DecisionRecord record = currentDecisionRecord();
    if (const QString problem = decisionSaveProblem(record); !problem.isEmpty())
        return problem;
    const QByteArray bytes = writeDecisionFile(record);
    const QString reason = saveFileAtomically(path, bytes);
    if (reason.isEmpty())
        noteContent(path, bytes);
    return reason;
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
                  .filePath(proposedDecisionName(currentDecisionRecord().description)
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
    // Another program (another copy of this one) may have saved the file since we read or wrote
    // it: its changes go only if the user says so. "Нет" saves nothing.
    if (changedSinceKnown(path)
        && askYesNo(QCoreApplication::translate(
                        "DecisionStore", "Файл «%1» изменён другой программой. Заменить его?")
                        .arg(QFileInfo(path).fileName()))
            != QMessageBox::Yes)
        return false;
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
    // A decision without a file goes into the recovery file; when that (or the copy of a
    // decision with a file) cannot be written, its changes would be lost: it is asked about.
    const QString notKept = keepDecisionBeforeLeaving();
    if (!hasUnsavedChanges() && notKept.isEmpty())
        return true;
    QString question
        = QCoreApplication::translate("DecisionStore", "Сохранить изменения в решении «%1»?")
              .arg(currentDecisionFile.isEmpty()
                      ? proposedDecisionName(currentDecisionRecord().description)
                      : decisionName());
    if (!notKept.isEmpty())
        question = recoveryCopyFailureText(notKept) + QStringLiteral("\n\n") + question;
    switch (askSaveChanges(question)) {
    case QMessageBox::Save:
        return saveDecision(parent, SaveName::AskWhenUnnamed);
    case QMessageBox::Discard:
        letUnsavedChangesGo();
        return true;
    default:
        return false;
    }
}

QString recoveryCopyFailureText(const QString &reason)
{
    return QCoreApplication::translate("DecisionStore",
        "Не удалось сохранить резервную копию решения: %1. Сохраните решение в файл, чтобы не "
        "потерять его.")
        .arg(reason);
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
    QString problem = decisionFileReadProblem(path, content);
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
    // Known as read now: the question before the decision on screen is left may save that
    // decision into this very file, which this run then knows as written.
    noteContent(path, content);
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
    // Unlike the restart, nothing of the decision left stays: the example comes back, and step 3
    // has no numbers.
    decisionScreen().startBlank();
    decisionStartedUnsaved();
    bringToFront(decisionScreen().mainWindow());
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
