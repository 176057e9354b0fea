// The interface's texts: every Russian text of the code and the forms goes through Qt's
// translation system and has its English text, and the translation files hold nothing
// unfinished. Read from the sources and the translation files of the tree the tests were built
// from (WW_SOURCE_DIR).
#include "testsupport.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

struct TsMessage
{
    QString context;
    QString source;
    QStringList translations; // one, or a numerus message's forms
    bool numerus = false;
    bool unfinished = false;
    QString type; // the translation's type attribute
};

// Every message of a translation file, a numerus message with its forms.
QList<TsMessage> readTsFile(const QString &path, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return {};
    }
    QList<TsMessage> messages;
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage message;
    bool inMessage = false;
    while (!xml.atEnd()) {
        xml.readNext();
        const auto name = xml.name();
        if (xml.isEndElement() && name == QLatin1String("message") && inMessage) {
            messages << message;
            inMessage = false;
            continue;
        }
        if (!xml.isStartElement())
            continue;
        if (name == QLatin1String("name") && !inMessage) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = TsMessage();
            message.context = context;
            message.numerus = xml.attributes().value("numerus") == QLatin1String("yes");
            inMessage = true;
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value("type").toString();
            message.unfinished = message.type == QLatin1String("unfinished");
            if (!message.numerus)
                message.translations << xml.readElementText();
        } else if (name == QLatin1String("numerusform")) {
            message.translations << xml.readElementText();
        }
    }
    if (xml.hasError())
        error = xml.errorString();
    return messages;
}

bool hasCyrillic(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04ff)
            return true;
    return false;
}

// A string literal of the code, its text as the compiler gives it (adjacent literals joined),
// and the code just before it.
struct Literal
{
    QString text;
    int line = 0;
    QString before; // the code before the first literal of the run, comments taken out
};

QChar unescape(const QString &code, qsizetype &i)
{
    // code[i] is the character after the backslash; i ends on the escape's last character.
    const QChar c = code.at(i);
    switch (c.unicode()) {
    case 'n':
        return QLatin1Char('\n');
    case 't':
        return QLatin1Char('\t');
    case 'r':
        return QLatin1Char('\r');
    case '0':
        return QChar(0);
    case 'u': {
        const QString hex = code.mid(i + 1, 4);
        i += 4;
        return QChar(hex.toUShort(nullptr, 16));
    }
    case 'x': {
        qsizetype end = i + 1;
        while (end < code.size() && QStringLiteral("0123456789abcdefABCDEF").contains(code.at(end)))
            ++end;
        const QString hex = code.mid(i + 1, end - i - 1);
        i = end - 1;
        return QChar(hex.toUShort(nullptr, 16));
    }
    default:
        return c; // \" \\ \'
    }
}

// The string literals of a C++ source, comments and character literals skipped.
QList<Literal> literalsOf(const QString &code)
{
    QList<Literal> literals;
    QString plain; // the code so far without comments and literals' texts
    int line = 1;
    bool joining = false; // only blanks since the last literal ended
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (c == QLatin1Char('\n'))
            ++line;
        if (c == QLatin1Char('/') && code.mid(i, 2) == QLatin1String("//")) {
            while (i < code.size() && code.at(i) != QLatin1Char('\n'))
                ++i;
            ++line;
            plain += QLatin1Char('\n');
            continue;
        }
        if (c == QLatin1Char('/') && code.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype end = code.indexOf(QLatin1String("*/"), i + 2);
            line += code.mid(i, end - i).count(QLatin1Char('\n'));
            i = end < 0 ? code.size() : end + 1;
            plain += QLatin1Char(' ');
            continue;
        }
        if (c == QLatin1Char('\'')) {
            // A character literal; a digit separator (1'000) has a digit before it.
            if (i > 0 && code.at(i - 1).isLetterOrNumber())
                continue;
            ++i;
            while (i < code.size() && code.at(i) != QLatin1Char('\'')) {
                if (code.at(i) == QLatin1Char('\\'))
                    ++i;
                ++i;
            }
            plain += QLatin1String("' '");
            joining = false;
            continue;
        }
        if (c == QLatin1Char('"')) {
            QString text;
            const int start = line;
            ++i;
            while (i < code.size() && code.at(i) != QLatin1Char('"')) {
                if (code.at(i) == QLatin1Char('\\')) {
                    ++i;
                    text += unescape(code, i);
                } else {
                    text += code.at(i);
                }
                ++i;
            }
            if (joining && !literals.isEmpty())
                literals.last().text += text;
            else
                literals << Literal { text, start, plain.right(200) };
            plain += QLatin1String("\"\"");
            joining = true;
            continue;
        }
        if (!c.isSpace())
            joining = false;
        plain += c;
    }
    return literals;
}

// The code before a literal hands it to Qt's translation system: tr("…"), translate("Ctx",
// "…"), QT_TR_NOOP("…"), QT_TRANSLATE_NOOP("Ctx", "…").
bool passesTranslation(const QString &before)
{
    static const QRegularExpression call(QStringLiteral(
        R"((\btr|\bQT_TR_NOOP|\bQT_TR_N_NOOP)\s*\(\s*$|(\btranslate|\bQT_TRANSLATE_NOOP|\bQT_TRANSLATE_N_NOOP)\s*\(\s*""\s*,\s*$)"));
    return call.match(before).hasMatch();
}

QString sourceDir() { return QStringLiteral(WW_SOURCE_DIR); }

QStringList placeholders(const QString &text)
{
    static const QRegularExpression mark(QStringLiteral("%(\\d+|n)"));
    QStringList found;
    for (auto it = mark.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    found.removeDuplicates();
    return found;
}

QList<TsMessage> languageMessages(const QString &language, QString &error)
{
    return readTsFile(sourceDir() + QStringLiteral("/translations/ww_%1.ts").arg(language), error);
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void englishIsComplete();
    void russianPluralsAreComplete();
    void codeTextsPassTranslation();
    void formTextsAreTranslated();
    void readerFindsWhatLupdateWrites();
    void englishQuotesAreOneKind();
    void guideInBothLanguages();
};

// Every English text is there, finished, with the placeholders of its Russian source.
void TestTranslations::englishIsComplete()
{
    QString error;
    const QList<TsMessage> messages = languageMessages(QStringLiteral("en"), error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!messages.isEmpty());
    QStringList problems;
    for (const TsMessage &m : messages) {
        const QString where = m.context + QStringLiteral(": «") + m.source + QStringLiteral("»");
        if (m.unfinished || !m.type.isEmpty())
            problems << where + QStringLiteral(" is ") + (m.type.isEmpty() ? "unfinished" : m.type);
        if (m.translations.size() != (m.numerus ? 2 : 1))
            problems << where + QStringLiteral(" has %1 forms").arg(m.translations.size());
        for (const QString &t : m.translations) {
            if (t.trimmed().isEmpty())
                problems << where + QStringLiteral(" has no English text");
            else if (hasCyrillic(t) && !m.source.contains(QStringLiteral("Русский")))
                problems << where + QStringLiteral(" is still Russian: ") + t;
            if (placeholders(t) != placeholders(m.source)
                && !(m.numerus && placeholders(t) + QStringList { "%n" } == placeholders(m.source)))
                problems << where + QStringLiteral(" has other placeholders: ") + t;
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// English quotes are the curly double ones everywhere, “pro”, never straight ones or single ones
// standing for them (a single quote is an apostrophe, inside or at the end of a word); the
// explanation's inner quotes, ‘pro’, are made as it quotes a text.
void TestTranslations::englishQuotesAreOneKind()
{
    QString error;
    const QList<TsMessage> messages = languageMessages(QStringLiteral("en"), error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    static const QRegularExpression quote(QStringLiteral("[\"‘’«»„]|(^|[^\\w])'|'(?![\\w ])"));
    QStringList problems;
    int curly = 0;
    for (const TsMessage &m : messages) {
        for (const QString &t : m.translations) {
            if (t.contains(quote))
                problems << m.context + QStringLiteral(": ") + t;
            curly += int(t.count(u'“'));
            if (t.count(u'“') != t.count(u'”'))
                problems << m.context + QStringLiteral(": unbalanced quotes: ") + t;
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    QVERIFY(curly > 30);
}

// «Справка» shows a guide of the interface's language: both exist, each in its language.
void TestTranslations::guideInBothLanguages()
{
    for (const char *path : { ":/help/guide_ru.md", ":/help/guide_en.md" }) {
        QFile file(QString::fromLatin1(path));
        QVERIFY2(file.open(QIODevice::ReadOnly), path);
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY2(text.startsWith(QLatin1Char('#')), path);
        QCOMPARE(hasCyrillic(text), QByteArray(path).contains("_ru"));
    }
}

// Russian is the source language; its file holds the plural forms of the texts that count, all
// three of each (one, few, many).
void TestTranslations::russianPluralsAreComplete()
{
    QString error;
    const QList<TsMessage> messages = languageMessages(QStringLiteral("ru"), error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList problems;
    for (const TsMessage &m : messages) {
        const QString where = m.context + QStringLiteral(": «") + m.source + QStringLiteral("»");
        if (!m.numerus)
            problems << where + QStringLiteral(" is no plural");
        if (m.unfinished || !m.type.isEmpty())
            problems << where + QStringLiteral(" is ") + (m.type.isEmpty() ? "unfinished" : m.type);
        if (m.translations.size() != 3 || m.translations.contains(QString()))
            problems << where + QStringLiteral(" lacks a form");
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// No Russian text of the code bypasses translation: each is the text of a translation call, and
// the English file has it.
void TestTranslations::codeTextsPassTranslation()
{
    QString error;
    QSet<QString> translated;
    for (const TsMessage &m : languageMessages(QStringLiteral("en"), error))
        translated.insert(m.source);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The Russian texts of Qt's own buttons, for a system without Qt's Russian translation: they
    // are the translation, not texts of ours.
    const QString qtButtons = QStringLiteral("src/platform/language.cpp");
    const QStringList qtButtonTexts { "&Да", "&Нет", "Отмена", "Закрыть", "Да", "Нет" };

    QStringList problems;
    int seen = 0;
    QDirIterator files(sourceDir() + QStringLiteral("/src"), { "*.cpp", "*.h" }, QDir::Files,
        QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = QDir(sourceDir()).relativeFilePath(path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString code = QString::fromUtf8(file.readAll());
        for (const Literal &literal : literalsOf(code)) {
            if (!hasCyrillic(literal.text))
                continue;
            ++seen;
            if (relative == qtButtons && qtButtonTexts.contains(literal.text))
                continue;
            const QString where = QStringLiteral("%1:%2 «%3»").arg(relative).arg(literal.line)
                                      .arg(literal.text.left(60));
            if (!passesTranslation(literal.before))
                problems << where + QStringLiteral(" bypasses translation");
            else if (!translated.contains(literal.text))
                problems << where + QStringLiteral(" has no English text");
        }
    }
    QVERIFY(seen > 100); // the scan saw the code's texts at all
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// Every Russian text of the forms is translated (uic hands them to the translation system unless
// a form says otherwise).
void TestTranslations::formTextsAreTranslated()
{
    QString error;
    QSet<QString> translated;
    for (const TsMessage &m : languageMessages(QStringLiteral("en"), error))
        translated.insert(m.context + QLatin1Char('\n') + m.source);
    QStringList problems;
    QDirIterator forms(sourceDir() + QStringLiteral("/src"), { "*.ui" }, QDir::Files,
        QDirIterator::Subdirectories);
    int seen = 0;
    while (forms.hasNext()) {
        const QString path = forms.next();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QString formClass;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("class") && formClass.isEmpty()) {
                formClass = xml.readElementText();
            } else if (xml.name() == QLatin1String("string")) {
                const bool notr = xml.attributes().value("notr") == QLatin1String("true");
                const QString text = xml.readElementText();
                if (!hasCyrillic(text))
                    continue;
                ++seen;
                if (notr)
                    problems << path + QStringLiteral(": «") + text + QStringLiteral("» is notr");
                else if (!translated.contains(formClass + QLatin1Char('\n') + text))
                    problems << path + QStringLiteral(": «") + text
                            + QStringLiteral("» has no English text");
            }
        }
    }
    QVERIFY(seen > 50);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// The check's own reading: a literal's text as the compiler joins and unescapes it, and which
// code counts as a translation call.
void TestTranslations::readerFindsWhatLupdateWrites()
{
    const QList<Literal> literals = literalsOf(QStringLiteral(
        "// \"в комментарии\"\n"
        "a = tr(\"Один \" \"текст\\n\");\n"
        "b = QCoreApplication::translate(\"Ctx\", \"«%1» \\\"x\\\"\");\n"
        "c = QStringLiteral(\"мимо\"); /* \"и это\" */ d = '\"';\n"
        "e = QT_TRANSLATE_NOOP(\"Grades\",\n    \"слово\");\n"));
    QCOMPARE(literals.size(), 6);
    QCOMPARE(literals.at(0).text, QStringLiteral("Один текст\n"));
    QVERIFY(passesTranslation(literals.at(0).before));
    QCOMPARE(literals.at(2).text, QStringLiteral("«%1» \"x\""));
    QVERIFY(passesTranslation(literals.at(2).before));
    QCOMPARE(literals.at(3).text, QStringLiteral("мимо"));
    QVERIFY(!passesTranslation(literals.at(3).before));
    QCOMPARE(literals.at(5).text, QStringLiteral("слово"));
    QCOMPARE(literals.at(5).line, 6);
    QVERIFY(passesTranslation(literals.at(5).before));
}

WW_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
