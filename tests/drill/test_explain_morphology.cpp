// The word analysis behind the rules: read from the dictionary where it is installed, and
// hidden (an empty dictionary directory) to show that the rules explain what they can
// without it and say nothing false; a program that quits while the dictionary is loading
// waits for the load to end (this program run again, with a slow load).

#include <drill/explain.h>
#include <drill/verbtables.h>
#include <morphology/analyser.h>

#include <QProcess>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstdio>

using Drill::Exercise;
using namespace Drill::Explain;
using Morphology::Analyser;

namespace {

QString s(const char16_t* text) {
    return QString::fromUtf16(text);
}

// The argument that runs this program as a program quitting during the load.
const char QuitDuringTheLoad[] = "--quit-during-the-load";
// What the slow load writes on standard output once it has loaded.
const char LoadEnded[] = "the load has ended";

QSemaphore loadStarted;

// Requests the analyser with a load that takes a while (a pause, then the dictionary
// itself, so that the thread writes an analyser as the real load does), and returns from
// main as soon as the load has begun: the application object goes and the program ends
// while the thread is still loading.
int quitDuringTheLoad(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    Analyser::replaceLoad([](QString* reason) {
        loadStarted.release();
        QThread::msleep(300);
        std::unique_ptr<Analyser> loaded = Analyser::load(Analyser::dictionaryDirectory(), reason);
        std::printf("%s\n", LoadEnded);
        std::fflush(stdout);
        return loaded;
    });
    Analyser::request();
    loadStarted.acquire();
    return 0;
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
        QCOMPARE(noun.possessive, s(u"SG_3"));
        QCOMPARE(noun.grammaticalCase, s(u"NOM"));
        QCOMPARE(noun.partOfSpeech, s(u"noun"));
        // The last case named, after the derivation: orv + -s + -hoz.
        const Morphology::Analysis derived =
            Morphology::readAnalysis(s(u" st:orv po:noun ts:NOM ds:s_ATTRIBUTE_adj ts:NOM is:ALL"));
        QCOMPARE(derived.grammaticalCase, s(u"ALL"));
        QCOMPARE(derived.derivations, QStringList{s(u"s_ATTRIBUTE_adj")});
        QVERIFY(derived.possessive.isEmpty());
        // The infinitive, plain and with a person; neither has a person of its own.
        for (const char16_t* line : {u" st:olvas po:vrb ts:PRES_INDIC_INDEF_SG_3 is:ni_INFINITIVE_inf",
                                     u" st:van po:vrb is:INF_SG_3"}) {
            const Morphology::Analysis infinitive = Morphology::readAnalysis(s(line));
            QVERIFY(infinitive.verb && infinitive.infinitive);
            QCOMPARE(infinitive.person, 0);
            QVERIFY(infinitive.grammaticalCase.isEmpty());
        }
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

    // Quitting while the dictionary loads: the program waits for the load to end and ends
    // cleanly, with nothing of the sanitizers on standard error in their build.
    void quitDuringTheLoad() {
        QProcess program;
        // The installed dictionary, not the hidden one of the case above.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("MONDO_HUNSPELL_DIR"));
        program.setProcessEnvironment(environment);
        program.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(QuitDuringTheLoad)});
        QVERIFY(program.waitForFinished(60000));
        const QByteArray errors = program.readAllStandardError();
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == 0, errors.constData());
        QCOMPARE(program.readAllStandardOutput().trimmed(), QByteArray(LoadEnded));
        QVERIFY2(!errors.contains("Sanitizer") && !errors.contains("runtime error"), errors.constData());
    }
};

int main(int argc, char* argv[]) {
    if (argc > 1 && qstrcmp(argv[1], QuitDuringTheLoad) == 0)
        return quitDuringTheLoad(argc, argv);
    QCoreApplication application(argc, argv);
    TestExplainMorphology test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_explain_morphology.moc"
