// The rules of a miss with the word analysis loaded, as a window loads it: a form of the
// key's verb that only the analysis reads (another stem of it, aludhat- for alhat-) gets
// its person or its definite form where its only reading proves it, and nothing where its
// readings differ or it is another tense; the correction named gives the key. The keys
// are read from the content table. Skipped where the dictionary is not installed.

#include <drill/explain.h>
#include <drill/verbtables.h>
#include <morphology/analyser.h>

#include <QTest>

using namespace Drill::Explain;
using Morphology::Analyser;

class TestExplainAnalysed : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        Analyser::request();
        Analyser::waitForLoad();
        if (!Analyser::ready())
            QSKIP("hunspell-hu or libhunspell is not installed");
    }

    void analysedForms_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("line");
        QTest::addColumn<Kind>("kind");
        const auto row = [](const char* name, int item, const char16_t* answer, const char16_t* line,
                            Kind kind) {
            QTest::newRow(name) << item << QString::fromUtf16(answer) << QString::fromUtf16(line) << kind;
        };
        // alhatsz (alszik, te)
        row("other stem, én", 32, u"aludhatok",
            u"aludhatok is the form for én; the answer is for te: alhatsz.", Kind::Person);
        row("other stem, mi", 32, u"aludhatunk",
            u"aludhatunk is the form for mi; the answer is for te: alhatsz.", Kind::Person);
        row("other stem, ők", 32, u"aludhatnak",
            u"aludhatnak is the form for ők; the answer is for te: alhatsz.", Kind::Person);
        row("other stem, ő", 32, u"aludhat", u"aludhat is the form for ő; the answer is for te: alhatsz.",
            Kind::Person);
        row("other stem, definite te", 32, u"aludhatod",
            u"aludhatod is a definite form (for a definite object); the form here is the indefinite alhatsz.",
            Kind::DefiniteForm);
        row("other stem, conditional: silent", 32, u"aludhatnál", u"", Kind::None);
        row("other stem, definite in another person: silent", 32, u"aludhatom", u"", Kind::None);
        // fekhetünk (fekszik, mi)
        row("other stem, én (fekszik)", 33, u"feküdhetek",
            u"feküdhetek is the form for én; the answer is for mi: fekhetünk.", Kind::Person);
        row("a definite form the dictionary does not hold", 33, u"feküdhetjük",
            u"feküdhetjük is not a Hungarian word.", Kind::NotAWord);
        row("two readings (past ők, present ti): silent", 33, u"feküdhettek", u"", Kind::None);
        // fekhetsz (fekszik, te)
        row("other stem, ők (fekszik)", 62, u"feküdhetnek",
            u"feküdhetnek is the form for ők; the answer is for te: fekhetsz.", Kind::Person);
        // The tables speak first where they can read the form.
        row("the table's own stem: the table's line", 32, u"alhatok",
            u"alhatok is the form for én; the answer is for te: alhatsz.", Kind::Person);
        row("another verb: silent", 32, u"ehetek", u"", Kind::None);
        // ehetsz (eszik, te): the tables read every form of it.
        row("eszik, another person: the table's line", 3, u"ehetünk",
            u"ehetünk is the form for mi; the answer is for te: ehetsz.", Kind::Person);
    }

    void analysedForms() {
        QFETCH(int, item);
        QFETCH(QString, answer);
        QFETCH(QString, line);
        QFETCH(Kind, kind);
        const QString key = VerbTables::rows()[std::size_t(item)].solution.toString();
        const Diagnosis d = diagnose(Drill::Exercise::ModalForms, item, {}, key, answer);
        QCOMPARE(d.line, line);
        QCOMPARE(d.kind, kind);
        if (kind != Kind::Person && kind != Kind::DefiniteForm)
            return;
        // The correction named, applied to the answer, gives the key.
        QVERIFY(d.fix);
        QVERIFY(answer.contains(d.fix->from));
        QCOMPARE(QString(answer).replace(answer.indexOf(d.fix->from), d.fix->from.size(), d.fix->to), key);
    }
};

QTEST_GUILESS_MAIN(TestExplainAnalysed)
#include "test_explain_analysed.moc"
