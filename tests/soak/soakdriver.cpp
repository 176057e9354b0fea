// The soak's run: the program started and ended as a process would, and after every action the
// invariants of the decision, the message boxes it brought and everything the model expects.
#include "soakrun.h"

#include "biabout.h"
#include "bimain.h"
#include "bireduct.h"
#include "biresult.h"
#include "keep/userstate.h"
#include "platform/profile.h"

#include <utility>

namespace soak {

// Each edit of the coefficient dialog with its spinner and the coefficient it shows, in the
// model's order.
struct SettingBinding
{
    QLineEdit *Ui::TfrmSetting::*edit;
    UpDown *Ui::TfrmSetting::*spinner;
    double *coefficient;
    bool validated;
    bool enabled;
};

static const std::array<SettingBinding, Coefficients> &settingBindings()
{
    static const std::array<SettingBinding, Coefficients> bindings = { {
        { &Ui::TfrmSetting::Edit2, &Ui::TfrmSetting::UpDown2, &iKW2, true, true },
        { &Ui::TfrmSetting::Edit3, &Ui::TfrmSetting::UpDown3, &iKW3, true, true },
        { &Ui::TfrmSetting::Edit4, &Ui::TfrmSetting::UpDown4, &iKW4, true, true },
        { &Ui::TfrmSetting::Edit5, &Ui::TfrmSetting::UpDown5, &iKW5, true, true },
        { &Ui::TfrmSetting::Edit6, &Ui::TfrmSetting::UpDown6, &iChgVal11, true, true },
        { &Ui::TfrmSetting::Edit7, &Ui::TfrmSetting::UpDown7, &iChgVal7, true, true },
        { &Ui::TfrmSetting::Edit8, &Ui::TfrmSetting::UpDown8, &iChgVal8, true, true },
        { &Ui::TfrmSetting::Edit9, &Ui::TfrmSetting::UpDown9, &iChgVal9, true, true },
        { &Ui::TfrmSetting::Edit10, &Ui::TfrmSetting::UpDown10, &iChgVal10, true, true },
        { &Ui::TfrmSetting::Edit1, &Ui::TfrmSetting::UpDown15, &iKP1, false, false },
        { &Ui::TfrmSetting::Edit11, &Ui::TfrmSetting::UpDown12, &iKP2, false, true },
        { &Ui::TfrmSetting::Edit12, &Ui::TfrmSetting::UpDown13, &iKP3, false, false },
    } };
    return bindings;
}

static Setting settingOf(TfrmSetting *d, const SettingBinding &b)
{
    return { ui(d).*b.edit, ui(d).*b.spinner, b.coefficient, b.validated, b.enabled,
        coefficientOf(b.coefficient) };
}

template <std::size_t... I>
static std::array<Setting, Coefficients> settingsOf(TfrmSetting *d, std::index_sequence<I...>)
{
    return { settingOf(d, settingBindings()[I])... };
}

std::array<Setting, Coefficients> settingsOf(TfrmSetting *d)
{
    return settingsOf(d, std::make_index_sequence<Coefficients>());
}

Table standardTable()
{
    Table table {};
    for (int i = 0; i < Coefficients; ++i)
        table[i] = coefficientOf(settingBindings()[i].coefficient).standard;
    return table;
}

// ---- the program's life ---------------------------------------------------------------------

// As a new process: the decision data at its start-up values, the table from the settings file,
// the fixed windows created hidden in the start-up order, the main window shown.
void Soak::startProgram()
{
    initializeDecisionData();
    // The language the settings file keeps, applied before any window exists.
    applyLanguage(resolvedLanguage(keptLanguageChoice()), QCoreApplication::instance());
    // Built at once rather than on first showing as in the program, because the model reads the
    // hidden step-3 and result windows after every action (the road test and the main-window test
    // run the program's own way).
    createWindows(FormBuild::Now);
    Form1->show();
    activate(Form1, 0);

    // The settings file's table and language choice outlast the program.
    const Model was = m;
    m = Model {};
    m.table = was.table;
    m.kept = was.kept;
    m.keptText = was.keptText;
    m.tableInFile = was.tableInFile;
    m.system = was.system;
    m.language = resolvedLanguage(m.kept, m.system);
    m.description = exampleDescription();
    // Step 3 starts on equal weight.
    m.compareItem = ui(frmReduct).ComboBox1->currentIndex();
    check(m.compareItem == 5, "step 3 does not start on equal weight");
    newDecision();
    m_pending.reset();
    m_visit.reset();
    modelStartedUnsaved();
    const int topLevels = int(QApplication::topLevelWidgets().size());
    if (m_topLevels < 0)
        m_topLevels = topLevels;
    check(topLevels == m_topLevels, [&] {
        return QStringLiteral("%1 top-level widgets after a start, %2 after the first")
            .arg(topLevels)
            .arg(m_topLevels);
    });
    checkLanguageShown();
}

// As the entry does when the message loop has ended.
void Soak::endProgram()
{
    destroyFixedWindows(); // with Form1 a list window that still exists
    check(!PlusForm && !MinusForm, "a list window outlived the main window");
}

// The user ended the program; they start it again, and the table comes back from the file.
void Soak::programEnded()
{
    ++m_report.programEnds;
    check(!Form1->isVisible(), "the main window stayed open at the end");
    endProgram();
    for (double &v : m.table) {
        double back = 0;
        tryStrToFloat(FloatToStr(v), back);
        v = back;
    }
    startProgram();
}

QWidget *Soak::uiWindow(Window w) const
{
    switch (w) {
    case Window::Main:
        return Form1;
    case Window::Plus:
        return PlusForm;
    case Window::Minus:
        return MinusForm;
    case Window::Step3:
        return frmReduct;
    case Window::Result:
        return frmResult;
    }
    return nullptr;
}

SoakReport Soak::run()
{
    SeparatorScope separator(m_seed % 2 == 0 ? QChar(',') : QChar('.'));
    QFile::remove(settingsFilePath());
    // No recent files and no unsaved decision at first, and a private folder for the decisions.
    removeRecoveryFile();
    QFile::remove(userStateFilePath());
    setStateFolder(stateFolder());
    m_files.emplace();
    m_recoveryMay = { std::nullopt };
    m_log.emplace();
    m.table = standardTable();
    // The seed's system is a Russian one whatever the machine's locale (useRussianSystem), so
    // that "as the system" means the same everywhere, and the seed starts in Russian.
    if (resolvedLanguage(LanguageChoice::System) != resolvedLanguage(LanguageChoice::System, m.system))
        fail(QStringLiteral("the system's language is not the soak's: useRussianSystem() was not "
                            "called before the application object"));
    startProgram();
    while (m_report.actions < m_budget && !m_failed) {
        act();
        if (m_actionOpen)
            endAction();
    }
    if (QWidget *modal = QApplication::activeModalWidget())
        modal->close();
    endProgram();
    m_answerer.reset();
    m_log.reset();
    setMessageInterceptor({});
    // What comes after the soak speaks Russian again.
    setKeptLanguageChoice(LanguageChoice::System);
    if (currentLanguage() != Language::Russian)
        applyLanguage(Language::Russian, QCoreApplication::instance());
    m_report.runs = 1;
    return m_report;
}

// ---- one action -----------------------------------------------------------------------------

void Soak::beginAction(const QString &kind, const QString &what)
{
    ++m_report.actions;
    ++m_report.actionCounts[kind];
    if (currentLanguage() == Language::English)
        ++m_report.englishActions;
    m_action = QStringLiteral("#%1 %2").arg(m_report.actions).arg(what);
    if (qEnvironmentVariableIsSet("WW_SOAK_TRACE"))
        fprintf(stderr, "%s\n", qPrintable(m_action));
    m_expected.clear();
    m_actionOpen = true;
    // One action in ten shows its boxes for real, answered on screen as the user would.
    m_realBoxes = chance(10);
    if (m_realBoxes) {
        m_action += QStringLiteral(" [real message boxes]");
        m_log.reset();
        m_shown.clear();
        setMessageInterceptor(
            [this](const MessageRecord &r) -> std::optional<QMessageBox::StandardButton> {
                m_shown.append(r);
                return std::nullopt;
            });
        m_answerer.emplace(QList<QMessageBox::StandardButton>(40, QMessageBox::Ok));
    } else {
        m_logMark = m_log->count();
    }
}

void Soak::answerQuestion(QMessageBox::StandardButton answer)
{
    if (m_realBoxes)
        m_answerer.emplace(QList<QMessageBox::StandardButton> { answer });
    else
        m_log->queueAnswer(answer);
}

void Soak::endAction()
{
    m_actionOpen = false;
    // When a box closes, the window system gives the activation back to the window below it;
    // the offscreen platform leaves that to the user's next move.
    // A window coming up ends the edit of the drop-down the focus is in (its check waits for the
    // focus to leave the row): a list word typed in full is selected.
    if (((m_realBoxes && !m_shown.isEmpty()) || m_dialogAsked) && m_pending && m_pending->box) {
        Box &b = modelBox(m_pending->list, m_pending->row, m_pending->priority);
        if (const int word = shownIndex(m_pending->priority, b.text); word >= 0)
            b.index = word;
    }
    if ((m_realBoxes && !m_shown.isEmpty()) || m_dialogAsked)
        activate(m_modal && m_modal->isVisible() ? m_modal : uiWindow(m.visible), 0);
    settlePending();
    checkMessages();
    checkInvariants();
    m_dialogAsked = false;
    if (!m_failed)
        checkAgainstModel();
    if (!m_failed)
        checkKeeping();
    notePending();
    m_trace.push_back(m_action);
    if (m_trace.size() > 12)
        m_trace.pop_front();
}

void Soak::fail(const QString &fault)
{
    if (m_failed)
        return;
    m_failed = true;
    QString text = QStringLiteral("seed %1, action %2: %3\n  last actions:")
                       .arg(m_seed)
                       .arg(m_action, fault);
    for (const QString &a : m_trace)
        text += QStringLiteral("\n    ") + a;
    text += QStringLiteral("\n    ") + m_action;
    m_report.failures << text;
}

// The boxes the action brought are the ones expected, each once; afterwards the next action
// starts with none expected.
void Soak::checkMessages()
{
    const QList<MessageRecord> seen = m_realBoxes ? m_shown : m_log->records().mid(m_logMark);
    m_report.messages += seen.size();
    auto kindName = [](MessageKind k) {
        return QString::fromLatin1(k == MessageKind::Plain ? "message"
                : k == MessageKind::Question               ? "question"
                                                           : "error");
    };
    auto list = [&](const QList<MessageRecord> &records) {
        QStringList texts;
        for (const MessageRecord &r : records)
            texts << QStringLiteral("%1 \"%2\"").arg(kindName(r.kind), r.text);
        return texts.isEmpty() ? QStringLiteral("none") : texts.join(QStringLiteral(", "));
    };
    bool same = seen.size() == m_expected.size();
    for (qsizetype i = 0; same && i < seen.size(); ++i) {
        same = seen[i].kind == m_expected[i].kind && seen[i].text == m_expected[i].text
            && seen[i].caption == QLatin1String("Weighwise");
    }
    check(same, [&] {
        return QStringLiteral("message boxes: expected %1, shown %2")
            .arg(list(m_expected), list(seen));
    });
    if (m_realBoxes) {
        // Every box came on screen as the kind it was asked for, and was answered there.
        const QList<ModalAnswerer::Seen> &boxes = m_answerer->seen();
        bool onScreen
            = boxes.size() == seen.size() && !m_answerer->timedOut() && !m_answerer->unexpected();
        for (qsizetype i = 0; onScreen && i < boxes.size(); ++i) {
            const QMessageBox::Icon icon = seen[i].kind == MessageKind::Plain ? QMessageBox::NoIcon
                : seen[i].kind == MessageKind::Question ? QMessageBox::Question
                                                        : QMessageBox::Critical;
            onScreen = boxes[i].text == seen[i].text && boxes[i].icon == icon
                && boxes[i].title == QLatin1String("Weighwise");
        }
        check(onScreen, [&] {
            return QStringLiteral("%1 boxes on screen (the first \"%4\") for %2 asked%3")
                .arg(boxes.size())
                .arg(seen.size())
                .arg(m_answerer->timedOut() ? QStringLiteral(", one left unanswered") : QString())
                .arg(boxes.isEmpty() ? QString() : boxes.first().text);
        });
        m_answerer.reset();
        setMessageInterceptor({});
        m_log.emplace();
        m_realBoxes = false;
    }
    m_expected.clear();
    m_logMark = m_log->count();
}

// The invariants of the decision data and of the windows, whatever the action was.
void Soak::checkInvariants()
{
    check(PlusCount >= 0 && PlusCount <= MaxRows && MinusCount >= 0 && MinusCount <= MaxRows,
        [] { return QStringLiteral("counts %1 and %2").arg(PlusCount).arg(MinusCount); });
    check(CurrentRow >= 0 && CurrentRow <= MaxRows,
        [] { return QStringLiteral("CurrentRow %1").arg(CurrentRow); });
    check(Verdict >= -1 && Verdict <= 1, [] { return QStringLiteral("Verdict %1").arg(Verdict); });
    bool reciprocal = CompareScale[5] == 1.0;
    for (int i = 0; i < 5; ++i)
        reciprocal = reciprocal && CompareScale[i] == 1.0 / CompareScale[10 - i];
    check(reciprocal, "the comparison scale is not reciprocal at rest");
    check(!QApplication::activePopupWidget(), "a drop-down list was left open");

    // Exactly one wizard window visible, and nothing else but the open dialog.
    QList<QWidget *> wizard;
    for (QWidget *w : { static_cast<QWidget *>(Form1), static_cast<QWidget *>(PlusForm),
             static_cast<QWidget *>(MinusForm), static_cast<QWidget *>(frmReduct),
             static_cast<QWidget *>(frmResult) }) {
        if (w && w->isVisible())
            wizard << w;
    }
    if (!check(wizard.size() == 1,
            [&] { return QStringLiteral("%1 wizard windows visible").arg(wizard.size()); }))
        return;
    QList<QWidget *> others = visibleTopLevels();
    others.removeAll(wizard.first());
    if (m_modal)
        others.removeAll(m_modal);
    check(others.isEmpty(), [&] {
        return QStringLiteral("window left open: %1 (%2)")
            .arg(others.first()->windowTitle(), others.first()->metaObject()->className());
    });

    // The visible list window is the one ActiveList names, and its rows are in order.
    for (int list = 0; list < 2; ++list) {
        if (wizard.first() == listForm(list))
            check(ActiveList == list, [&] {
                return QStringLiteral("ActiveList %1 with the list window of list %2 visible")
                    .arg(ActiveList)
                    .arg(list);
            });
    }
    for (int list = 0; list < 2; ++list)
        checkListWindow(list);
}

// Rows 1..count are live controls named and placed by their slot; the slots past the count, and
// every slot of a list that has no window, are empty.
void Soak::checkListWindow(int list)
{
    const ItemRow *rows = uiRows(list);
    const int count = uiCount(list);
    TForm2 *form = listForm(list);
    if (!form) {
        bool empty = count == 0;
        for (int i = 0; i < MaxRows; ++i)
            empty = empty && !rows[i].TitleEdit && !rows[i].PriorityBox && !rows[i].ProbabilityBox;
        check(empty, [&] { return QStringLiteral("list %1 has rows but no window").arg(list); });
        return;
    }
    const QString fault = rowFault(form, rows, count);
    check(fault.isEmpty(), [&] { return QStringLiteral("list %1: %2").arg(list).arg(fault); });
    m_report.mostRows = qMax(m_report.mostRows, count);
}

// Everything the user has done so far shows as the model says.
void Soak::checkAgainstModel()
{
    check(currentLanguage() == m.language && keptLanguageChoice() == m.kept, [&] {
        return QStringLiteral("the language in use %1 (kept %2), expected %3 (kept %4)")
            .arg(int(currentLanguage()))
            .arg(languageChoiceText(keptLanguageChoice()))
            .arg(int(m.language))
            .arg(languageChoiceText(m.kept));
    });
    QWidget *visible = uiWindow(m.visible);
    check(visible && visible->isVisible(),
        [&] { return QStringLiteral("window %1 expected on screen").arg(int(m.visible)); });
    for (int list = 0; list < 2; ++list) {
        const TForm2 *form = listForm(list);
        check(bool(form) == m.listWindow[list], [&] {
            return QStringLiteral("list window %1 %2").arg(list).arg(form ? "exists" : "is gone");
        });
        const int count = uiCount(list);
        if (!check(count == m.lists[list].size(),
                [&] {
                    return QStringLiteral("list %1 holds %2 rows, %3 entered")
                        .arg(list)
                        .arg(count)
                        .arg(m.lists[list].size());
                })
            || !form)
            continue;
        for (int n = 1; n <= count; ++n) {
            const ItemRow &ui = uiRows(list)[n - 1];
            const Row &row = m.lists[list][n - 1];
            check(ui.TitleEdit->text() == row.title
                    && ui.PriorityBox->currentText() == row.priority.text
                    && ui.ProbabilityBox->currentText() == row.probability.text
                    && ui.PriorityBox->currentIndex() == row.priority.index
                    && ui.ProbabilityBox->currentIndex() == row.probability.index,
                [&] {
                    return QStringLiteral("list %1 row %2 shows \"%3\"/\"%4\"(%5)/\"%6\"(%7), "
                                          "expected \"%8\"/\"%9\"(%10)/\"%11\"(%12)")
                        .arg(list)
                        .arg(n)
                        .arg(ui.TitleEdit->text(), ui.PriorityBox->currentText())
                        .arg(ui.PriorityBox->currentIndex())
                        .arg(ui.ProbabilityBox->currentText())
                        .arg(ui.ProbabilityBox->currentIndex())
                        .arg(row.title, row.priority.text)
                        .arg(row.priority.index)
                        .arg(row.probability.text)
                        .arg(row.probability.index);
                });
        }
        check(ui(form).Edit1->text() == m.titleToAdd[list], [&] {
            return QStringLiteral("list %1: Edit1 holds \"%2\"")
                .arg(list)
                .arg(ui(form).Edit1->text());
        });
    }
    check(CurrentRow == m.currentRow, [&] {
        return QStringLiteral("CurrentRow %1, expected %2").arg(CurrentRow).arg(m.currentRow);
    });
    check(ActiveList == m.activeList, [&] {
        return QStringLiteral("ActiveList %1, expected %2").arg(ActiveList).arg(m.activeList);
    });
    check(Verdict == m.verdict,
        [&] { return QStringLiteral("Verdict %1, expected %2").arg(Verdict).arg(m.verdict); });
    check(PlusValue == m.plusValue && MinusValue == m.minusValue && TopRatio == m.topRatio, [&] {
        return QStringLiteral("PlusValue %1, MinusValue %2, TopRatio %3; expected %4, %5, %6")
            .arg(PlusValue)
            .arg(MinusValue)
            .arg(TopRatio)
            .arg(m.plusValue)
            .arg(m.minusValue)
            .arg(m.topRatio);
    });
    check(ui(Form1).Memo1->toPlainText() == m.description, "the description is not as typed");
    if (m.listWindow[0])
        check(
            DescriptionLines == ui(Form1).Memo1->document(), "DescriptionLines is not the memo's");

    check(ui(frmReduct).ComboBox1->currentIndex() == m.compareItem, [&] {
        return QStringLiteral("step 3 on item %1, expected %2")
            .arg(ui(frmReduct).ComboBox1->currentIndex())
            .arg(m.compareItem);
    });
    check(frmReduct->comparisonResetNotice()
            == (m.resetNotice ? QCoreApplication::translate("TfrmReduct",
                                    "Главный „плюс“ или „минус“ изменился: сравнение сброшено")
                              : QString()),
        [&] {
            return QStringLiteral("step 3's reset notice \"%1\", expected it %2")
                .arg(frmReduct->comparisonResetNotice(),
                    m.resetNotice ? QStringLiteral("shown") : QStringLiteral("hidden"));
        });
    check(
        ui(frmReduct).Edit3->text() == m.numbers[0] && ui(frmReduct).Edit4->text() == m.numbers[1],
        [&] {
            return QStringLiteral("step 3 numbers \"%1\" and \"%2\", expected \"%3\" and \"%4\"")
                .arg(ui(frmReduct).Edit3->text(), ui(frmReduct).Edit4->text(), m.numbers[0],
                    m.numbers[1]);
        });
    check(ui(frmReduct).Label3->text() == m.warning,
        [&] { return QStringLiteral("step 3 warning \"%1\"").arg(ui(frmReduct).Label3->text()); });
    if (m.visible == Window::Step3) {
        check(ui(frmReduct).Edit1->text() == m.tops[0] && ui(frmReduct).Edit2->text() == m.tops[1],
            [&] {
                return QStringLiteral("step 3 shows \"%1\" and \"%2\", expected \"%3\" and \"%4\"")
                    .arg(ui(frmReduct).Edit1->text(), ui(frmReduct).Edit2->text(), m.tops[0],
                        m.tops[1]);
            });
    }
    if (m.visible == Window::Result) {
        check(ui(frmResult).Label1->text() == verdictCaption(m.verdict), [&] {
            return QStringLiteral("the result reads \"%1\"").arg(ui(frmResult).Label1->text());
        });
        check(ui(frmResult).Label1->palette().color(QPalette::WindowText)
                == (m.verdict > 0 ? QColor(Qt::blue) : QColor(Qt::red)),
            "the verdict's colour");
        if (m.resultMemoAsShown)
            check(ui(frmResult).Memo1->toPlainText() == m.description,
                "the result window's description is not the main window's");
    }

    const auto settings = settingsOf(frmSetting);
    for (int i = 0; i < Coefficients; ++i) {
        check(*settings[i].coefficient == m.table[i], [&] {
            return QStringLiteral("%1 is %2, expected %3")
                .arg(settings[i].entry.key)
                .arg(*settings[i].coefficient, 0, 'g', 17)
                .arg(m.table[i], 0, 'g', 17);
        });
    }
    for (int item = 0; item <= 10; ++item)
        check(CompareScale[item] == m.compareScale(item),
            [&] { return QStringLiteral("CompareScale[%1] is not the table's").arg(item); });

    if (m_modal == frmSetting && frmSetting->isVisible()) {
        for (int i = 0; i < Coefficients; ++i) {
            const Setting &s = settings[i];
            check(s.edit->text() == m.settingTexts[i], [&] {
                return QStringLiteral("%1 holds \"%2\", expected \"%3\"")
                    .arg(s.edit->objectName(), s.edit->text(), m.settingTexts[i]);
            });
            if (s.validated)
                check(acceptedCoefficient(s.edit->text()), [&] {
                    return QStringLiteral("%1 holds \"%2\", no coefficient")
                        .arg(s.edit->objectName(), s.edit->text());
                });
            check(s.edit->isEnabled() == s.enabled && s.spinner->isEnabled() == s.enabled,
                "a coefficient edit's enabled state");
        }
    }
}

// The file holds what the table holds, as number texts, once the table has been saved, and the
// language choice once one has been saved: each save keeps what the other wrote.
void Soak::checkSettingsFile()
{
    const IniProfile file(settingsFilePath());
    const auto settings = settingsOf(frmSetting);
    for (int i = 0; i < Coefficients; ++i) {
        const SettingsEntry &c = settings[i].entry;
        const QString stored = file.readString(QLatin1String(c.section), QLatin1String(c.key));
        const QString expected = m.tableInFile ? FloatToStr(m.table[i]) : QString();
        check(stored == expected, [&] {
            return QStringLiteral("the file holds %1=\"%2\", expected \"%3\"")
                .arg(c.key, stored, expected);
        });
    }
    const QString language
        = file.readString(QLatin1String(LanguageSection), QLatin1String(LanguageKey));
    check(language == m.keptText, [&] {
        return QStringLiteral("the file holds %1=\"%2\", expected \"%3\"")
            .arg(QLatin1String(LanguageKey), language, m.keptText);
    });
}

// ---- the row check that waits for the focus to leave ----------------------------------------

void Soak::notePending()
{
    m_pending.reset();
    if (m.visible != Window::Plus && m.visible != Window::Minus)
        return;
    // The window's own focus: after a real box no window is active until the user comes back.
    auto *focused = qobject_cast<QComboBox *>(uiWindow(m.visible)->focusWidget());
    const int list = m.activeList;
    if (!focused)
        return;
    for (int n = 1; n <= m.lists[list].size(); ++n) {
        for (bool priority : { true, false }) {
            if (box(list, n, priority) == focused)
                m_pending
                    = Pending { focused, list, n, priority, modelBox(list, n, priority).text };
        }
    }
}

// Called right after the first event of an action that may take the focus somewhere else: if
// the focused row drop-down lost it, its check has run.
void Soak::settlePending()
{
    if (!m_pending || (m_pending->box && m_pending->box->window()->focusWidget() == m_pending->box))
        return;
    const Pending p = *m_pending;
    m_pending.reset();
    const CheckOutcome outcome = shownRowCheck(p.priority, p.text);
    if (outcome.refused) {
        expect(MessageKind::Plain, rowValueMessage());
        ++m_report.refusals;
    }
    Box &b = modelBox(p.list, p.row, p.priority);
    b.text = outcome.text;
    // A drop-down whose edited text is one of its list words selects that word as the edit ends.
    if (const int word = shownIndex(p.priority, b.text); word >= 0)
        b.index = word;
}

} // namespace soak

// ---- the report -----------------------------------------------------------------------------

void SoakReport::add(const SoakReport &o)
{
    for (const SoakCount &count : SoakCounts)
        this->*count.member += o.*count.member;
    mostRows = qMax(mostRows, o.mostRows);
    for (auto it = o.actionCounts.cbegin(); it != o.actionCounts.cend(); ++it)
        actionCounts[it.key()] += it.value();
    failures += o.failures;
}

QString SoakReport::summary() const
{
    QStringList said;
    for (const SoakCount &count : SoakCounts)
        said << QStringLiteral("%1 %2").arg(this->*count.member).arg(QString::fromUtf8(count.counts));
    said << QStringLiteral("%1 failures").arg(failures.size())
         << QStringLiteral("the longest list %1 rows").arg(mostRows)
         << QStringLiteral("%1 explanations opened")
                .arg(actionCounts.value(QStringLiteral("result: Почему?")));
    return said.join(QStringLiteral("; "));
}

namespace {

QtMessageHandler g_previousHandler = nullptr;

// The offscreen platform notes every raise and keyboard grab it cannot do; thousands of actions
// would bury anything worth reading under those notes.
void quietPlatformNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

} // namespace

SoakReport RunSoak(std::uint32_t seed, qint64 actions)
{
    g_previousHandler = qInstallMessageHandler(quietPlatformNotes);
    const SoakReport report = soak::Soak(seed, actions).run();
    qInstallMessageHandler(g_previousHandler);
    return report;
}

void useRussianSystem()
{
    // The system's languages as Qt reads them on Linux: LANGUAGE before LC_MESSAGES and LANG. The
    // numbers keep the machine's locale (each seed sets its own separator).
    qputenv("LANGUAGE", "ru_RU:ru");
}
