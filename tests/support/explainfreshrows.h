#pragma once

// A set of learners' misses written apart from the rules, by somebody who had seen
// neither them nor the kinds they name: each row an item of the content tables, the
// answer, and, as its comment, the line a teacher would say ("-" where a teacher would
// say nothing particular). The rules are never fitted to these rows; they show how the
// rules hold on misses nobody listed (tests/drill/explain_lines prints the line each row
// gets, with the word analysis and without it).

#include <support/explaincorpusrows.h>

namespace TestSupport::Rows {

struct FreshRow {
    Exercise exercise;
    int item;
    Context context;
    const char16_t* answer;
};

// clang-format off
inline const FreshRow FreshSet[] = {
    {One, 0, None, u"sétálhetok"}, // sétál takes back-vowel -hat (its last vowel is á): sétálhatok.
    {One, 0, None, u"sétálhatom"}, // -hatom is the definite form, used with a definite object; sétál has none: sétálhatok.
    {One, 1, None, u"találkozikhatunk"}, // Drop the -ik before adding -hat: találkozhatunk.
    {One, 2, None, u"főzhetöl"}, // After -het the te ending is -sz (the -öl of főzöl belongs to the z-stem): főzhetsz.
    {One, 2, None, u"főzhatsz"}, // főz has the front vowel ő, so it takes -het: főzhetsz.
    {One, 3, None, u"eszhetsz"}, // eszik has the stem e- before -het: ehetsz.
    {One, 4, None, u"vanhatnak"}, // van has no -hat form of its own; use the stem le-: lehetnek.
    {One, 4, None, u"lehetnak"}, // lehet is front-vowel, so the ending is -nek: lehetnek.
    {One, 5, None, u"segíthat"}, // segít has front vowels (e, í), so it takes -het: segíthet.
    {One, 5, None, u"segithet"}, // Mind the long í: segíthet.
    {One, 6, None, u"telefonálhatol"}, // After -hat the te ending is -sz: telefonálhatsz.
    {One, 7, None, u"beszélgethetek"}, // beszélgethetek means 'I can talk'; for ti the t is doubled: beszélgethettek.
    {One, 8, None, u"utazhatnak"}, // utazhatnak means 'they can travel'; utazunk is 'we': utazhatunk.
    {One, 9, None, u"elmegyhetsz"}, // megy has the stem me- before -het: elmehetsz.
    {One, 9, None, u"el mehetsz"}, // Write the preverb together with the verb: elmehetsz.
    {One, 10, None, u"leszek"}, // leszek is future ('I will be'); 'I can be' is lehetek.
    {One, 11, None, u"beszálhattok"}, // száll is spelt with double l: beszállhattok.
    {One, 12, None, u"mutathatjuk"}, // mutathatjuk is the definite form ('we can show it'); mutatunk is indefinite: mutathatunk.
    {One, 13, None, u"jönhet"}, // jön drops its n before -het: jöhet.
    {One, 14, None, u"bérlhetünk"}, // -het goes on the full stem bérel: bérelhetünk.
    {One, 15, None, u"bejöhettök"}, // After -het the ending is -tek, even though jön has ö: bejöhettek.
    {One, 15, None, u"jöhettek be"}, // With nothing stressed in front, the preverb stays attached: bejöhettek.
    {One, 16, None, u"veszhetek"}, // vesz ('take, buy') has the stem ve- before -het: vehetek.
    {One, 18, None, u"sakkozhatok"}, // sakkozhatok means 'I can play chess'; for ti (sakkoztok): sakkozhattok.
    {One, 22, None, u"kérhetnék"}, // kérhetnék is conditional ('I could ask'); the plain form is kérhetek.
    {One, 23, None, u"vetkőzhetsz le"}, // With nothing stressed in front, the preverb stays attached: levetkőzhetsz.
    {One, 25, None, u"várhat"}, // várhat is 'he/she can wait'; várnak is 'they': várhatnak.
    {One, 26, None, u"fizehetek"}, // Keep the t of fizet: fizethetek.
    {One, 27, None, u"ihetsz"}, // iszik is an exception and takes back-vowel -hat: ihatsz.
    {One, 29, None, u"parancsolhatsz"}, // parancsol here is 3rd person (he/she, or polite Ön): parancsolhat.
    {One, 30, None, u"ihattak"}, // ihattak is past ('they could drink'); for ti in the present: ihattok.
    {One, 32, None, u"alszhatsz"}, // alszik has no alsz- form before -hat; use alhatsz.
    {One, 33, None, u"fekszhetünk"}, // fekszik has no feksz- form before -het; use fekhetünk.
    {One, 34, None, u"csinálnakhat"}, // -hat comes before the personal ending: csinálhatnak.
    {One, 37, None, u"mosthattok"}, // The verb is mos ('wash'); -tok is the personal ending: moshattok.
    {One, 42, None, u"ebédhet"}, // ebéd is the noun; the verb is ebédel: ebédelhet.
    {One, 44, None, u"jövhetünk"}, // jön has the stem jö- before -het, not jöv-: jöhetünk.
    {One, 45, None, u"reggelizhetem"}, // -hetem is the definite form; with no object a -het verb takes -ek: reggelizhetek.
    {One, 55, None, u"küldehetsz"}, // No linking vowel: add -het straight to küld: küldhetsz.
    {One, 57, None, u"vihatnak"}, // visz takes front-vowel -het (unlike iszik → ihat): vihetnek.
    {One, 58, None, u"köthetök"}, // After -het the ending is -ek, not -ök: köthetek.
    {One, 60, None, u"csengetthettek"}, // csenget has one t before the suffix: csengethettek.
    {One, 69, None, u"nyithetsz"}, // nyit takes back-vowel endings (nyitok), so -hat: nyithatsz.
    {One, 72, None, u"tartahatnak"}, // No linking vowel: tart + hat: tarthatnak.
    {One, 71, None, u"szeretehtünk"}, // -
    {Two, 0, Allowed, u"Elmehetek."}, // Answer for te, not for yourself: Elmehetsz.
    {Two, 0, Allowed, u"Elmehet."}, // Elmehet is for Ön; to te say Elmehetsz.
    {Two, 0, Forbidden, u"Nem elmehetsz."}, // After nem the preverb moves behind the verb: Nem mehetsz el.
    {Two, 0, Forbidden, u"Nem mehetsz."}, // Keep the preverb el: Nem mehetsz el.
    {Two, 1, Allowed, u"Telefonálhatsz."}, // Ön takes the 3rd person form: Telefonálhat.
    {Two, 1, Forbidden, u"Nem telefonálhatok."}, // That means 'I can't phone'; to Ön: Nem telefonálhat.
    {Two, 1, Allowed, u"Telefonálhat"}, // End the sentence with a full stop: Telefonálhat.
    {Two, 2, Allowed, u"Ihetsz."}, // iszik takes back-vowel -hat: Ihatsz.
    {Two, 2, Forbidden, u"Ne ihatsz."}, // Negate a statement with nem (ne is for commands and wishes): Nem ihatsz.
    {Two, 2, Forbidden, u"Nem iszol."}, // Nem iszol means 'you don't drink'; to refuse permission use -hat: Nem ihatsz.
    {Two, 3, Allowed, u"Veszhetsz."}, // vesz has the stem ve- before -het: Vehetsz.
    {Two, 3, Allowed, u"vehetsz."}, // Start the sentence with a capital letter: Vehetsz.
    {Two, 4, Allowed, u"Kimehetnek."}, // Kimehetnek is for Önök (or 'they'); to ti: Kimehettek.
    {Two, 4, Forbidden, u"Nem kimehettek."}, // After nem the preverb moves behind the verb: Nem mehettek ki.
    {Two, 4, Forbidden, u"Nem mehettek el."}, // The preverb here is ki (out into the garden): Nem mehettek ki.
    {Two, 5, Allowed, u"Pihenhettek."}, // Pihenhettek is for ti; to Önök use the 3rd person plural: Pihenhetnek.
    {Two, 5, Forbidden, u"Nem pihenhet."}, // Pihenhet is for one person (Ön); Önök needs Nem pihenhetnek.
    {Two, 6, Allowed, u"Kaphatok."}, // Kaphatok means 'I can get'; to ti: Kaphattok.
    {Two, 6, Forbidden, u"Nem kaphatunk."}, // Kaphatunk means 'we can get'; to ti: Nem kaphattok.
    {Two, 7, Forbidden, u"Nem bemehetnek."}, // After nem the preverb moves behind the verb: Nem mehetnek be.
    {Two, 8, Allowed, u"Vissza mehetsz."}, // Write the preverb together with the verb: Visszamehetsz.
    {Two, 8, Forbidden, u"Nem visszamehetsz."}, // After nem the preverb moves behind the verb: Nem mehetsz vissza.
    {Two, 9, Forbidden, u"Nem mehetsz le."}, // Ön takes the 3rd person form: Nem mehet le.
    {Two, 10, Allowed, u"Igen."}, // Answer with the verb, not just 'yes': Ehettek.
    {Two, 10, Allowed, u"Eszhettek."}, // eszik has the stem e- before -het: Ehettek.
    {Two, 11, Allowed, u"Ihattk."}, // -
    {Two, 12, Forbidden, u"Nem felöltözhet."}, // After nem the preverb moves behind the verb: Nem öltözhet fel.
    {Two, 12, Allowed, u"Felöltözik."}, // Felöltözik states a fact; to give permission use -het: Felöltözhet.
    {Two, 13, Allowed, u"Elmennek."}, // Elmennek states a fact; to give permission use -het: Elmehetnek.
    {Two, 14, Forbidden, u"Nem kelhetsz fel."}, // Ön takes the 3rd person form: Nem kelhet fel.
    {Two, 15, Forbidden, u"Nem ülhetsz le."}, // Getting into a taxi is be-, not le- ('sit down'): Nem ülhetsz be.
    {Two, 18, Forbidden, u"Nem mehet be."}, // The question is about going out (ki-): Nem mehet ki.
    {Two, 19, Allowed, u"Bérlhetnek."}, // -het goes on the full stem bérel: Bérelhetnek.
    {Two, 20, Allowed, u"Irhatsz."}, // A capital Í keeps its accent: Írhatsz.
    {Two, 20, Allowed, u"Írhetsz."}, // ír takes back-vowel -hat: Írhatsz.
    {Three, 0, None, u"pénz"}, // With Nekem nincs the thing owned takes the possessive ending: pénzem.
    {Three, 0, None, u"pénzt"}, // With nincs the thing owned is not an object, so no -t: pénzem.
    {Three, 1, None, u"lakásad"}, // lakás takes the linking vowel o: lakásod.
    {Three, 1, None, u"lakást"}, // With van the thing owned is not an object, so no -t: lakásod.
    {Three, 2, None, u"autód"}, // Ön takes the 3rd person ending: autója.
    {Three, 2, None, u"autóa"}, // After a vowel the 3rd person ending is -ja: autója.
    {Three, 3, None, u"hajai"}, // Hair is singular in Hungarian: haja.
    {Three, 4, None, u"szótárja"}, // szótár takes plain -a: szótára.
    {Three, 5, None, u"erkélyod"}, // erkély is a front-vowel word: erkélyed.
    {Three, 5, None, u"erkélyd"}, // erkély needs the linking vowel e: erkélyed.
    {Three, 6, None, u"buszjegyje"}, // After gy the ending is plain -e: buszjegye.
    {Three, 7, None, u"Nekem"}, // könyved means 'your book', so the owner is Neked.
    {Three, 7, None, u"neked"}, // It starts the sentence, so capitalise it: Neked.
    {Three, 7, None, u"Te"}, // 'Have' is expressed with the dative: Neked.
    {Three, 9, None, u"Nektek"}, // Nektek is plural; kamrád is singular 'your', so Neked.
    {Three, 10, None, u"Neked"}, // órája is 3rd person (Neked would need órád): Neki, or Önnek.
    {Three, 10, None, u"Nekik"}, // With Nekik it would be órájuk; órája goes with Neki (or Önnek).
    {Three, 10, None, u"Ő"}, // 'Have' is expressed with the dative: Neki.
    {Three, 11, None, u"Tenek"}, // The dative of te is irregular: Neked.
    {Three, 12, None, u"Énnek"}, // The dative of én is irregular: Nekem.
    {Three, 12, None, u"Nekem van"}, // van is already in the sentence; the gap needs only Nekem.
    {Three, 13, None, u"Önnek"}, // magyarórád is the te form, so the owner is Neked.
    {Three, 15, None, u"Nekem is"}, // is already follows the gap; write only Nekem.
    {Three, 16, None, u"Önek"}, // Önnek is spelt with double n.
    {Three, 16, None, u"önnek"}, // It starts the sentence, so capitalise it: Önnek (or Neki).
    {Three, 17, None, u"telefona"}, // telefon takes -ja: telefonja.
    {Three, 19, None, u"időem"}, // After a vowel just add -m: időm.
    {Three, 20, None, u"szemei"}, // Hungarian uses the singular for a pair of eyes: kék szeme van.
    {Three, 21, None, u"gyerekek"}, // After hány the noun stays singular, with the possessive ending: gyereke.
    {Three, 22, None, u"pénzem"}, // Kinek ('who') asks about a 3rd person: pénze.
    {Three, 25, None, u"villamos jegyem"}, // villamosjegy is one word: villamosjegyem.
    {Three, 26, None, u"laza"}, // laza means 'loose'; you need long á: láza.
    {Three, 27, None, u"pályaudvarai"}, // After két the noun stays singular: pályaudvara.
    {Three, 28, None, u"családa"}, // család takes -ja: családja.
    {Three, 24, None, u"Nekme"}, // -
    {Five, 0, Mari, u"nem van"}, // Hungarian has no 'nem van': the negative of van is nincs.
    {Five, 0, En, u"nincs"}, // nincs is only 3rd person; for én: nem vagyok.
    {Five, 1, Mari, u"jó"}, // 'Well' here is the adverb: jól.
    {Five, 1, En, u"jol"}, // Mind the long ó: jól.
    {Five, 2, Mari, u"a fej"}, // It is her head that aches, so add the possessive ending: a feje.
    {Five, 2, En, u"fejem"}, // Hungarian uses the article here: a fejem.
    {Five, 2, Te, u"a fejad"}, // fej is a front-vowel word: a fejed.
    {Five, 3, Mari, u"a gyomora"}, // gyomor loses its second o before the ending: a gyomra.
    {Five, 4, Mari, u"étvágya"}, // It starts a sentence, so capitalise it: Étvágya.
    {Five, 4, En, u"Étvágyem"}, // étvágy has the back vowel á, so the ending is -am: Étvágyam.
    {Five, 5, En, u"nem tudok enni"}, // The next gap already holds enni; this gap needs only nem tudok.
    {Five, 5, Te, u"nem tudod"}, // Before an infinitive with no definite object use the indefinite form: nem tudsz.
    {Five, 6, Mari, u"eszni"}, // The infinitive of eszik is irregular: enni.
    {Five, 7, Te, u"lázad"}, // It starts a sentence, so capitalise it: Lázad.
    {Five, 8, Mari, u"orvosba"}, // Going to a person takes -hoz: orvoshoz.
    {Five, 8, Te, u"orvosnál"}, // -nál means 'at the doctor's'; with megy (going to) use -hoz: orvoshoz.
    {Five, 9, Te, u"megysz"}, // The te form of megy is irregular: mész.
    {Five, 9, En, u"mehetek"}, // No -het here; the text simply says 'I go': megyek.
    {Five, 10, Mari, u"kettőig"}, // -ig means 'until'; 'from two' is kettőtől.
    {Five, 11, Mari, u"hatra"}, // 'Until six' is hatig.
    {Five, 12, Mari, u"pihenhet"}, // No -het here; the text simply says she is resting: pihen.
    {Five, 13, Mari, u"a szobába"}, // -ba means 'into'; 'in the room' is a szobában.
    {Five, 14, En, u"nem tudok"}, // It starts a sentence, so capitalise it: Nem tudok.
    {Five, 15, En, u"olvasnom"}, // After tud use the plain infinitive: olvasni.
    {Five, 16, Mari, u"miért"}, // miért means 'why?'; 'because' is mert.
    {Five, 16, Te, u"because"}, // Use the Hungarian word: mert.
    {Five, 17, Mari, u"a szemei"}, // Hungarian uses the singular for a pair of eyes: a szeme.
    {Five, 18, Te, u"fekszesz"}, // After sz the te ending is -l: fekszel.
    {Five, 19, Mari, u"rádió"}, // It is the object of hallgat, so it needs -t: rádiót.
    {Five, 19, Te, u"a rádiót"}, // With the article the verb would have to be definite (hallgatod); write only rádiót.
    {Five, 20, En, u"hallgatom"}, // rádiót has no article, so use the indefinite form: hallgatok.
    {Five, 21, Mari, u"kedvje"}, // kedv takes plain -e: kedve.
    {Five, 22, En, u"Nem szeretem"}, // Before an infinitive with no definite object use the indefinite form: Nem szeretek.
    {Five, 23, Te, u"vanni"}, // The infinitive of van is irregular: lenni.
    {Five, 21, Te, u"kedevd"}, // -
};
// clang-format on

// Every row of the fresh set is a miss, and a line that names a correction names one
// that, applied to the answer, gives a right answer; a line and its kind come together.
inline void checkFreshSet() {
    for (const FreshRow& row : FreshSet) {
        const QString answer = QString::fromUtf16(row.answer);
        const QString name = QStringLiteral("%1/%2: %3").arg(int(row.exercise)).arg(row.item).arg(answer);
        const QStringList right = rightAnswers(row.exercise, row.item, row.context);
        QVERIFY2(!right.contains(answer), qPrintable(name));
        const Drill::Explain::Diagnosis diagnosis = Drill::Explain::diagnose(
            row.exercise, row.item, row.context, keyOf(row.exercise, row.item, row.context), answer);
        QVERIFY2(diagnosis.line.isEmpty() == (diagnosis.kind == Kind::None), qPrintable(name));
        if (diagnosis.fix)
            checkFix(diagnosis, right, answer, name);
        if (QTest::currentTestFailed())
            return;
    }
}

} // namespace TestSupport::Rows
