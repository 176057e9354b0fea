#include "decisionstore.h"

#include "bimain.h"
#include "bipmwin.h"
#include "bireduct.h"
#include "bivars.h"
#include "biwindows.h"
#include "keep/userstate.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/focus.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QShortcut>

namespace {

const QString FileFilter = QStringLiteral("Решения Weighwise (*.wwd)");

void remember(const QString &path)
{
    currentDecisionFile = QFileInfo(path).absoluteFilePath();
    rememberFileDialogFolder(path);
}

QString openProblem(const QString &path, QByteArray &content)
{
    QString reason;
    switch (readRegularFile(path, content, &reason, MaxDecisionFileSize)) {
    case FileRead::Read:
        return {};
    case FileRead::Missing:
        return QStringLiteral("файл не найден");
    case FileRead::NotRegular:
        return notRegularFileReason();
    case FileRead::TooLarge:
        return QStringLiteral("файл слишком большой");
    case FileRead::Failed:
        break;
    }
    return reason;
}

} // namespace

DecisionRecord currentDecisionRecord()
{
    DecisionRecord record;
    if (Form1)
        record.description = Form1->description();
    record.pluses = rowTextsOf(0);
    record.minuses = rowTextsOf(1);
    if (frmReduct) {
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
    bringToFront(Form1);
}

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
        QFileDialog dialog(parent, QStringLiteral("Сохранить решение"),
            path.isEmpty() ? fileDialogFolder() : path, FileFilter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QString::fromLatin1(DecisionFileSuffix));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return false;
        path = dialog.selectedFiles().first();
    }
    const QString reason = writeDecisionTo(path);
    if (!reason.isEmpty()) {
        showErrorReport(QStringLiteral("Не удалось сохранить файл решения %1: %2")
                            .arg(QDir::toNativeSeparators(path), reason));
        return false;
    }
    remember(path);
    return true;
}

bool openDecisionInteractively(QWidget *parent)
{
    QFileDialog dialog(parent, QStringLiteral("Открыть решение"), fileDialogFolder(), FileFilter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    return openDecisionFile(dialog.selectedFiles().first());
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
        showErrorReport(QStringLiteral("Не удалось открыть файл решения %1: %2")
                            .arg(QDir::toNativeSeparators(path), problem));
        return false;
    }
    if (PlusCount + MinusCount > 0
        && askYesNo(QStringLiteral("Заменить текущее решение?")) != QMessageBox::Yes)
        return false;
    loadDecisionRecord(*read.record);
    remember(path);
    return true;
}

void addSaveShortcut(QWidget *window)
{
    auto *shortcut = new QShortcut(QKeySequence::Save, window);
    QObject::connect(shortcut, &QShortcut::activated, window,
        [window] { runGuarded([window] { saveDecision(window, SaveName::AskWhenUnnamed); }); });
}
