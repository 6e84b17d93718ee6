#pragma once

// The cloze text read for each person with every gap right: what the learner sees when
// the exercise is complete, written out here as a reader would, not built from the tables.

#include <QString>
#include <QTest>

namespace TestSupport {

// Rows "Mari", "én", "te" of the columns `person` (0, 1, 2) and `expected`.
inline void addCompletedTextRows() {
    QTest::addColumn<int>("person");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Mari")
        << 0
        << QString("Mari ma nincs jól. Fáj a feje és a gyomra. Étvágya sincs, nem tud enni. Láza is "
                   "van. Délután orvoshoz megy. Az orvos kettőtől hatig rendel. Most itthon pihen a "
                   "szobában. Nem tud olvasni sem, mert a szeme is fáj. Csak fekszik az ágyban, és "
                   "rádiót hallgat. Nincs jó kedve. Nem szeret beteg lenni.");
    QTest::newRow("én")
        << 1
        << QString("(Én) Ma nem vagyok jól. Fáj a fejem és a gyomrom. Étvágyam sincs, nem tudok enni. "
                   "Lázam is van. Délután orvoshoz megyek. Az orvos kettőtől hatig rendel. Most itthon "
                   "pihenek a szobában. Nem tudok olvasni sem, mert a szemem is fáj. Csak fekszem az "
                   "ágyban, és rádiót hallgatok. Nincs jó kedvem. Nem szeretek beteg lenni.");
    QTest::newRow("te")
        << 2
        << QString("(Te) Ma nem vagy jól. Fáj a fejed és a gyomrod. Étvágyad sincs, nem tudsz enni. "
                   "Lázad is van. Délután orvoshoz mész. Az orvos kettőtől hatig rendel. Most itthon "
                   "pihensz a szobában. Nem tudsz olvasni sem, mert a szemed is fáj. Csak fekszel az "
                   "ágyban, és rádiót hallgatsz. Nincs jó kedved. Nem szeretsz beteg lenni.");
}

} // namespace TestSupport
