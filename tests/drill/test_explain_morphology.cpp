// The word analysis behind the rules: read from the dictionary where it is installed, and
// hidden (an empty dictionary directory) to show that the rules explain what they can
// without it and say nothing false.

#include <drill/explain.h>
#include <drill/verbtables.h>
#include <morphology/analyser.h>

#include <QTemporaryDir>
#include <QTest>

using Drill::Exercise;
using namespace Drill::Explain;
using Morphology::Analyser;

namespace {

QString s(const char16_t* text) {
    return QString::fromUtf16(text);
}

} // namespace

class TestExplainMorphology : public QObject {
    Q_OBJECT

private slots:
    // The fields of the dictionary's analysis lines.
    void readsAnalyses() {
        const Morphology::Analysis modal =
            Morphology::readAnalysis(s(u"ip:PREF sp:ki  st:megy po:vrb is:hAt_MODAL_vrb "
                                       u"ts:PRES_INDIC_INDEF_SG_3 is:PRES_INDIC_INDEF_PL_2"));
        QCOMPARE(modal.stem, s(u"megy"));
        QCOMPARE(modal.preverb, s(u"ki"));
        QVERIFY(modal.verb && modal.modal && modal.plural && !modal.definite);
        QCOMPARE(modal.person, 2);
        QCOMPARE(modal.tense, s(u"PRES_INDIC"));
        const Morphology::Analysis definite = Morphology::readAnalysis(
            s(u" st:olvas po:vrb ts:PRES_INDIC_INDEF_SG_3 is:hAt_MODAL_vrb ts:PRES_INDIC_INDEF_SG_3 "
              u"is:PRES_INDIC_DEF_SG_2"));
        QVERIFY(definite.definite && definite.modal && !definite.plural);
        QCOMPARE(definite.person, 2);
        const Morphology::Analysis noun =
            Morphology::readAnalysis(s(u" st:autó po:noun ts:NOM is:POSS_SG_3 is:NOM"));
        QVERIFY(!noun.verb && !noun.modal);
        QCOMPARE(noun.person, 0);
    }

    // With the dictionary hidden there is no analyser, and the rules still explain.
    void hiddenDictionary() {
        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        QVERIFY(!Analyser::load(empty.path()));
        qputenv("MONDO_HUNSPELL_DIR", empty.path().toLocal8Bit());
        Analyser::request();
        Analyser::waitForLoad();
        QCOMPARE(Analyser::state(), Morphology::State::Missing);
        QVERIFY(!Analyser::ready());
        const QString key = VerbTables::rows()[3].solution.toString();
        QCOMPARE(explainMiss(Exercise::ModalForms, 3, {}, key, s(u"eszhetsz")),
                 s(u"The stem changes: eszik → ehet-: ehetsz."));
        QCOMPARE(explainMiss(Exercise::ModalForms, 3, {}, key, s(u"xyzzy")), QString());
    }

    // With the dictionary: every key of exercise 1 is a word, the analyses carry the
    // modal and the person, and a word no dictionary holds gets its line.
    void installedDictionary() {
        const std::unique_ptr<Analyser> analyser = Analyser::load(QStringLiteral("/usr/share/hunspell"));
        if (!analyser)
            QSKIP("hunspell-hu or libhunspell is not installed");
        for (const VerbTables::Row& row : VerbTables::rows())
            QVERIFY2(analyser->isWord(row.solution.toString()), qPrintable(row.solution.toString()));
        QVERIFY(!analyser->isWord(s(u"eszhetsz")));
        const QList<Morphology::Analysis> read = analyser->analyses(s(u"olvashatod"));
        QVERIFY(!read.isEmpty());
        QCOMPARE(read.first().stem, s(u"olvas"));
        QVERIFY(read.first().modal && read.first().definite);
    }
};

QTEST_GUILESS_MAIN(TestExplainMorphology)
#include "test_explain_morphology.moc"
