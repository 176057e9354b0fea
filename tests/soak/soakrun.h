// The soak's driver, shared by its files: the run, the program's life and the checks
// (soakdriver.cpp), the random user and the wizard's actions (soakactions.cpp), the dialogs
// (soakdialogs.cpp).
#pragma once

#include "bipmwin.h"
#include "biset.h"
#include "bivars.h"
#include "keep/decisionfile.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "soakdriver.h"
#include "soakmodel.h"
#include "wizardsupport.h"

#include <array>
#include <deque>
#include <optional>
#include <random>

#include <QTemporaryDir>

namespace soak {

// The error report a text that is no decimal number brings.
inline QString floatErrorReport(const QString &text)
{
    try {
        StrToFloat(text);
    } catch (const AppError &e) {
        return withFullStop(e.message());
    }
    return QStringLiteral("(converts)");
}

// One edit of the coefficient dialog with its spinner and the coefficient it shows; the
// coefficient's section, key and standard value come from the program's table (`entry`).
struct Setting
{
    QLineEdit *edit;
    UpDown *spinner;
    double *coefficient;
    bool validated; // a change is checked: a coefficient below 1 is refused
    bool enabled;
    const SettingsEntry &entry;
};

// The dialog's twelve edits in the model's order (soakmodel.h), bound to their spinners and
// coefficients.
std::array<Setting, Coefficients> settingsOf(TfrmSetting *dialog);
// The standard values in the model's order.
Table standardTable();

// Where two records part, for a failure's text.
QString difference(const DecisionRecord &a, const DecisionRecord &b);

class Soak
{
public:
    Soak(std::uint32_t seed, qint64 actions)
        : m_rng(seed)
        , m_seed(seed)
        , m_budget(actions)
    {
    }
    SoakReport run();

private:
    // Randomness.
    int rnd(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }
    bool chance(int percent) { return rnd(0, 99) < percent; }
    QString oneOf(const QStringList &list) { return list.at(rnd(0, int(list.size()) - 1)); }
    QString cyrillicWord(int shortest, int longest);
    QString randomTitle();
    QString randomDescription();
    QString randomRowText(bool priority);
    QString randomNumber();
    QString randomCoefficient(bool high);

    // The life of the program.
    void startProgram();
    void endProgram();
    void programEnded();

    // One action: what it is, what it is expected to bring, and the checks after it.
    void beginAction(const QString &kind, const QString &what);
    void endAction();
    void expect(MessageKind kind, const QString &text) { m_expected.append({ kind, {}, text }); }
    void fail(const QString &fault);
    template <typename Describe> bool check(bool ok, Describe &&describe)
    {
        ++m_report.checks;
        if (!ok)
            fail(describe());
        return ok;
    }
    bool check(bool ok, const char *fault)
    {
        return check(ok, [fault] { return QString::fromUtf8(fault); });
    }
    void checkMessages();
    void checkInvariants();
    void checkAgainstModel();
    void checkListWindow(int list);
    void checkSettingsFile();
    void checkLanguageShown();
    void notePending();
    void settlePending();

    // The actions of each window.
    void act();
    void actMain();
    void actList();
    void actStep3();
    void actResult();
    void openSettings();
    void settingsSession();
    void actSettings();
    void openAbout();
    void openGuide();
    void chooseLanguage();

    void listAdd(int how);
    void listTypeTitle(int n);
    void listTypeBox(int n, bool priority);
    void listPick(int n, bool priority);
    void listKeyStep(int n, bool priority);
    void listEnter(int n, bool priority);
    void listLeave();
    void listDelete();
    void listMove(UpDown::Button direction);
    void listBack();
    void listNext();
    void showStep3();
    void compute();
    void finish(bool yes, bool titleBar);

    // Undo and redo (soakundo.cpp).
    void actUndo();
    QWidget *historyKeyTarget() const;
    bool pressHistoryKey(bool redo);
    void modelFromScreen();

    // Keeping the decision (soakkeeping.cpp).
    void actKeep();
    void resultWhy();
    void mainCompare();
    void resultWhatIf();
    void resultReport();
    void keepSave(int how);
    void keepOpen(int how);
    void keepOpenRecovered();
    void keepNew();
    void keepRecoveryNow();
    void beginKeepAction(const QString &kind, const QString &what);
    void expectAnswer(MessageKind kind, const QString &text,
        QMessageBox::StandardButton answer = QMessageBox::Ok);
    void armAnswers();
    void pressFileKey(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers);
    QString pickFileName();
    QString fileToOpen(QString *problem);
    bool modelSave(bool ask, const QString &dialogPath);
    bool modelMayLeave();
    bool modelMayReplace();
    void modelOpened(const QString &path, const DecisionRecord &record);
    void modelApplied(const DecisionRecord &record);
    void modelStartedUnsaved();
    void modelLeftUnsaved(const DecisionRecord &onScreen);
    void noteRecent(const QString &path);
    void checkKeeping();
    void checkSavedFile();
    void observeRecovery();
    DecisionRecord modelRecord() const;
    void freshAnswers();

    TForm2 *listForm(int list) const { return list == 0 ? PlusForm : MinusForm; }
    ItemRow *uiRows(int list) const { return listRows(std::uint8_t(list)); }
    int uiCount(int list) const { return listCount(std::uint8_t(list)); }
    QWidget *uiWindow(Window w) const;
    QComboBox *box(int list, int n, bool priority) const
    {
        const ItemRow &row = uiRows(list)[n - 1];
        return priority ? row.PriorityBox : row.ProbabilityBox;
    }
    Box &modelBox(int list, int n, bool priority)
    {
        Row &row = m.lists[list][n - 1];
        return priority ? row.priority : row.probability;
    }
    void focusRow(int list, int n, QWidget *control);

    std::mt19937 m_rng;
    std::uint32_t m_seed;
    qint64 m_budget;
    SoakReport m_report;
    Model m;
    // Message boxes: most actions answer them through the seam; some let the real boxes come up
    // and answer them on screen.
    std::optional<MessageLog> m_log;
    qsizetype m_logMark = 0;
    bool m_realBoxes = false;
    QList<MessageRecord> m_shown; // what reached the seam on the way to the real boxes
    std::optional<ModalAnswerer> m_answerer;
    void answerQuestion(QMessageBox::StandardButton answer);
    QList<MessageRecord> m_expected;
    std::deque<QString> m_trace;
    QString m_action;
    bool m_actionOpen = false;
    bool m_failed = false;
    QWidget *m_modal = nullptr; // the modal dialog open now
    int m_topLevels = -1; // top-level widgets right after the first start

    // The row drop-down that holds the focus: its check runs when the focus leaves it.
    struct Pending
    {
        QPointer<QComboBox> box;
        int list = 0;
        int row = 0;
        bool priority = false;
        QString text;
    };
    std::optional<Pending> m_pending;
    std::optional<Window> m_visit; // the list window being visited, and how long to stay
    int m_stay = 0;
    int m_rowLimit = MaxRows; // some decisions are small: a row or two on each side
    // Counted rather than drawn from the seed, so that the runs go on as before these were added:
    // the About window and the guide in turn, "Выход" from the menu and by Ctrl+Q in turn.
    int m_helps = 0;
    int m_quits = 0;
    void newDecision() { m_rowLimit = chance(30) ? rnd(1, 2) : MaxRows; }

    // What is kept of the decision: its file and the record the file holds, the recovery file,
    // the recent files, and the answers and file dialog the action at hand brings.
    std::optional<QTemporaryDir> m_files; // the soak's private folder of decision files
    QStringList m_fileNames; // files the soak saved or wrote there
    DecisionRecord m_fileRecord; // what m.file holds
    DecisionRecord m_before; // the decision on screen before the keeping action at hand
    DecisionRecord m_unsavedBase; // a decision without a file as it started
    DecisionRecord m_historyStart; // the decision as it was opened or started: undo goes no further
    DecisionRecord m_beforeKey; // the decision as an undo or redo key found it
    enum class Holds { No, Yes, Maybe };
    Holds m_recoveryHolds = Holds::No; // whether the recovery file holds this decision
    bool m_dirty = false; // the decision without a file has differed from its start
    QList<std::optional<DecisionRecord>> m_recoveryMay; // what the recovery file may hold
    bool m_observeRecovery = false; // the recovery file is written now: look at it after the action
    QStringList m_recent; // the recent decision files, most recent first
    QList<QMessageBox::StandardButton> m_answers; // to the boxes the action brings, in order
    std::optional<QString> m_dialogAnswer; // the file dialog's answer (empty: cancelled)
    bool m_dialogAsked = false;
    std::optional<DecisionRecord> m_savedExpected; // a save was made: the record it wrote
    QString m_savedPath;
};

} // namespace soak
