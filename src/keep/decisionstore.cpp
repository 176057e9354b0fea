#include "decisionstore.h"

#include "bicalc.h"
#include "bimain.h"
#include "bipmwin.h"
#include "bireduct.h"
#include "biresult.h"
#include "bivars.h"
#include "explain/explanationwindow.h"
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

QList<DecisionRow> rowsOf(const ItemRow *rows, int count)
{
    const ListTexts texts = listTextsOf(rows, count);
    QList<DecisionRow> list;
    for (int i = 0; i < count; ++i)
        list.append({ texts.titles[i], texts.priorities[i], texts.probabilities[i] });
    return list;
}

// The rows of one list, added by the list window as the user's titles are, then their grades
// shown in the drop-downs.
void addRows(std::uint8_t list, TForm2 *form, const QList<DecisionRow> &rows)
{
    ActiveList = list;
    ItemRow *listRows = list == 0 ? PlusRows : MinusRows;
    const int &count = list == 0 ? PlusCount : MinusCount;
    for (const DecisionRow &row : rows) {
        form->AddEdits(row.title);
        const ItemRow &added = listRows[count - 1];
        showEntry(added.PriorityBox, row.priority);
        showEntry(added.ProbabilityBox, row.probability);
    }
}

// Checks one drop-down as leaving it would; false, with the row's window in front and the focus
// on the drop-down, when the check refused its value.
bool checkBox(TForm2 *form, QComboBox *box)
{
    if (form->checkRowEntry(box))
        return true;
    bringToFront(form);
    box->setFocus();
    return false;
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
        return QStringLiteral("это не обычный файл");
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
        record.description = Form1->Memo1->toPlainText();
    record.pluses = rowsOf(PlusRows, PlusCount);
    record.minuses = rowsOf(MinusRows, MinusCount);
    if (frmReduct && frmReduct->Edit3) {
        record.plusNumber = frmReduct->Edit3->text();
        record.minusNumber = frmReduct->Edit4->text();
    }
    return record;
}

void loadDecisionRecord(const DecisionRecord &record)
{
    if (frmResult) {
        if (ExplanationWindow *why = frmResult->explanationWindow())
            why->hide();
        frmResult->hide();
    }
    if (frmReduct)
        frmReduct->hide();
    // The list windows of the decision under way go with their rows, as at a restart; step 1's
    // window owns step 2's.
    delete MinusForm;
    delete PlusForm;
    clearDecision();

    Form1->Memo1->setPlainText(record.description);
    DescriptionLines = Form1->Memo1->document();
    addRows(0, plusListWindow(), record.pluses);
    addRows(1, minusListWindow(), record.minuses);
    ActiveList = 0;
    CurrentRow = 0;
    frmReduct->ensureBuilt();
    frmReduct->Edit3->setText(record.plusNumber);
    frmReduct->Edit4->setText(record.minusNumber);
    bringToFront(Form1);
}

bool checkRowsBeforeSave()
{
    for (const std::uint8_t list : { std::uint8_t(0), std::uint8_t(1) }) {
        const ItemRow *rows = list == 0 ? PlusRows : MinusRows;
        const int count = list == 0 ? PlusCount : MinusCount;
        TForm2 *form = list == 0 ? PlusForm.data() : MinusForm.data();
        for (int i = 0; i < count; ++i) {
            if (!checkBox(form, rows[i].PriorityBox) || !checkBox(form, rows[i].ProbabilityBox))
                return false;
        }
    }
    return true;
}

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
