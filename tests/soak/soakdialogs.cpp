// The random user in the modal dialogs: About, the coefficient dialog with its checks, steps,
// standard values and ways out, and the language dialog, after which every window speaks the
// language chosen and the decision is as it was.
#include "soakrun.h"

#include "biabout.h"
#include "bimain.h"
#include "bipmwin.h"
#include "bireduct.h"
#include "biresult.h"
#include "keep/decisiononscreen.h"
#include "help/guidewindow.h"
#include "keep/decisionstate.h"
#include "language/languagedialog.h"

#include <QPushButton>
#include <QStyleOptionButton>

namespace soak {

// ---- the dialogs ----------------------------------------------------------------------------

void Soak::openAbout()
{
    // The upper bound of rnd() is included, so 0, 1 and 2 each name one way out: OK, Enter, the
    // title bar. The same number picks the wording of the action and, later, the input sent.
    const int how = rnd(0, 2);
    beginAction(QStringLiteral("main: О программе"),
        QStringLiteral("main window: \"О программе...\", closed by %1")
            .arg(how == 0      ? "OK"
                    : how == 1 ? "Enter"
                               : "the title bar"));
    bool ran = false;
    // The timer has to be set before the menu entry is triggered: trigger() returns only when the
    // modal dialog has closed, so the zero timeout fires inside the dialog's own event loop. The
    // lambda holds the locals by reference and reports through "ran" that it was reached.
    QTimer::singleShot(0, frmAbout, [&] {
        ran = true;
        m_modal = frmAbout;
        activate(frmAbout, 0);
        check(QApplication::activeModalWidget() == frmAbout, "the About window is not modal");
        if (how == 0)
            click(ui(frmAbout).BitBtn1);
        else if (how == 1)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : frmAbout,
                Qt::Key_Return);
        else
            frmAbout->windowHandle()->close();
        // If the chosen way out did not work, reject() ends the modal loop; otherwise trigger()
        // below would never return and the run would hang instead of reporting the failure.
        if (!check(!frmAbout->isVisible(), "the About window stayed open"))
            frmAbout->reject();
    });
    ui(Form1).N5->trigger();
    m_modal = nullptr;
    check(ran, "the About window did not open");
}

// F1: the guide in the language in use, over the main window, closed by «Закрыть» or Escape.
void Soak::openGuide()
{
    // Escape is taken on 0, the button on 1 and 2.
    const bool escape = rnd(0, 2) == 0; // as much drawn as "О программе..." draws
    beginAction(QStringLiteral("main: Справка"),
        QStringLiteral("main window: F1, closed by %1").arg(escape ? "Escape" : "«Закрыть»"));
    // No timer is needed here: the guide does not block, so the key click returns with the window
    // open and the checks follow in line.
    QTest::keyClick(Form1, Qt::Key_F1);
    GuideWindow *guide = guideWindow();
    if (!check(guide && guide->isVisible(), "F1 brought no guide"))
        return;
    check(guide->shownGuide() == guideResource(m.language), "the guide is not in the language in use");
    check(guide->windowTitle() == QCoreApplication::translate("GuideWindow", "Справка"),
        "the guide's title");
    if (escape)
        QTest::keyClick(guide, Qt::Key_Escape);
    else
        click(ui(guide).closeButton);
    check(!guide->isVisible(), "the guide stayed open");
    // The next action expects the main window to be the active one, which it stopped being while
    // the guide was in front.
    activate(Form1, 0);
}

// Predicts what each edit will show once the dialog has filled itself, with the refusals this
// causes, then opens the dialog and lets settingsSession() run inside its modal loop. The
// prediction must come before the trigger, because it compares the table with the texts the edits
// still hold from the last time.
void Soak::openSettings()
{
    beginAction(QStringLiteral("main: Экспертные оценки"),
        QStringLiteral("main window: \"Экспертные оценки\""));
    ++m_report.settingsSessions;
    // The filling sets every edit from the table; a changed text of a validated edit is checked.
    const auto settings = settingsOf(frmSetting);
    for (int i = 0; i < Coefficients; ++i) {
        QString text = FloatToStr(m.table[i]);
        // An edit that already holds the text reports no change, so no refusal is expected for it.
        // With 0.5 in the table and another text in a validated edit, one message is expected and
        // the model's text becomes "1", while m.table itself keeps 0.5 until values are accepted.
        if (settings[i].edit->text() != text && settings[i].validated
            && !acceptedCoefficient(text)) {
            expect(MessageKind::Plain, numberRefusal("TfrmSetting"));
            text = QStringLiteral("1");
        }
        m.settingTexts[i] = text;
    }
    bool ran = false;
    QTimer::singleShot(0, frmSetting, [&] {
        ran = true;
        settingsSession();
    });
    ui(Form1).N6->trigger();
    m_modal = nullptr;
    check(ran, "the settings dialog did not open");
    // A last way out for a dialog that is still visible after the trigger, so that the next
    // actions do not meet it.
    if (frmSetting->isVisible()) {
        fail(QStringLiteral("the settings dialog stayed open"));
        frmSetting->reject();
    }
}

// Runs inside the dialog's modal loop: a few changes, then a way out.
void Soak::settingsSession()
{
    m_modal = frmSetting;
    activate(frmSetting, 0);
    check(QApplication::activeModalWidget() == frmSetting, "the settings dialog is not modal");
    endAction(); // the opening, with the filling's messages
    // Between 1 and 14 changes are planned, but an action that closes the dialog ends the loop
    // earlier.
    int changes = rnd(1, 14);
    while (!m_failed && frmSetting->isVisible()) {
        activate(frmSetting, 0);
        actSettings();
        if (m_actionOpen)
            endAction();
        // When the planned changes or the whole action budget are used up, «Отмена» is pressed,
        // unless the last action already closed the dialog. The counter goes on below zero, so if
        // the dialog survived the click, it would be pressed again after each further action.
        if (--changes <= 0 || m_report.actions >= m_budget) {
            if (!frmSetting->isVisible())
                break;
            beginAction(QStringLiteral("settings: Отмена"), QStringLiteral("settings: \"Отмена\""));
            click(ui(frmSetting).BitBtn2);
            endAction();
        }
    }
    // Reached with the dialog open when a failure ended the loop; the modal loop must still be
    // left for the trigger in openSettings() to return.
    if (frmSetting->isVisible())
        frmSetting->reject();
}

// Does one random thing in the dialog and brings the model in step with it. Out of 100 draws of r,
// 46 enter a text, 18 step a value, 10 take the standard values, 5 press Escape, 10 press «ОК», 6
// press «Отмена» and 5 close from the title bar. The model's texts, not the edits, decide which
// messages are expected.
void Soak::actSettings()
{
    const auto settings = settingsOf(frmSetting);
    QList<int> enabled;
    for (int i = 0; i < Coefficients; ++i)
        if (settings[i].enabled)
            enabled << i;
    // "высокая" is the one edit that takes any text; it is met more often than the others.
    const int i = chance(25) ? 10 : enabled[rnd(0, int(enabled.size()) - 1)];
    const Setting &s = settings[i];
    QString &text = m.settingTexts[i];
    // A validated edit refuses a changed text below 1 or no number at once, and shows "1".
    auto changed = [&](const QString &newText) {
        // "text" refers to the entry in m.settingTexts, so this updates the model itself. It must
        // be called once for each change the edit reports, since every refused change brings its
        // own message.
        text = newText;
        if (s.validated && !acceptedCoefficient(text)) {
            expect(MessageKind::Plain, numberRefusal("TfrmSetting"));
            ++m_report.refusals;
            text = QStringLiteral("1");
        }
    };
    const int r = rnd(0, 99);
    if (r < 46) {
        // Typed a key at a time, or pasted as one text.
        const bool paste = r >= 28;
        const QString value = randomCoefficient(!s.validated);
        beginAction(paste ? QStringLiteral("settings: paste") : QStringLiteral("settings: type"),
            QStringLiteral("settings: %1 \"%2\" into %3")
                .arg(paste ? "paste" : "type", value, s.edit->objectName()));
        click(s.edit);
        // With the whole text selected, the new input replaces it; without this the value would be
        // inserted into the old text and the model would no longer match.
        s.edit->selectAll();
        if (value.isEmpty()) {
            // Deleting from an edit that is already empty changes nothing, so a change is noted
            // only if there was text. In a validated edit the emptied text is no number and turns
            // into "1".
            QTest::keyClick(s.edit, Qt::Key_Delete);
            if (!text.isEmpty())
                changed(QString());
        } else if (paste) {
            // One key event carrying the whole value makes a single change, judged once. Typed
            // keys are judged one by one: "05" in a validated edit is first "0", refused and
            // replaced by "1", and then the 5 makes it "15".
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, value);
            QApplication::sendEvent(s.edit, &press);
            changed(value);
        } else {
            // The first key replaces the selection, the others go on at the end (also after a
            // refusal put "1" back).
            for (qsizetype k = 0; k < value.size(); ++k) {
                typeText(s.edit, value.mid(k, 1));
                changed(k == 0 ? value.left(1) : text + value[k]);
            }
        }
    } else if (r < 64) {
        const UpDown::Button half = chance(50) ? UpDown::Up : UpDown::Down;
        beginAction(QStringLiteral("settings: step"),
            QStringLiteral("settings: %1 on %2 (\"%3\")")
                .arg(half == UpDown::Up ? "+0.05" : "-0.05", s.edit->objectName(), text));
        clickHalf(s.spinner, half);
        double value = 0;
        // The step starts from the text the model held before the click. A text that is no number
        // gives an error report and stays as it was.
        if (!tryStrToFloat(text, value)) {
            expect(MessageKind::Error, floatErrorReport(text));
            ++m_report.errorReports;
        } else {
            // From "1", a step up gives 1.05 and a step down 0.95, which a validated edit refuses
            // and turns back into "1". If the stepped number reads the same as the old text, the
            // edit reports no change and none is noted.
            const QString stepped = FloatToStr(half == UpDown::Up ? value + 0.05 : value - 0.05);
            if (stepped != text)
                changed(stepped);
        }
    } else if (r < 74) {
        beginAction(
            QStringLiteral("settings: Стандартные"), QStringLiteral("settings: \"Стандартные\""));
        click(ui(frmSetting).Button1);
        // The standard values count as kept at once, without «ОК»: the table and the file state
        // change here, and leaving by «Отмена» afterwards does not bring the old table back.
        m.table = standardTable();
        m.tableInFile = true;
        for (int k = 0; k < Coefficients; ++k)
            m.settingTexts[k] = FloatToStr(m.table[k]);
        checkSettingsFile();
    } else if (r < 79) {
        beginAction(QStringLiteral("settings: Escape"), QStringLiteral("settings: Escape"));
        // Leaving this way touches neither the table nor the file state; the edited texts left in
        // the model are set anew at the next opening.
        QTest::keyClick(frmSetting, Qt::Key_Escape);
    } else if (r < 89) {
        beginAction(QStringLiteral("settings: ОК"), QStringLiteral("settings: \"ОК\""));
        // The texts are read before the click, into a separate table. The search stops at the
        // first one that is no number, so just one error report is expected, and m.table is
        // replaced only if every text could be read.
        Table values {};
        int bad = -1;
        for (int k = 0; k < Coefficients && bad < 0; ++k)
            if (!tryStrToFloat(m.settingTexts[k], values[k]))
                bad = k;
        click(ui(frmSetting).BitBtn1);
        if (bad >= 0) {
            expect(MessageKind::Error, floatErrorReport(m.settingTexts[bad]));
            ++m_report.errorReports;
        } else {
            m.table = values;
            m.tableInFile = true;
            check(!frmSetting->isVisible(), "\"ОК\" left the dialog open");
            checkSettingsFile();
        }
    } else if (r < 95) {
        beginAction(QStringLiteral("settings: Отмена"), QStringLiteral("settings: \"Отмена\""));
        click(ui(frmSetting).BitBtn2);
    } else {
        beginAction(QStringLiteral("settings: close"),
            QStringLiteral("settings: close from the title bar"));
        frmSetting->windowHandle()->close();
    }
}

// «Настройки» → «Язык...»: a choice (as the system, Russian, English) answered with «ОК» or
// Enter, or the dialog left by «Отмена», Escape or the title bar.
void Soak::chooseLanguage()
{
    // The choices, their names and the buttons further down share one order, because "pick"
    // indexes all three; a new language has to be added at the same place in each.
    static const LanguageChoice choices[] = { LanguageChoice::System, LanguageChoice::Russian,
        LanguageChoice::English };
    static const char *choiceNames[] = { "as the system", "Русский", "English" };
    const int pick = rnd(0, 2);
    const LanguageChoice choice = choices[pick];
    const bool cancel = chance(25);
    const bool byKeys = chance(40);
    // The range follows the matching list of names: three ways to cancel, two to accept.
    const int how = rnd(0, cancel ? 2 : 1);
    static const char *oks[] = { "\"ОК\"", "Enter" };
    static const char *cancels[] = { "\"Отмена\"", "Escape", "the title bar" };
    beginAction(cancel ? QStringLiteral("language: cancelled")
                       : QStringLiteral("language: ") + QString::fromUtf8(choiceNames[pick]),
        QStringLiteral("main window: \"Язык...\", %1 by %2, then %3")
            .arg(QString::fromUtf8(choiceNames[pick]), byKeys ? "keys" : "a click",
                QString::fromUtf8(cancel ? cancels[how] : oks[how])));
    // What must outlast the language: the decision, its changed mark, and the words as shown
    // until now.
    const DecisionRecord before = modelRecord();
    const bool changedBefore = hasUnsavedChanges();
    // These words follow the language in use, so they have to be read before the dialog opens;
    // after a change the old ones could no longer be asked for, and the model needs them to carry
    // its state over.
    const QStringList shownBefore[2]
        = { shownGrades(PriorityGrades), shownGrades(ProbabilityGrades) };
    const QString warningBefore = emptyListWarning();
    const Language languageBefore = m.language;
    bool ran = false;
    // The timer hangs on the main window because the dialog is not at hand yet; the lambda finds
    // it as the active modal widget.
    QTimer::singleShot(0, Form1, [&] {
        ran = true;
        auto *dialog = qobject_cast<LanguageDialog *>(QApplication::activeModalWidget());
        if (!check(dialog != nullptr, "the language dialog is not the modal window")) {
            // Some other modal window would keep trigger() from returning, so it is closed before
            // giving up.
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
            return;
        }
        m_modal = dialog;
        activate(dialog, 0);
        // The dialog shows the kept choice, which may be "as the system", and not the language
        // that this choice resolves to.
        check(dialog->shownChoice() == m.kept, [&] {
            return QStringLiteral("the language dialog shows \"%1\", the kept choice is \"%2\"")
                .arg(languageChoiceText(dialog->shownChoice()), languageChoiceText(m.kept));
        });
        check(dialog->windowTitle() == QCoreApplication::translate("LanguageDialog", "Язык")
                && ui(dialog).systemButton->text()
                    == QCoreApplication::translate("LanguageDialog", "&Как в системе")
                && ui(dialog).russianButton->text()
                    == QCoreApplication::translate("LanguageDialog", "&Русский"),
            "the language dialog does not speak the language in use");
        QRadioButton *buttons[]
            = { ui(dialog).systemButton, ui(dialog).russianButton, ui(dialog).englishButton };
        // The kept choice as a position in the group, where the arrow keys start. From English (2)
        // to the system's (0) takes two presses of Up; if the pick is the kept choice, no key is
        // sent.
        const int from = int(m.kept == LanguageChoice::System ? 0
                : m.kept == LanguageChoice::Russian             ? 1
                                                                : 2);
        if (byKeys) {
            // The arrow keys move along the group from the kept choice, checking as they go.
            for (int at = from; at != pick; at += pick > from ? 1 : -1)
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog,
                    pick > from ? Qt::Key_Down : Qt::Key_Up);
        } else {
            // A click where the button takes one: its circle and its words.
            QRadioButton *button = buttons[pick];
            QStyleOptionButton option;
            option.initFrom(button);
            // initFrom() takes over only the general widget state, so the text is set by hand; the
            // style needs it to work out how far the clickable area reaches.
            option.text = button->text();
            const QRect area
                = button->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &option, button);
            QTest::mouseClick(button, Qt::LeftButton, {}, area.center());
        }
        check(dialog->shownChoice() == choice, [&] {
            return QStringLiteral("the %1 chose \"%2\"")
                .arg(byKeys ? "arrow keys" : "click", languageChoiceText(dialog->shownChoice()));
        });
        if (cancel && how == 0)
            click(ui(dialog).buttonBox->button(QDialogButtonBox::Cancel));
        else if (cancel && how == 1)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog,
                Qt::Key_Escape);
        else if (cancel)
            dialog->windowHandle()->close();
        else if (how == 0)
            click(ui(dialog).buttonBox->button(QDialogButtonBox::Ok));
        else
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog,
                Qt::Key_Return);
        if (!check(!dialog->isVisible(), "the language dialog stayed open"))
            dialog->reject();
    });
    ui(Form1).languageAction->trigger();
    m_modal = nullptr;
    check(ran, "the language dialog did not open");
    if (!cancel) {
        // Accepting the choice already kept leaves the kept text untouched; a cancelled dialog
        // changes neither the choice nor the language in the model.
        if (choice != m.kept) {
            m.kept = choice;
            m.keptText = languageChoiceText(choice);
        }
        m.language = resolvedLanguage(choice, m.system);
    }
    // A new choice need not mean a new language: going from "as the system" on a Russian system to
    // Russian changes what is kept, but the words on screen stay and no language change is
    // counted.
    if (m.language != languageBefore) {
        ++m_report.languageChanges;
        m.languageChanged(shownBefore, warningBefore);
    }
    check(currentLanguage() == m.language, [&] {
        return QStringLiteral("the language in use is %1, the choice means %2")
            .arg(int(currentLanguage()))
            .arg(int(m.language));
    });
    // Also done after a cancelled dialog, where the file must still match the unchanged model.
    checkSettingsFile();
    checkLanguageShown();
    // Nothing of the decision changed: what is on screen reads as before, the changed mark too.
    const DecisionRecord onScreen = currentDecisionRecord();
    // "before" came from the model and this record from the windows, so a text that was lost or
    // translated wrongly in the switch shows up here.
    check(onScreen == before, "the decision on screen changed with the language");
    check(hasUnsavedChanges() == changedBefore, "the changed mark changed with the language");
}

// Every window that exists shows its texts in the language in use: its title and a designed
// text, the row drop-downs' lists and names, step 3's comparisons.
void Soak::checkLanguageShown()
{
    // The context is the class name the text was designed under. Where no translation is found,
    // translate() gives back the Russian source text itself.
    const auto tr = [](const char *context, const char *source) {
        return QCoreApplication::translate(context, source);
    };
    struct Shown
    {
        const char *what;
        QString text;
        QString expected;
    };
    QList<Shown> texts = {
        { "the main window's «Далее»", ui(Form1).BitBtn1->accessibleName(), tr("TForm1", "Далее") },
        { "the main window's menu «Настройки»", ui(Form1).N2->title(), tr("TForm1", "Настройки") },
        { "the menu entry «Язык...»", ui(Form1).languageAction->text(), tr("TForm1", "Язык...") },
        { "step 3's title", frmReduct->windowTitle(), tr("TfrmReduct", "Шаг 3") },
        { "step 3's «Далее»", ui(frmReduct).BitBtn2->accessibleName(), tr("TfrmReduct", "Далее") },
        { "the result's title", frmResult->windowTitle(), tr("TfrmResult", "Результат") },
        { "the result's «Закончить»", ui(frmResult).BitBtn2->accessibleName(),
            tr("TfrmResult", "Закончить") },
        { "the settings' title", frmSetting->windowTitle(),
            tr("TfrmSetting", "Настройка экспертных оценок") },
        { "the settings' «ОК»", ui(frmSetting).BitBtn1->accessibleName(), tr("TfrmSetting", "ОК") },
        { "the About window's title", frmAbout->windowTitle(), tr("TfrmAbout", "О программе...") },
    };
    for (int list = 0; list < 2; ++list) {
        // A list window may not exist yet, in which case it has no texts to compare.
        TForm2 *form = listForm(list);
        if (!form)
            continue;
        texts.append({ "a list window's title", form->windowTitle(),
            list == 0 ? tr("TForm2", "Шаг 1") : tr("TForm2", "Шаг 2") });
        texts.append({ "a list window's «Добавить»", ui(form).btnAdd->accessibleName(),
            tr("TForm2", "Добавить") });
    }
    for (const Shown &shown : std::as_const(texts))
        check(shown.text == shown.expected, [&] {
            return QStringLiteral("%1 reads \"%2\", expected \"%3\"")
                .arg(QString::fromUtf8(shown.what), shown.text, shown.expected);
        });

    const auto entries = [](const QComboBox *box) {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        return items;
    };
    // Read anew, these are the words in the language now in use; index 0 is priority and 1
    // probability, as the lookup in the loop below expects.
    const QStringList shownLists[2] = { shownGrades(PriorityGrades), shownGrades(ProbabilityGrades) };
    for (int list = 0; list < 2; ++list) {
        if (!listForm(list))
            continue;
        for (int n = 1; n <= uiCount(list); ++n) {
            for (bool priority : { true, false }) {
                const QComboBox *b = box(list, n, priority);
                // The whole lists are compared, so a missing, extra or misplaced entry fails as
                // well as one left in the old language.
                check(entries(b) == shownLists[priority ? 0 : 1], [&] {
                    return QStringLiteral("list %1 row %2: the %3 drop-down lists \"%4\"")
                        .arg(list)
                        .arg(n)
                        .arg(priority ? "priority" : "probability")
                        .arg(entries(b).join(QStringLiteral("\", \"")));
                });
            }
            // The row number is put in after the translation, so the translated text must keep its
            // %1. Rows count from 1, as in the loop.
            const QString name = tr("TForm2", "Приоритет, пункт %1").arg(n);
            check(box(list, n, true)->accessibleName() == name, [&] {
                return QStringLiteral("list %1 row %2 is named \"%3\", expected \"%4\"")
                    .arg(list)
                    .arg(n)
                    .arg(box(list, n, true)->accessibleName(), name);
            });
        }
    }
    check(entries(ui(frmReduct).ComboBox1) == shownGrades(ComparisonItems), [&] {
        return QStringLiteral("step 3 lists \"%1\"")
            .arg(entries(ui(frmReduct).ComboBox1).join(QStringLiteral("\", \"")));
    });
}

} // namespace soak
