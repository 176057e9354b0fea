// The window «Сравнение решений» as the user reaches it: from the main window's menu with the
// file dialog, with the decision on screen, «Почему?» and «Открыть» from a row, options added and
// removed and the set remembered, a damaged file one line, the copy and the report; and
// `ww --compare` refusing a wrong number of files.
#include "compare/comparisonreport.h"
#include "compare/comparisonwindow.h"
#include "explain/explanationcontent.h"
#include "explain/explanationwindow.h"
#include "keep/decisiononscreen.h"
#include "keep/userstate.h"
#include "platform/convert.h"
#include "platform/language.h"
#include "wizardsupport.h"

#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <optional>

namespace {

// The option described by `description`, balanced by step 3's numbers "plus:minus".
DecisionRecord balancedOption(const QString &description, const QString &numbers)
{
    return balancedDecision(numbers, description);
}

// Answers the next file dialog with several files of one folder, typed as the user types them
// into its name field ("a.wwd" "b.wwd"); an empty list cancels it.
class FilesDialogAnswer
{
public:
    explicit FilesDialogAnswer(const QStringList &paths)
        : m_answerer([](QWidget *modal) { return qobject_cast<QFileDialog *>(modal) != nullptr; },
            [this, paths](QWidget *modal) {
                auto *dialog = static_cast<QFileDialog *>(modal);
                m_title = dialog->windowTitle();
                if (paths.isEmpty()) {
                    dialog->reject();
                    return;
                }
                dialog->setDirectory(QFileInfo(paths.first()).absolutePath());
                QStringList names;
                for (const QString &path : paths)
                    names << QLatin1Char('"') + QFileInfo(path).fileName() + QLatin1Char('"');
                if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                    edit->setText(names.join(QLatin1Char(' ')));
                static_cast<QDialog *>(dialog)->accept();
            })
    {
    }
    bool asked() const { return m_answerer.acted(); }
    const QString &title() const { return m_title; }

private:
    QString m_title;
    ModalAnswerer m_answerer;
};

QStringList column(QTableWidget *table, int column)
{
    QStringList cells;
    for (int row = 0; row < table->rowCount(); ++row)
        cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return cells;
}

int rowOf(QTableWidget *table, const QString &name)
{
    return int(column(table, OptionColumn).indexOf(name));
}

} // namespace

class TestComparisonWindow : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dir.emplace();
        QVERIFY(m_dir->isValid());
        setStateFolder(m_dir->filePath(QStringLiteral("state")));
        createWindows(FormBuild::Now);
        Form1->show();
        QVERIFY(activate(Form1));
        m_berlin = write(QStringLiteral("Берлин.wwd"), balancedOption(QStringLiteral("Работа в Берлине"), QStringLiteral("202:100")));
        m_munich = write(QStringLiteral("Мюнхен.wwd"), balancedOption(QStringLiteral("Работа в Мюнхене"), QStringLiteral("14:10")));
        m_stay = write(QStringLiteral("Остаться.wwd"), balancedOption(QStringLiteral("Остаться дома"), QStringLiteral("100:145")));
        m_damaged = m_dir->filePath(QStringLiteral("Сломанный.wwd"));
        writeFile(m_damaged, "{\"format\": ");
    }

    void cleanup()
    {
        const QString fault = closeProgram(programWindows());
        applyLanguage(Language::Russian, qApp);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // From the menu: the file dialog the first time, the options strongest first with their
    // verdicts, the damaged file one line; the next time the same set, without the dialog.
    void fromTheMenu()
    {
        ComparisonWindow *window = nullptr;
        {
            FilesDialogAnswer files({ m_stay, m_damaged, m_berlin, m_munich });
            ui(Form1).compareDecisionsAction->trigger();
            QVERIFY(files.asked());
            QCOMPARE(files.title(), QStringLiteral("Сравнить решения"));
            window = existingComparisonWindow();
            QVERIFY(window);
        }
        QTRY_VERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Сравнение решений"));
        QTableWidget *table = ui(window).optionTable;
        QCOMPARE(column(table, OptionColumn),
            (QStringList { "Берлин", "Мюнхен", "Остаться" }));
        QCOMPARE(column(table, VerdictColumn),
            (QStringList { "Принять", "Принять", "Не принимать" }));
        QCOMPARE(column(table, DescriptionColumn),
            (QStringList { "Работа в Берлине", "Работа в Мюнхене", "Остаться дома" }));
        QCOMPARE(table->item(0, BalanceColumn)->text(),
            QStringLiteral("«плюсы» весомее в 2") + decimalSeparator() + QStringLiteral("02 раза"));
        QCOMPARE(ui(window).problemList->count(), 1);
        QVERIFY(ui(window).problemList->isVisibleTo(window));
        QVERIFY(ui(window).problemList->item(0)->text().startsWith(
            QStringLiteral("«Сломанный.wwd» не сравнивается: ")));
        QVERIFY(ui(window).summaryLabel->text().startsWith(
            QStringLiteral("Сильнее всего «плюсы» перевешивают у «Берлин»")));
        QCOMPARE(window->accessibleDescription(), ui(window).summaryLabel->text());
        QCOMPARE(ui(window).chart->bars().size(), 3);
        QCOMPARE(window->focusWidget(), ui(window).summaryLabel);
        QCOMPARE(comparedFiles(), (QStringList { m_stay, m_damaged, m_berlin, m_munich }));

        window->close();
        FilesDialogAnswer none({});
        ui(Form1).compareDecisionsAction->trigger();
        QVERIFY(!none.asked());
        QTRY_VERIFY(window->isVisible());
        QCOMPARE(table->rowCount(), 3);
        window->close();
    }

    // The decision on screen joins as «Текущее решение» when it has rows; it cannot be opened,
    // as it is open already; «Почему?» explains it with its own description.
    void theDecisionOnScreen()
    {
        rememberComparedFiles({ m_berlin, m_stay });
        loadDecisionRecord(balancedOption(QStringLiteral("Что на экране"), QStringLiteral("3:2")));
        ui(Form1).compareDecisionsAction->trigger();
        ComparisonWindow *window = existingComparisonWindow();
        QVERIFY(window);
        QTableWidget *table = ui(window).optionTable;
        QCOMPARE(column(table, OptionColumn),
            (QStringList { "Берлин", "Текущее решение", "Остаться" }));
        table->setCurrentCell(rowOf(table, QStringLiteral("Текущее решение")), 0);
        QVERIFY(!ui(window).openButton->isEnabled());
        QVERIFY(ui(window).whyButton->isEnabled());
        window->close();
    }

    // «Почему?» shows the option's own explanation, weighed as the explanation weighs it, and its
    // copy begins with the option's description.
    void whyFromARow()
    {
        compareDecisionFiles(Form1, { m_berlin, m_munich });
        ComparisonWindow *window = existingComparisonWindow();
        QTableWidget *table = ui(window).optionTable;
        table->setCurrentCell(rowOf(table, QStringLiteral("Мюнхен")), 0);
        click(ui(window).whyButton);
        ExplanationWindow *why = window->explanationWindow();
        QVERIFY(why);
        QTRY_VERIFY(why->isVisible());
        const DecisionInput munich = decisionInputOf(
            balancedOption(QStringLiteral("Работа в Мюнхене"), QStringLiteral("14:10")), programCoefficients());
        QCOMPARE(why->shownContent().headline, explanationContent(explainDecision(munich)).headline);
        QVERIFY(why->plainText().contains(QStringLiteral("Работа в Мюнхене")));
        why->close();
        window->close();
    }

    // «Открыть» makes the option the decision on screen, after the usual question, and the
    // comparison steps aside; «Нет» to the question changes nothing.
    void openFromARow_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::newRow("replace") << QMessageBox::Yes;
        QTest::newRow("keep what is on screen") << QMessageBox::No;
    }
    void openFromARow()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        const DecisionRecord onScreen = balancedOption(QStringLiteral("Несохранённое"), QStringLiteral("1:1"));
        loadDecisionRecord(onScreen);
        compareDecisionFiles(Form1, { m_berlin, m_munich, m_stay });
        ComparisonWindow *window = existingComparisonWindow();
        QTableWidget *table = ui(window).optionTable;
        table->setCurrentCell(rowOf(table, QStringLiteral("Остаться")), 0);
        MessageLog messages;
        messages.queueAnswer(answer);
        click(ui(window).openButton);
        QCOMPARE(messages.texts(), QStringList { QStringLiteral("Заменить текущее решение?") });
        if (answer == QMessageBox::Yes) {
            QCOMPARE(currentDecisionRecord(),
                balancedOption(QStringLiteral("Остаться дома"), QStringLiteral("100:145")));
            QVERIFY(!window->isVisible());
        } else {
            QCOMPARE(currentDecisionRecord(), onScreen);
            QVERIFY(window->isVisible());
            window->close();
        }
    }

    // Options added through the dialog and removed by row or by their problem line; the set is
    // remembered as it stands.
    void addAndRemove()
    {
        compareDecisionFiles(Form1, { m_berlin, m_damaged });
        ComparisonWindow *window = existingComparisonWindow();
        QTableWidget *table = ui(window).optionTable;
        {
            FilesDialogAnswer files({ m_munich, m_berlin, m_stay });
            click(ui(window).addButton);
            QVERIFY(files.asked());
        }
        // Берлин once, the new ones after it.
        QCOMPARE(window->options().size(), 4);
        QCOMPARE(column(table, OptionColumn), (QStringList { "Берлин", "Мюнхен", "Остаться" }));
        QCOMPARE(comparedFiles(), (QStringList { m_berlin, m_damaged, m_munich, m_stay }));

        table->setCurrentCell(rowOf(table, QStringLiteral("Мюнхен")), 0);
        click(ui(window).removeButton);
        QCOMPARE(column(table, OptionColumn), (QStringList { "Берлин", "Остаться" }));
        // Delete on a row does the same, and a removed file can be added again.
        {
            FilesDialogAnswer files({ m_munich });
            click(ui(window).addButton);
        }
        QVERIFY(activate(window));
        table->setFocus();
        QTRY_VERIFY(table->hasFocus());
        table->setCurrentCell(rowOf(table, QStringLiteral("Мюнхен")), 0);
        QTest::keyClick(table, Qt::Key_Delete);
        QCOMPARE(column(table, OptionColumn), (QStringList { "Берлин", "Остаться" }));
        QCOMPARE(comparedFiles(), (QStringList { m_berlin, m_damaged, m_stay }));

        ui(window).problemList->setCurrentRow(0);
        QCOMPARE(table->currentRow(), -1);
        click(ui(window).removeButton);
        QCOMPARE(ui(window).problemList->count(), 0);
        QVERIFY(!ui(window).problemList->isVisibleTo(window));
        QCOMPARE(comparedFiles(), (QStringList { m_berlin, m_stay }));
        window->close();
    }

    // «Копировать» puts the content's text on the clipboard; the report's page is XML with the
    // typed names as text, and the PDF reads back with the summary and every option.
    void copyAndReport()
    {
        // A name that would be markup (Windows refuses "<", ">" and '"' in a file's name: there
        // only the entity).
#ifdef Q_OS_WIN
        const QString oddName = QStringLiteral("&amp; x");
#else
        const QString oddName = QStringLiteral("<b>&amp; \"x\"");
#endif
        const QString odd = write(oddName + QStringLiteral(".wwd"),
            balancedOption(QStringLiteral("<script>alert(1)</script>"), QStringLiteral("3:1")));
        compareDecisionFiles(Form1, { m_berlin, m_stay, odd });
        ComparisonWindow *window = existingComparisonWindow();
        click(ui(window).copyButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), window->plainText());
        QVERIFY(window->plainText().contains(oddName));
        QCOMPARE(ui(window).copiedLabel->text(), QStringLiteral("Скопировано"));

        const QString html = comparisonHtml(window->shownContent(), QDate(2024, 5, 14));
        QXmlStreamReader xml(html);
        QString text;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isCharacters())
                text += xml.text();
            QVERIFY2(!(xml.isStartElement() && xml.name() == QLatin1String("script")),
                "no script element");
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(text.contains(oddName));
        QVERIFY(text.contains(QStringLiteral("<script>alert(1)</script>")));
        QVERIFY(text.contains(window->shownContent().summary));

        const QString pdfPath = m_dir->filePath(QStringLiteral("сравнение.pdf"));
        QCOMPARE(saveComparisonReport(pdfPath, window->shownContent()), QString());
#ifdef Q_OS_WIN
        QSKIP("the PDF is read back with pdftotext, a Linux program");
#endif
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), { pdfPath, QStringLiteral("-") });
        QVERIFY(pdftotext.waitForFinished(20000));
        const QString pdfText = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
        QVERIFY2(pdfText.contains(window->shownContent().summary.simplified()), qPrintable(pdfText));
        for (const QString &name : { QStringLiteral("Берлин"), QStringLiteral("Остаться") })
            QVERIFY(pdfText.contains(name));
        QVERIFY2(pdfText.contains(window->shownContent().chartHeading), qPrintable(pdfText));
        QCOMPARE(saveComparisonReport(m_dir->filePath(QStringLiteral("x.txt")), window->shownContent()).isEmpty(), false);
        window->close();
    }

    // In English the window speaks English and keeps its options, the decision on screen
    // renamed.
    void english()
    {
        loadDecisionRecord(balancedOption(QStringLiteral("На экране"), QStringLiteral("3:2")));
        rememberComparedFiles({ m_berlin });
        ui(Form1).compareDecisionsAction->trigger();
        ComparisonWindow *window = existingComparisonWindow();
        QTableWidget *table = ui(window).optionTable;
        table->setCurrentCell(rowOf(table, QStringLiteral("Текущее решение")), 0);
        applyLanguage(Language::English, qApp);
        QCOMPARE(window->windowTitle(), QStringLiteral("Compare decisions"));
        QCOMPARE(column(table, OptionColumn), (QStringList { "Берлин", "Current decision" }));
        QCOMPARE(table->currentRow(), 1);
        QCOMPARE(ui(window).whyButton->text(), QStringLiteral("&Why?"));
        QVERIFY(ui(window).summaryLabel->text().startsWith(QStringLiteral("The pros outweigh")));
        window->close();
    }

    // `ww --compare` takes 2 to 9 files, and says so otherwise.
    void commandLineCount_data()
    {
        QTest::addColumn<int>("files");
        QTest::newRow("one") << 1;
        QTest::newRow("ten") << 10;
    }
    void commandLineCount()
    {
        QFETCH(int, files);
        QStringList arguments { QStringLiteral("--compare") };
        for (int i = 0; i < files; ++i)
            arguments << m_berlin;
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir->filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_STATE_HOME"), m_dir->filePath(QStringLiteral("state")));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(WW_PROGRAM), arguments);
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitCode(), 2);
        const QString error = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(error.contains(QStringLiteral("--compare")) && error.contains(QString::number(files)),
            qPrintable(error));
    }

    // Several files given to the program at once (the file manager's "open with", or
    // --compare) are compared at once: the comparison remembers them in the state file.
    void severalFilesCompare_data()
    {
        QTest::addColumn<bool>("option");
        QTest::newRow("--compare") << true;
        QTest::newRow("files alone, as the desktop gives them") << false;
    }
    void severalFilesCompare()
    {
#ifdef Q_OS_WIN
        QSKIP("on Windows the program's state folder is the user's own: a test cannot point the "
              "program it starts elsewhere");
#endif
        QFETCH(bool, option);
        const QString state = m_dir->filePath(QStringLiteral("program state"));
        QStringList arguments { m_berlin, m_damaged, m_stay };
        if (option)
            arguments.prepend(QStringLiteral("--compare"));
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir->filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_STATE_HOME"), state);
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(WW_PROGRAM), arguments);
        QVERIFY(program.waitForStarted(20000));
        const QString file = state + QStringLiteral("/Weighwise/state.json");
        QTRY_VERIFY_WITH_TIMEOUT(
            parseUserState(fileBytes(file)).comparedFiles == QStringList({ m_berlin, m_damaged, m_stay }),
            20000);
        // No decision was opened instead.
        QVERIFY(parseUserState(fileBytes(file)).recentFiles.isEmpty());
        program.kill();
        QVERIFY(program.waitForFinished(20000));
    }

private:
    QString write(const QString &name, const DecisionRecord &record)
    {
        const QString path = m_dir->filePath(name);
        writeFile(path, writeDecisionFile(record));
        return path;
    }

    std::optional<QTemporaryDir> m_dir;
    QString m_berlin, m_munich, m_stay, m_damaged;
};

WW_TEST_MAIN(TestComparisonWindow)
#include "tst_comparisonwindow.moc"
