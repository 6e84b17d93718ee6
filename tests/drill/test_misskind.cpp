// The kinds of miss as the record keeps them and as the progress window shows them: every
// kind a diagnosis can give has a name of its own and a label, a name read back gives its
// kind's label, and a name the program does not know (a newer record's) is shown as it is.

#include <drill/misskind.h>

#include <QSet>
#include <QTest>

using Drill::Explain::Kind;

// Checks the two texts that belong to a kind of miss: the name and the label. One test walks the
// numeric values up to Kind::Count and checks that names and labels are present and distinct. A
// table then fixes the exact wording kind by kind, and a second table looks labels up from stored
// names, one of which matches no kind. missLabel is called both with a Kind and with a name, and
// for a known kind the two calls must agree.
class TestMissKind : public QObject {
    Q_OBJECT

private slots:
    // Walks the values upwards from 1, which works only while the kinds are numbered without gaps.
    // If the kind with value 5 had no name, the loop would stop with kinds at 4, and the
    // comparison with Kind::Count would fail.
    void everyKindHasANameAndALabel() {
        QSet<QString> names;
        QSet<QString> labels;
        int kinds = 0;
        // An empty name is the loop's only normal end, so missName has to accept the value just
        // after the last kind, that of Kind::Count, and return an empty string for it.
        for (int value = 1; !Drill::missName(Kind(value)).isEmpty(); ++value) {
            const QString name = Drill::missName(Kind(value));
            const QString label = Drill::missLabel(Kind(value));
            // A failed check leaves the test at once, so the message carries the name to tell
            // which kind has no label.
            QVERIFY2(!label.isEmpty(), qPrintable(name));
            QCOMPARE(Drill::missLabel(name), label);
            names.insert(name);
            labels.insert(label);
            ++kinds;
        }
        // Every kind a diagnosis gives has its own name and label.
        QCOMPARE(kinds, int(Kind::Count) - 1);
        // A set keeps one copy of equal strings. Two kinds sharing a name would leave, for
        // example, 9 names for 10 kinds; the label check below works the same way.
        QCOMPARE(names.size(), kinds);
        QCOMPARE(labels.size(), kinds);
        // The loop starts at 1 and ends at the first empty name, so None, which has neither name
        // nor label, is checked apart from it.
        QCOMPARE(Drill::missName(Kind::None), QString());
        QCOMPARE(Drill::missLabel(Kind::None), QString());
    }

    // Each kind's row as the record and the progress window have always had it: a name
    // changed or two rows swapped would file a learner's history under another kind.
    void rowOfEachKind_data() {
        // The type given here must be the one QFETCH asks for in rowOfEachKind, and the values of
        // a row must follow the order of the columns.
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        // The rows are written out by hand, so a new kind needs its own row here: the walk above
        // notices a missing or repeated text, but not a wrong one. In each row the name is spelled
        // like the enumerator, while the label is free wording.
        QTest::newRow("Accents") << Kind::Accents << "Accents"
                                 << "Accents";
        QTest::newRow("Capitals") << Kind::Capitals << "Capitals"
                                  << "Capital letters";
        QTest::newRow("AlsoCorrect") << Kind::AlsoCorrect << "AlsoCorrect"
                                     << "Another correct form";
        QTest::newRow("Sign") << Kind::Sign << "Sign"
                              << "Granted or refused";
        QTest::newRow("PreverbOrder") << Kind::PreverbOrder << "PreverbOrder"
                                      << "Place of the preverb";
        QTest::newRow("ExtraWords") << Kind::ExtraWords << "ExtraWords"
                                    << "Extra words";
        QTest::newRow("IkKept") << Kind::IkKept << "IkKept"
                                << "-ik kept before -hat/-het";
        QTest::newRow("EndingBeforeSuffix") << Kind::EndingBeforeSuffix << "EndingBeforeSuffix"
                                            << "Person ending before -hat/-het";
        // An example of this kind is eszik, whose stem becomes ehet- and gives ehetsz.
        QTest::newRow("StemChange") << Kind::StemChange << "StemChange"
                                    << "Stem change before -hat/-het";
        QTest::newRow("WithoutSuffix") << Kind::WithoutSuffix << "WithoutSuffix"
                                       << "Without -hat/-het";
        QTest::newRow("Harmony") << Kind::Harmony << "Harmony"
                                 << "-hat or -het";
        QTest::newRow("EndingShape") << Kind::EndingShape << "EndingShape"
                                     << "The te ending -sz";
        QTest::newRow("DefiniteForm") << Kind::DefiniteForm << "DefiniteForm"
                                      << "Definite form";
        QTest::newRow("Person") << Kind::Person << "Person"
                                << "Another person";
        QTest::newRow("DativeAgreement") << Kind::DativeAgreement << "DativeAgreement"
                                         << "Dative and possessive";
        QTest::newRow("OneLetter") << Kind::OneLetter << "OneLetter"
                                   << "One letter or sign";
        QTest::newRow("NotAWord") << Kind::NotAWord << "NotAWord"
                                  << "Not a Hungarian word";
        QTest::newRow("CaseEnding") << Kind::CaseEnding << "CaseEnding"
                                    << "Case ending";
        QTest::newRow("Infinitive") << Kind::Infinitive << "Infinitive"
                                    << "Infinitive";
        QTest::newRow("PossessiveEnding") << Kind::PossessiveEnding << "PossessiveEnding"
                                          << "Possessive ending";
        QTest::newRow("MissingPreverb") << Kind::MissingPreverb << "MissingPreverb"
                                        << "Missing preverb";
        QTest::newRow("PronounForDative") << Kind::PronounForDative << "PronounForDative"
                                          << "Pronoun for the dative";
        QTest::newRow("OtherPreverb") << Kind::OtherPreverb << "OtherPreverb"
                                      << "Another preverb";
        QTest::newRow("Tense") << Kind::Tense << "Tense"
                               << "Another tense or mood";
        QTest::newRow("SuffixTwice") << Kind::SuffixTwice << "SuffixTwice"
                                     << "-hat/-het twice";
        QTest::newRow("ExtraSuffix") << Kind::ExtraSuffix << "ExtraSuffix"
                                     << "-hat/-het where none belongs";
        QTest::newRow("IrregularForm") << Kind::IrregularForm << "IrregularForm"
                                       << "Irregular form";
        QTest::newRow("WholeSentence") << Kind::WholeSentence << "WholeSentence"
                                       << "A whole answer";
        // Hungarian uses nincs for "is not" or "there is not" in place of nem van, so the label
        // puts the right form first.
        QTest::newRow("Negation") << Kind::Negation << "Negation"
                                  << "nincs, not nem van";
        QTest::newRow("Article") << Kind::Article << "Article"
                                 << "The article";
        QTest::newRow("Conjunction") << Kind::Conjunction << "Conjunction"
                                     << "Conjunction";
        QTest::newRow("StemVowel") << Kind::StemVowel << "StemVowel"
                                   << "Stem vowel before an ending";
        // In Hungarian ly and j stand for the same sound, so the choice between them is a matter
        // of spelling.
        QTest::newRow("Spelling") << Kind::Spelling << "Spelling"
                                  << "Double letters, ly and j";
        QTest::newRow("BaseForm") << Kind::BaseForm << "BaseForm"
                                  << "The word as given";
    }

    void rowOfEachKind() {
        QFETCH(Kind, kind);
        QFETCH(QString, name);
        QFETCH(QString, label);
        QCOMPARE(Drill::missName(kind), name);
        QCOMPARE(Drill::missLabel(kind), label);
        // Looks the label up again by name, the path a kind read from the record takes, so both
        // overloads are held to the same wording.
        QCOMPARE(Drill::missLabel(name), label);
    }

    void labelsOfStoredNames_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // The label differs from the name here, so the row passes only if the name was matched to
        // its kind and not handed back unchanged.
        QTest::newRow("a kind") << "StemChange"
                                << "Stem change before -hat/-het";
        QTest::newRow("the first kind") << "Accents"
                                        << "Accents";
        QTest::newRow("the last kind") << "PronounForDative"
                                       << "Pronoun for the dative";
        // WordOrder has no row in the table of kinds above, so the lookup finds no label and must
        // return the stored text itself. If a kind of that name is ever added, this row needs
        // another unknown name.
        QTest::newRow("a newer record's kind") << "WordOrder"
                                               << "WordOrder";
        QTest::newRow("nothing") << ""
                                 << "";
    }

    void labelsOfStoredNames() {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QCOMPARE(Drill::missLabel(stored), shown);
    }
};

// These tests need no window, so the macro creates a main with a QCoreApplication. The moc file is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestMissKind)
#include "test_misskind.moc"
