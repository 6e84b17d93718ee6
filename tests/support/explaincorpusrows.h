/*
 * Lists wrong answers as plain data, in the row format that checkCorpus of explaincorpus.h takes
 * as a span. For a row, checkCorpus looks up the key by exercise, item and context, calls diagnose
 * with the key and the answer, and compares the line and the kind it gets with those written here.
 * The line is compared as a whole string, so a change in the wording of a rule has to be made in
 * its rows too. An empty line goes with Kind::None and a silent judgement, and a text with another
 * kind; a row judged False fails, and so does an answer that is right for its item. Checking stops
 * at the first row that fails. The short constants for exercise and context keep a row on one
 * line.
 */
#pragma once

// The corpus the rules of a miss are judged on, without the word analysis and with it.

#include <support/explaincorpus.h>

namespace TestSupport::Rows {

// The item is an index into VerbTables::rows(), and the key is the solution found there, a single
// word without a full stop. Item 3 has the key ehetsz, so "eszhetsz" is a miss about the changed
// stem and "ehets" one about a letter. These rows are not all in one block: those for a dropped
// preverb follow exercise 3, and more stand near the end of the array, so look through the whole
// corpus before adding an answer for an item.
constexpr Exercise One = Exercise::ModalForms;
// The item is an index into Signs::questionRows, but it does not settle the key: the context picks
// one of the two. Item 9 expects "Lemehet." or, under Forbidden, "Nem mehet le." An answer here is
// a whole sentence, with its capital and full stop. The expected line may still name the verb
// alone in lower case: for "Nem mehetek el." it ends in "mehetsz.", because there just the verb is
// wrong.
constexpr Exercise Two = Exercise::Signs;
// The item is an index into Signs::sentenceRows. Depending on the item the key is an owned noun
// (item 0, pénzem) or a dative at the start of the sentence (item 7, Neked), so the rules work in
// both directions: from the owner to the ending and from the ending to the owner. For items 10 and
// 16 rightAnswers returns Önnek beside Neki. A row with either word as its answer there would fail
// the check that an answer must be a miss.
constexpr Exercise Three = Exercise::Gaps;
// The item is an index into Cloze::Gaps, and the person picks the form that is the key. The same
// answer can therefore be right in one context and a miss in another: for item 9 "megy" is the key
// for Mari, while with En it is a miss that gets the Person line, the key being megyek. When
// adding a row, check the answer against the form for its own person.
constexpr Exercise Five = Exercise::Cloze;
// What the rows give besides the item: nothing (exercises 1 and 3), the sign (exercise
// 2), the person (exercise 5).
inline const Context None;
// keyOf takes the allowed key for this context, just as for NotShown, but the line may differ
// because there is a sign to point to. A refusal under Allowed gets "The sign allows it: grant it,
// without "Nem"." (item 1), while under NotShown it gets "Here you grant the permission, without
// "Nem": Elmehetsz." (item 0). The two are not interchangeable in a row, even though they share
// the key.
inline const Context Allowed = Sign::Allowed;
// The one sign for which keyOf returns the forbidden key. It turns the judgement round:
// "Elmehetsz." is the right answer to item 0 under the other two signs and a miss here, with the
// line that the sign forbids it. It also brings in the word order of a refusal, where the preverb
// follows the verb: "Nem elmehetsz." is corrected to "Nem mehetsz el.", and "Nem mehetsz." to the
// same with the preverb named as left out.
inline const Context Forbidden = Sign::Forbidden;
// Stands for a question without a sign to read. It still holds a Sign value, but keyOf compares
// with Forbidden alone, so the key is the allowed one and a grant is expected. A refusal is then a
// miss, such as "Nem mehetsz el." for item 0, and its line must not speak of a sign. "Nem tudom."
// for the same item stays silent: it begins with "Nem" but is no refusal of what was asked.
inline const Context NotShown = Sign::NotShown;
// keyOf uses the person as an index into the texts ordered third, first, second, so Mari has to be
// 0, which is also the index it falls back to when the context holds no person. In this corpus the
// gaps whose answer is the same for all three persons, such as item 8 orvoshoz or item 16 mert,
// are listed with Mari. Where the form does vary, the line says that the text is about Mari: "a
// fejem" for item 2 is led back to "a feje".
inline const Context Mari = Person::Mari;
// Index 1 in keyOf, the first-person form; the lines say that the text is told by én. The context
// also decides whether a rule applies, not just which key is used: "nem van" for item 0 gets the
// line about nincs with Mari, but none here, since this key is nem vagyok. Definite forms are
// tried with this person, where they differ by one letter: "nem tudom" against nem tudok,
// "hallgatom" against hallgatok.
inline const Context En = Person::En;
// Index 2 in keyOf, the second-person form; the lines say that the text is addressed to te. Item 9
// has the irregular key mész, so the regularly built "megysz" and "megyel" get the IrregularForm
// line, while "megyek", a real form of another person, gets the Person line. For item 18
// "fekszasz" is explained by its ending, but "feksz" gets no line and is judged SilentMissed,
// which records that a teacher would have had something to say.
inline const Context Te = Person::Te;

// The corpus: misses English-speaking beginners make, on every item of exercise 1 (the
// other suffix, the prompt copied, another person, a definite form, -ik kept, the ending
// before the suffix, the plain stem of a verb that changes it, the te ending -l, the
// accents left out, a letter dropped) and by hand on exercises 2, 3 and 5. Each row holds
// the line it gets (or silence), the kind, and how a teacher judges the line.
// clang-format off
inline const CorpusRow Corpus[] = {
    {One, 0, None, u"sétálhetok", u"sétál has back vowels (á), so -hat: sétálhatok.", Kind::Harmony, Helpful}, // harmony
    {One, 0, None, u"sétálok", u"Add -hat: sétál + hat + ok → sétálhatok.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 0, None, u"sétálhatsz", u"sétálhatsz is the form for te; the answer is for én: sétálhatok.", Kind::Person, Helpful}, // person te
    {One, 0, None, u"sétálhatom", u"sétál takes no object, so it has no definite forms: sétálhatok.", Kind::DefiniteForm, Helpful}, // definite
    {One, 0, None, u"sétálokhat", u"The person ending comes after -hat: sétál + hat + ok → sétálhatok.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 0, None, u"setalhatok", u"Check the accents: é, not e.", Kind::Accents, Helpful}, // accents dropped
    {One, 0, None, u"sétálhato", u"One letter is missing after 'sétálhato'.", Kind::OneLetter, Helpful}, // one letter
    {One, 1, None, u"találkozhetunk", u"találkozik has back vowels (a, á, o), so -hat: találkozhatunk.", Kind::Harmony, Helpful}, // harmony
    {One, 1, None, u"találkozunk", u"Add -hat: találkoz + hat + unk → találkozhatunk.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 1, None, u"találkozhatsz", u"találkozhatsz is the form for te; the answer is for mi: találkozhatunk.", Kind::Person, Helpful}, // person te
    {One, 1, None, u"találkozhatjuk", u"találkozik takes no object, so it has no definite forms: találkozhatunk.", Kind::DefiniteForm, Helpful}, // definite
    {One, 1, None, u"találkozikhatunk", u"Drop -ik before -hat: találkozik → találkozhatunk.", Kind::IkKept, Helpful}, // ik kept
    {One, 1, None, u"találkozunkhat", u"The person ending comes after -hat: találkoz + hat + unk → találkozhatunk.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 1, None, u"talalkozhatunk", u"Check the accents: á, not a.", Kind::Accents, Helpful}, // accents dropped
    {One, 1, None, u"találkozhatun", u"One letter is missing after 'találkozhatun'.", Kind::OneLetter, Helpful}, // one letter
    {One, 2, None, u"főzhatsz", u"főz has front vowels (ő), so -het: főzhetsz.", Kind::Harmony, Helpful}, // harmony
    {One, 2, None, u"főzöl", u"Add -het: főz + het + sz → főzhetsz.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 2, None, u"főzhetek", u"főzhetek is the form for én; the answer is for te: főzhetsz.", Kind::Person, Helpful}, // person én
    {One, 2, None, u"főzheted", u"-heted is the definite ending (for a definite object); the form here is the indefinite főzhetsz.", Kind::DefiniteForm, Helpful}, // definite
    {One, 2, None, u"főzhetel", u"After -het the indefinite te ending is -sz, not -el: főzhetsz.", Kind::EndingShape, Helpful}, // te -l
    {One, 2, None, u"főzölhet", u"The person ending comes after -het: főz + het + sz → főzhetsz.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 2, None, u"fozhetsz", u"Check the accents: ő, not o.", Kind::Accents, Helpful}, // accents dropped
    {One, 2, None, u"főzhets", u"One letter is missing after 'főzhets'.", Kind::OneLetter, Helpful}, // one letter
    {One, 3, None, u"ehatsz", u"eszik has front vowels (e), so -het: ehetsz.", Kind::Harmony, Helpful}, // harmony
    {One, 3, None, u"eszel", u"Add -het to the changed stem: eszik → ehet-: ehetsz.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 3, None, u"ehetek", u"ehetek is the form for én; the answer is for te: ehetsz.", Kind::Person, Helpful}, // person én
    {One, 3, None, u"eheted", u"-heted is the definite ending (for a definite object); the form here is the indefinite ehetsz.", Kind::DefiniteForm, Helpful}, // definite
    {One, 3, None, u"ehetel", u"After -het the indefinite te ending is -sz, not -el: ehetsz.", Kind::EndingShape, Helpful}, // te -l
    {One, 3, None, u"eszelhet", u"The person ending comes after -het: eszik → ehet-: ehetsz.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 3, None, u"eszhetsz", u"The stem changes: eszik → ehet-: ehetsz.", Kind::StemChange, Helpful}, // plain stem
    {One, 3, None, u"ehets", u"One letter is missing after 'ehets'.", Kind::OneLetter, Helpful}, // one letter
    {One, 4, None, u"lehatnek", u"van takes the suffix on the stem le-, which has front vowels (e), so -het: lehetnek.", Kind::Harmony, Helpful}, // harmony
    {One, 4, None, u"vannak", u"Add -het to the changed stem: van → lehet-: lehetnek.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 4, None, u"lehetsz", u"lehetsz is the form for te; the answer is for ők: lehetnek.", Kind::Person, Helpful}, // person te
    {One, 4, None, u"lehetik", u"van takes no object, so it has no definite forms: lehetnek.", Kind::DefiniteForm, Helpful}, // definite
    {One, 4, None, u"vannakhet", u"The person ending comes after -het: van → lehet-: lehetnek.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 4, None, u"vanhetnek", u"The stem changes: van → lehet-: lehetnek.", Kind::StemChange, Helpful}, // plain stem
    {One, 4, None, u"lehetne", u"lehetne is a conditional form; the form here is the present lehetnek.", Kind::Tense, Helpful}, // one letter
    {One, 5, None, u"segíthat", u"segít has front vowels (e), so -het: segíthet.", Kind::Harmony, Helpful}, // harmony
    {One, 5, None, u"segít", u"Add -het: segít + het → segíthet.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 5, None, u"segíthetsz", u"segíthetsz is the form for te; the answer is for ő: segíthet.", Kind::Person, Helpful}, // person te
    {One, 5, None, u"segítheti", u"-heti is the definite ending (for a definite object); the form here is the indefinite segíthet.", Kind::DefiniteForm, Helpful}, // definite
    {One, 5, None, u"segithet", u"Check the accents: í, not i.", Kind::Accents, Helpful}, // accents dropped
    {One, 5, None, u"segíthe", u"One letter is missing after 'segíthe'.", Kind::OneLetter, Helpful}, // one letter
    {One, 6, None, u"telefonálhetsz", u"telefonál has back vowels (o, á), so -hat: telefonálhatsz.", Kind::Harmony, Helpful}, // harmony
    {One, 6, None, u"telefonálsz", u"Add -hat: telefonál + hat + sz → telefonálhatsz.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 6, None, u"telefonálhatok", u"telefonálhatok is the form for én; the answer is for te: telefonálhatsz.", Kind::Person, Helpful}, // person én
    {One, 6, None, u"telefonálhatod", u"telefonál takes no object, so it has no definite forms: telefonálhatsz.", Kind::DefiniteForm, Helpful}, // definite
    {One, 6, None, u"telefonálhatol", u"After -hat the indefinite te ending is -sz, not -ol: telefonálhatsz.", Kind::EndingShape, Helpful}, // te -l
    {One, 6, None, u"telefonálszhat", u"The person ending comes after -hat: telefonál + hat + sz → telefonálhatsz.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 6, None, u"telefonalhatsz", u"Check the accents: á, not a.", Kind::Accents, Helpful}, // accents dropped
    {One, 6, None, u"telefonálhats", u"One letter is missing after 'telefonálhats'.", Kind::OneLetter, Helpful}, // one letter
    {One, 7, None, u"beszélgethattek", u"beszélget has front vowels (e, é), so -het: beszélgethettek.", Kind::Harmony, Helpful}, // harmony
    {One, 7, None, u"beszélgettek", u"Add -het: beszélget + het + tek → beszélgethettek.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 7, None, u"beszélgethetsz", u"beszélgethetsz is the form for te; the answer is for ti: beszélgethettek.", Kind::Person, Helpful}, // person te
    {One, 7, None, u"beszélgethetitek", u"beszélget takes no object, so it has no definite forms: beszélgethettek.", Kind::DefiniteForm, Helpful}, // definite
    {One, 7, None, u"beszélgettekhet", u"The person ending comes after -het: beszélget + het + tek → beszélgethettek.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 7, None, u"beszelgethettek", u"Check the accents: é, not e.", Kind::Accents, Helpful}, // accents dropped
    {One, 7, None, u"beszélgethette", u"One letter is missing after 'beszélgethette'.", Kind::OneLetter, Helpful}, // one letter
    {One, 8, None, u"utazhetunk", u"utazik has back vowels (u, a), so -hat: utazhatunk.", Kind::Harmony, Helpful}, // harmony
    {One, 8, None, u"utazunk", u"Add -hat: utaz + hat + unk → utazhatunk.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 8, None, u"utazhatsz", u"utazhatsz is the form for te; the answer is for mi: utazhatunk.", Kind::Person, Helpful}, // person te
    {One, 8, None, u"utazhatjuk", u"utazik takes no object, so it has no definite forms: utazhatunk.", Kind::DefiniteForm, Helpful}, // definite
    {One, 8, None, u"utazikhatunk", u"Drop -ik before -hat: utazik → utazhatunk.", Kind::IkKept, Helpful}, // ik kept
    {One, 8, None, u"utazunkhat", u"The person ending comes after -hat: utaz + hat + unk → utazhatunk.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 8, None, u"utazhatun", u"One letter is missing after 'utazhatun'.", Kind::OneLetter, Helpful}, // one letter
    {One, 9, None, u"elmehatsz", u"elmegy: megy has front vowels (e), so -het: elmehetsz.", Kind::Harmony, Helpful}, // harmony
    {One, 9, None, u"elmész", u"Add -het to the changed stem: elmegy → elmehet-: elmehetsz.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 9, None, u"elmehetek", u"elmehetek is the form for én; the answer is for te: elmehetsz.", Kind::Person, Helpful}, // person én
    {One, 9, None, u"elmeheted", u"elmegy takes no object, so it has no definite forms: elmehetsz.", Kind::DefiniteForm, Helpful}, // definite
    {One, 9, None, u"lemehetsz", u"el (away), not le (down): elmehetsz.", Kind::OtherPreverb, Helpful}, // other preverb
    {One, 9, None, u"elmehetel", u"After -het the indefinite te ending is -sz, not -el: elmehetsz.", Kind::EndingShape, Helpful}, // te -l
    {One, 9, None, u"elmészhet", u"The person ending comes after -het: elmegy → elmehet-: elmehetsz.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 9, None, u"elmegyhetsz", u"The stem changes: elmegy → elmehet-: elmehetsz.", Kind::StemChange, Helpful}, // plain stem
    {One, 9, None, u"elmehets", u"One letter is missing after 'elmehets'.", Kind::OneLetter, Helpful}, // one letter
    {One, 10, None, u"lehatek", u"van takes the suffix on the stem le-, which has front vowels (e), so -het: lehetek.", Kind::Harmony, Helpful}, // harmony
    {One, 10, None, u"vagyok", u"Add -het to the changed stem: van → lehet-: lehetek.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 10, None, u"lehetsz", u"lehetsz is the form for te; the answer is for én: lehetek.", Kind::Person, Helpful}, // person te
    {One, 10, None, u"lehetem", u"van takes no object, so it has no definite forms: lehetek.", Kind::DefiniteForm, Helpful}, // definite
    {One, 10, None, u"vagyokhet", u"The person ending comes after -het: van → lehet-: lehetek.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 10, None, u"vanhetek", u"The stem changes: van → lehet-: lehetek.", Kind::StemChange, Helpful}, // plain stem
    {One, 10, None, u"lehete", u"One letter is missing after 'lehete'.", Kind::OneLetter, Helpful}, // one letter
    {One, 11, None, u"beszállhettok", u"beszáll: száll has back vowels (á), so -hat: beszállhattok.", Kind::Harmony, Helpful}, // harmony
    {One, 11, None, u"beszálltok", u"Add -hat: beszáll + hat + tok → beszállhattok.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 11, None, u"beszállhatsz", u"beszállhatsz is the form for te; the answer is for ti: beszállhattok.", Kind::Person, Helpful}, // person te
    {One, 11, None, u"beszállhatjátok", u"beszáll takes no object, so it has no definite forms: beszállhattok.", Kind::DefiniteForm, Helpful}, // definite
    {One, 11, None, u"beszálltokhat", u"The person ending comes after -hat: beszáll + hat + tok → beszállhattok.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 11, None, u"beszallhattok", u"Check the accents: á, not a.", Kind::Accents, Helpful}, // accents dropped
    {One, 11, None, u"beszállhatto", u"One letter is missing after 'beszállhatto'.", Kind::OneLetter, Helpful}, // one letter
    {One, 12, None, u"mutathetunk", u"mutat has back vowels (u, a), so -hat: mutathatunk.", Kind::Harmony, Helpful}, // harmony
    {One, 12, None, u"mutatunk", u"Add -hat: mutat + hat + unk → mutathatunk.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 12, None, u"mutathatsz", u"mutathatsz is the form for te; the answer is for mi: mutathatunk.", Kind::Person, Helpful}, // person te
    {One, 12, None, u"mutathatjuk", u"-hatjuk is the definite ending (for a definite object); the form here is the indefinite mutathatunk.", Kind::DefiniteForm, Helpful}, // definite
    {One, 12, None, u"mutatunkhat", u"The person ending comes after -hat: mutat + hat + unk → mutathatunk.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 12, None, u"mutathatun", u"One letter is missing after 'mutathatun'.", Kind::OneLetter, Helpful}, // one letter
    {One, 13, None, u"jöhat", u"jön has front vowels (ö), so -het: jöhet.", Kind::Harmony, Helpful}, // harmony
    {One, 13, None, u"jön", u"Add -het to the changed stem: jön → jöhet-: jöhet.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 13, None, u"jöhetsz", u"jöhetsz is the form for te; the answer is for ő: jöhet.", Kind::Person, Helpful}, // person te
    {One, 13, None, u"jöheti", u"jön takes no object, so it has no definite forms: jöhet.", Kind::DefiniteForm, Helpful}, // definite
    {One, 13, None, u"jönhet", u"The stem changes: jön → jöhet-: jöhet.", Kind::StemChange, Helpful}, // plain stem
    {One, 13, None, u"johet", u"Check the accents: ö, not o.", Kind::Accents, Helpful}, // accents dropped
    {One, 13, None, u"jöhetk", u"One letter too many after 'jöhet'.", Kind::OneLetter, Helpful}, // one letter
    {One, 14, None, u"bérelhatünk", u"bérel has front vowels (é, e), so -het: bérelhetünk.", Kind::Harmony, Helpful}, // harmony
    {One, 14, None, u"bérelünk", u"Add -het: bérel + het + ünk → bérelhetünk.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 14, None, u"bérelhetsz", u"bérelhetsz is the form for te; the answer is for mi: bérelhetünk.", Kind::Person, Helpful}, // person te
    {One, 14, None, u"bérelhetjük", u"-hetjük is the definite ending (for a definite object); the form here is the indefinite bérelhetünk.", Kind::DefiniteForm, Helpful}, // definite
    {One, 14, None, u"bérelünkhet", u"The person ending comes after -het: bérel + het + ünk → bérelhetünk.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 14, None, u"berelhetunk", u"Check the accents: é, not e.", Kind::Accents, Helpful}, // accents dropped
    {One, 14, None, u"bérelhetün", u"One letter is missing after 'bérelhetün'.", Kind::OneLetter, Helpful}, // one letter
    {One, 15, None, u"bejöhattek", u"bejön: jön has front vowels (ö), so -het: bejöhettek.", Kind::Harmony, Helpful}, // harmony
    {One, 15, None, u"bejöttök", u"Add -het to the changed stem: bejön → bejöhet-: bejöhettek.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 15, None, u"bejöhetsz", u"bejöhetsz is the form for te; the answer is for ti: bejöhettek.", Kind::Person, Helpful}, // person te
    {One, 15, None, u"bejöhetitek", u"bejön takes no object, so it has no definite forms: bejöhettek.", Kind::DefiniteForm, Helpful}, // definite
    {One, 15, None, u"kijöhettek", u"be (in), not ki (out): bejöhettek.", Kind::OtherPreverb, Helpful}, // other preverb
    {One, 11, None, u"kiszállhattok", u"", Kind::None, SilentMissed}, // other preverb, száll
    {One, 19, None, u"bejöhetsz", u"", Kind::None, SilentMissed}, // el of eljön has no direction
    {One, 4, None, u"behetnek", u"One letter is wrong at the start.", Kind::OneLetter, Unhelpful}, // le of lehet is no preverb
    {One, 15, None, u"bejöttökhet", u"The person ending comes after -het: bejön → bejöhet-: bejöhettek.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 15, None, u"bejönhettek", u"The stem changes: bejön → bejöhet-: bejöhettek.", Kind::StemChange, Helpful}, // plain stem
    {One, 15, None, u"bejohettek", u"Check the accents: ö, not o.", Kind::Accents, Helpful}, // accents dropped
    {One, 15, None, u"bejöhette", u"One letter is missing after 'bejöhette'.", Kind::OneLetter, Helpful}, // one letter
    {One, 16, None, u"vehatek", u"vesz has front vowels (e), so -het: vehetek.", Kind::Harmony, Helpful}, // harmony
    {One, 16, None, u"veszek", u"Add -het to the changed stem: vesz → vehet-: vehetek.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 16, None, u"vehetsz", u"vehetsz is the form for te; the answer is for én: vehetek.", Kind::Person, Helpful}, // person te
    {One, 16, None, u"vehetem", u"-hetem is the definite ending (for a definite object); the form here is the indefinite vehetek.", Kind::DefiniteForm, Helpful}, // definite
    {One, 16, None, u"veszekhet", u"The person ending comes after -het: vesz → vehet-: vehetek.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 16, None, u"veszhetek", u"The stem changes: vesz → vehet-: vehetek.", Kind::StemChange, Helpful}, // plain stem
    {One, 16, None, u"vehete", u"One letter is missing after 'vehete'.", Kind::OneLetter, Helpful}, // one letter
    {One, 17, None, u"síelhatek", u"síel has front vowels (e), so -het: síelhetek.", Kind::Harmony, Helpful}, // harmony
    {One, 17, None, u"síelek", u"Add -het: síel + het + ek → síelhetek.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 17, None, u"síelhetsz", u"síelhetsz is the form for te; the answer is for én: síelhetek.", Kind::Person, Helpful}, // person te
    {One, 17, None, u"síelhetem", u"síel takes no object, so it has no definite forms: síelhetek.", Kind::DefiniteForm, Helpful}, // definite
    {One, 17, None, u"síelekhet", u"The person ending comes after -het: síel + het + ek → síelhetek.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 17, None, u"sielhetek", u"Check the accents: í, not i.", Kind::Accents, Helpful}, // accents dropped
    {One, 17, None, u"síelhete", u"One letter is missing after 'síelhete'.", Kind::OneLetter, Helpful}, // one letter
    {One, 18, None, u"sakkozhettok", u"sakkozik has back vowels (a, o), so -hat: sakkozhattok.", Kind::Harmony, Helpful}, // harmony
    {One, 18, None, u"sakkoztok", u"Add -hat: sakkoz + hat + tok → sakkozhattok.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 18, None, u"sakkozhatsz", u"sakkozhatsz is the form for te; the answer is for ti: sakkozhattok.", Kind::Person, Helpful}, // person te
    {One, 18, None, u"sakkozhatjátok", u"sakkozik takes no object, so it has no definite forms: sakkozhattok.", Kind::DefiniteForm, Helpful}, // definite
    {One, 18, None, u"sakkozikhattok", u"Drop -ik before -hat: sakkozik → sakkozhattok.", Kind::IkKept, Helpful}, // ik kept
    {One, 18, None, u"sakkoztokhat", u"The person ending comes after -hat: sakkoz + hat + tok → sakkozhattok.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 18, None, u"sakkozhatto", u"One letter is missing after 'sakkozhatto'.", Kind::OneLetter, Helpful}, // one letter
    {One, 19, None, u"eljöhatsz", u"eljön: jön has front vowels (ö), so -het: eljöhetsz.", Kind::Harmony, Helpful}, // harmony
    {One, 19, None, u"eljössz", u"Add -het to the changed stem: eljön → eljöhet-: eljöhetsz.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 19, None, u"eljöhetek", u"eljöhetek is the form for én; the answer is for te: eljöhetsz.", Kind::Person, Helpful}, // person én
    {One, 19, None, u"eljöheted", u"eljön takes no object, so it has no definite forms: eljöhetsz.", Kind::DefiniteForm, Helpful}, // definite
    {One, 19, None, u"eljöhetel", u"After -het the indefinite te ending is -sz, not -el: eljöhetsz.", Kind::EndingShape, Helpful}, // te -l
    {One, 19, None, u"eljösszhet", u"The person ending comes after -het: eljön → eljöhet-: eljöhetsz.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 19, None, u"eljönhetsz", u"The stem changes: eljön → eljöhet-: eljöhetsz.", Kind::StemChange, Helpful}, // plain stem
    {One, 19, None, u"eljohetsz", u"Check the accents: ö, not o.", Kind::Accents, Helpful}, // accents dropped
    {One, 19, None, u"eljöhets", u"One letter is missing after 'eljöhets'.", Kind::OneLetter, Helpful}, // one letter
    {One, 20, None, u"örülhatsz", u"örül has front vowels (ö, ü), so -het: örülhetsz.", Kind::Harmony, Helpful}, // harmony
    {One, 20, None, u"örülsz", u"Add -het: örül + het + sz → örülhetsz.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 20, None, u"örülhetek", u"örülhetek is the form for én; the answer is for te: örülhetsz.", Kind::Person, Helpful}, // person én
    {One, 20, None, u"örülheted", u"örül takes no object, so it has no definite forms: örülhetsz.", Kind::DefiniteForm, Helpful}, // definite
    {One, 20, None, u"örülhetel", u"After -het the indefinite te ending is -sz, not -el: örülhetsz.", Kind::EndingShape, Helpful}, // te -l
    {One, 20, None, u"örülszhet", u"The person ending comes after -het: örül + het + sz → örülhetsz.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 20, None, u"orulhetsz", u"Check the accents: ö, not o.", Kind::Accents, Helpful}, // accents dropped
    {One, 20, None, u"örülhets", u"One letter is missing after 'örülhets'.", Kind::OneLetter, Helpful}, // one letter
    {One, 21, None, u"pihenhatek", u"pihen has front vowels (e), so -het: pihenhetek.", Kind::Harmony, Helpful}, // harmony
    {One, 21, None, u"pihenek", u"Add -het: pihen + het + ek → pihenhetek.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 21, None, u"pihenhetsz", u"pihenhetsz is the form for te; the answer is for én: pihenhetek.", Kind::Person, Helpful}, // person te
    {One, 21, None, u"pihenhetem", u"pihen takes no object, so it has no definite forms: pihenhetek.", Kind::DefiniteForm, Helpful}, // definite
    {One, 21, None, u"pihenekhet", u"The person ending comes after -het: pihen + het + ek → pihenhetek.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 21, None, u"pihenhete", u"One letter is missing after 'pihenhete'.", Kind::OneLetter, Helpful}, // one letter
    {One, 22, None, u"kérhatek", u"kér has front vowels (é), so -het: kérhetek.", Kind::Harmony, Helpful}, // harmony
    {One, 22, None, u"kérek", u"Add -het: kér + het + ek → kérhetek.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 22, None, u"kérhetsz", u"kérhetsz is the form for te; the answer is for én: kérhetek.", Kind::Person, Helpful}, // person te
    {One, 22, None, u"kérhetem", u"-hetem is the definite ending (for a definite object); the form here is the indefinite kérhetek.", Kind::DefiniteForm, Helpful}, // definite
    {One, 22, None, u"kérekhet", u"The person ending comes after -het: kér + het + ek → kérhetek.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 22, None, u"kerhetek", u"Check the accents: é, not e.", Kind::Accents, Helpful}, // accents dropped
    {One, 22, None, u"kérhete", u"One letter is missing after 'kérhete'.", Kind::OneLetter, Helpful}, // one letter
    {One, 23, None, u"levetkőzhatsz", u"levetkőzik: vetkőzik has front vowels (e, ő), so -het: levetkőzhetsz.", Kind::Harmony, Helpful}, // harmony
    {One, 23, None, u"levetkőzöl", u"Add -het: levetkőz + het + sz → levetkőzhetsz.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 23, None, u"levetkőzhetek", u"levetkőzhetek is the form for én; the answer is for te: levetkőzhetsz.", Kind::Person, Helpful}, // person én
    {One, 23, None, u"levetkőzheted", u"levetkőzik takes no object, so it has no definite forms: levetkőzhetsz.", Kind::DefiniteForm, Helpful}, // definite
    {One, 23, None, u"levetkőzikhetsz", u"Drop -ik before -het: levetkőzik → levetkőzhetsz.", Kind::IkKept, Helpful}, // ik kept
    {One, 23, None, u"levetkőzhetel", u"After -het the indefinite te ending is -sz, not -el: levetkőzhetsz.", Kind::EndingShape, Helpful}, // te -l
    {One, 23, None, u"levetkőzölhet", u"The person ending comes after -het: levetkőz + het + sz → levetkőzhetsz.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 23, None, u"levetkozhetsz", u"Check the accents: ő, not o.", Kind::Accents, Helpful}, // accents dropped
    {One, 23, None, u"levetkőzhets", u"One letter is missing after 'levetkőzhets'.", Kind::OneLetter, Helpful}, // one letter
    {One, 24, None, u"tehatsz", u"tesz has front vowels (e), so -het: tehetsz.", Kind::Harmony, Helpful}, // harmony
    {One, 24, None, u"teszel", u"Add -het to the changed stem: tesz → tehet-: tehetsz.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 24, None, u"tehetek", u"tehetek is the form for én; the answer is for te: tehetsz.", Kind::Person, Helpful}, // person én
    {One, 24, None, u"teheted", u"-heted is the definite ending (for a definite object); the form here is the indefinite tehetsz.", Kind::DefiniteForm, Helpful}, // definite
    {One, 24, None, u"tehetel", u"After -het the indefinite te ending is -sz, not -el: tehetsz.", Kind::EndingShape, Helpful}, // te -l
    {One, 24, None, u"teszelhet", u"The person ending comes after -het: tesz → tehet-: tehetsz.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 24, None, u"teszhetsz", u"The stem changes: tesz → tehet-: tehetsz.", Kind::StemChange, Helpful}, // plain stem
    {One, 24, None, u"tehets", u"One letter is missing after 'tehets'.", Kind::OneLetter, Helpful}, // one letter
    {One, 25, None, u"várhetnak", u"vár has back vowels (á), so -hat: várhatnak.", Kind::Harmony, Helpful}, // harmony
    {One, 25, None, u"várnak", u"Add -hat: vár + hat + nak → várhatnak.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 25, None, u"várhatsz", u"várhatsz is the form for te; the answer is for ők: várhatnak.", Kind::Person, Helpful}, // person te
    {One, 25, None, u"várhatják", u"-hatják is the definite ending (for a definite object); the form here is the indefinite várhatnak.", Kind::DefiniteForm, Helpful}, // definite
    {One, 25, None, u"várnakhat", u"The person ending comes after -hat: vár + hat + nak → várhatnak.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 25, None, u"varhatnak", u"Check the accents: á, not a.", Kind::Accents, Helpful}, // accents dropped
    {One, 25, None, u"várhatna", u"várhatna is a conditional form; the form here is the present várhatnak.", Kind::Tense, Helpful}, // one letter
    {One, 26, None, u"fizethatek", u"fizet has front vowels (e), so -het: fizethetek.", Kind::Harmony, Helpful}, // harmony
    {One, 26, None, u"fizetek", u"Add -het: fizet + het + ek → fizethetek.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 26, None, u"fizethetsz", u"fizethetsz is the form for te; the answer is for én: fizethetek.", Kind::Person, Helpful}, // person te
    {One, 26, None, u"fizethetem", u"-hetem is the definite ending (for a definite object); the form here is the indefinite fizethetek.", Kind::DefiniteForm, Helpful}, // definite
    {One, 26, None, u"fizetekhet", u"The person ending comes after -het: fizet + het + ek → fizethetek.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 26, None, u"fizethete", u"One letter is missing after 'fizethete'.", Kind::OneLetter, Helpful}, // one letter
    {One, 27, None, u"ihetsz", u"The vowel of iszik (i) does not decide between -hat and -het; iszik takes -hat: ihatsz.", Kind::Harmony, Helpful}, // harmony
    {One, 27, None, u"iszol", u"Add -hat to the changed stem: iszik → ihat-: ihatsz.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 27, None, u"ihatok", u"ihatok is the form for én; the answer is for te: ihatsz.", Kind::Person, Helpful}, // person én
    {One, 27, None, u"ihatod", u"-hatod is the definite ending (for a definite object); the form here is the indefinite ihatsz.", Kind::DefiniteForm, Helpful}, // definite
    {One, 27, None, u"ihatol", u"After -hat the indefinite te ending is -sz, not -ol: ihatsz.", Kind::EndingShape, Helpful}, // te -l
    {One, 27, None, u"iszolhat", u"The person ending comes after -hat: iszik → ihat-: ihatsz.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 27, None, u"iszhatsz", u"The stem changes: iszik → ihat-: ihatsz.", Kind::StemChange, Helpful}, // plain stem
    {One, 27, None, u"ihats", u"One letter is missing after 'ihats'.", Kind::OneLetter, Helpful}, // one letter
    {One, 28, None, u"olvashetsz", u"olvas has back vowels (o, a), so -hat: olvashatsz.", Kind::Harmony, Helpful}, // harmony
    {One, 28, None, u"olvasol", u"Add -hat: olvas + hat + sz → olvashatsz.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 28, None, u"olvashatok", u"olvashatok is the form for én; the answer is for te: olvashatsz.", Kind::Person, Helpful}, // person én
    {One, 28, None, u"olvashatod", u"-hatod is the definite ending (for a definite object); the form here is the indefinite olvashatsz.", Kind::DefiniteForm, Helpful}, // definite
    {One, 28, None, u"olvashatol", u"After -hat the indefinite te ending is -sz, not -ol: olvashatsz.", Kind::EndingShape, Helpful}, // te -l
    {One, 28, None, u"olvasolhat", u"The person ending comes after -hat: olvas + hat + sz → olvashatsz.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 28, None, u"olvashats", u"One letter is missing after 'olvashats'.", Kind::OneLetter, Helpful}, // one letter
    {One, 29, None, u"parancsolhet", u"parancsol has back vowels (a, o), so -hat: parancsolhat.", Kind::Harmony, Helpful}, // harmony
    {One, 29, None, u"parancsol", u"Add -hat: parancsol + hat → parancsolhat.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 29, None, u"parancsolhatsz", u"parancsolhatsz is the form for te; the answer is for ő: parancsolhat.", Kind::Person, Helpful}, // person te
    {One, 29, None, u"parancsolhatja", u"-hatja is the definite ending (for a definite object); the form here is the indefinite parancsolhat.", Kind::DefiniteForm, Helpful}, // definite
    {One, 29, None, u"parancsolha", u"One letter is missing after 'parancsolha'.", Kind::OneLetter, Helpful}, // one letter
    {One, 30, None, u"ihettok", u"The vowel of iszik (i) does not decide between -hat and -het; iszik takes -hat: ihattok.", Kind::Harmony, Helpful}, // harmony
    {One, 30, None, u"isztok", u"Add -hat to the changed stem: iszik → ihat-: ihattok.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 30, None, u"ihatsz", u"ihatsz is the form for te; the answer is for ti: ihattok.", Kind::Person, Helpful}, // person te
    {One, 30, None, u"ihatjátok", u"-hatjátok is the definite ending (for a definite object); the form here is the indefinite ihattok.", Kind::DefiniteForm, Helpful}, // definite
    {One, 30, None, u"isztokhat", u"The person ending comes after -hat: iszik → ihat-: ihattok.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 30, None, u"iszhattok", u"The stem changes: iszik → ihat-: ihattok.", Kind::StemChange, Helpful}, // plain stem
    {One, 30, None, u"ihatto", u"One letter is missing after 'ihatto'.", Kind::OneLetter, Helpful}, // one letter
    {One, 31, None, u"kereshatek", u"keres has front vowels (e), so -het: kereshetek.", Kind::Harmony, Helpful}, // harmony
    {One, 31, None, u"keresek", u"Add -het: keres + het + ek → kereshetek.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 31, None, u"kereshetsz", u"kereshetsz is the form for te; the answer is for én: kereshetek.", Kind::Person, Helpful}, // person te
    {One, 31, None, u"kereshetem", u"-hetem is the definite ending (for a definite object); the form here is the indefinite kereshetek.", Kind::DefiniteForm, Helpful}, // definite
    {One, 31, None, u"keresekhet", u"The person ending comes after -het: keres + het + ek → kereshetek.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 31, None, u"kereshete", u"One letter is missing after 'kereshete'.", Kind::OneLetter, Helpful}, // one letter
    {One, 32, None, u"alhetsz", u"alszik has back vowels (a), so -hat: alhatsz.", Kind::Harmony, Helpful}, // harmony
    {One, 32, None, u"alszol", u"Add -hat to the changed stem: alszik → alhat- (or aludhat-): alhatsz.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 32, None, u"alhatok", u"alhatok is the form for én; the answer is for te: alhatsz.", Kind::Person, Helpful}, // person én
    {One, 32, None, u"alhatod", u"-hatod is the definite ending (for a definite object); the form here is the indefinite alhatsz.", Kind::DefiniteForm, Helpful}, // definite
    {One, 32, None, u"alhatol", u"After -hat the indefinite te ending is -sz, not -ol: alhatsz.", Kind::EndingShape, Helpful}, // te -l
    {One, 32, None, u"alszolhat", u"The person ending comes after -hat: alszik → alhat- (or aludhat-): alhatsz.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 32, None, u"alszhatsz", u"The stem changes: alszik → alhat- (or aludhat-): alhatsz.", Kind::StemChange, Helpful}, // plain stem
    {One, 32, None, u"alhats", u"One letter is missing after 'alhats'.", Kind::OneLetter, Helpful}, // one letter
    {One, 33, None, u"fekhatünk", u"fekszik has front vowels (e), so -het: fekhetünk.", Kind::Harmony, Helpful}, // harmony
    {One, 33, None, u"fekszünk", u"Add -het to the changed stem: fekszik → fekhet- (or feküdhet-): fekhetünk.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 33, None, u"fekhetsz", u"fekhetsz is the form for te; the answer is for mi: fekhetünk.", Kind::Person, Helpful}, // person te
    {One, 33, None, u"fekhetjük", u"fekszik takes no object, so it has no definite forms: fekhetünk.", Kind::DefiniteForm, Helpful}, // definite
    {One, 33, None, u"fekszünkhet", u"The person ending comes after -het: fekszik → fekhet- (or feküdhet-): fekhetünk.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 33, None, u"fekszhetünk", u"The stem changes: fekszik → fekhet- (or feküdhet-): fekhetünk.", Kind::StemChange, Helpful}, // plain stem
    {One, 33, None, u"fekhetunk", u"Check the accents: ü, not u.", Kind::Accents, Helpful}, // accents dropped
    {One, 33, None, u"fekhetün", u"One letter is missing after 'fekhetün'.", Kind::OneLetter, Helpful}, // one letter
    {One, 34, None, u"csinálhetnak", u"csinál has back vowels (á), so -hat: csinálhatnak.", Kind::Harmony, Helpful}, // harmony
    {One, 34, None, u"csinálnak", u"Add -hat: csinál + hat + nak → csinálhatnak.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 34, None, u"csinálhatsz", u"csinálhatsz is the form for te; the answer is for ők: csinálhatnak.", Kind::Person, Helpful}, // person te
    {One, 34, None, u"csinálhatják", u"-hatják is the definite ending (for a definite object); the form here is the indefinite csinálhatnak.", Kind::DefiniteForm, Helpful}, // definite
    {One, 34, None, u"csinálnakhat", u"The person ending comes after -hat: csinál + hat + nak → csinálhatnak.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 34, None, u"csinalhatnak", u"Check the accents: á, not a.", Kind::Accents, Helpful}, // accents dropped
    {One, 34, None, u"csinálhatna", u"csinálhatna is a conditional form; the form here is the present csinálhatnak.", Kind::Tense, Helpful}, // one letter
    {One, 35, None, u"gépelhatnek", u"gépel has front vowels (é, e), so -het: gépelhetnek.", Kind::Harmony, Helpful}, // harmony
    {One, 35, None, u"gépelnek", u"Add -het: gépel + het + nek → gépelhetnek.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 35, None, u"gépelhetsz", u"gépelhetsz is the form for te; the answer is for ők: gépelhetnek.", Kind::Person, Helpful}, // person te
    {One, 35, None, u"gépelhetik", u"-hetik is the definite ending (for a definite object); the form here is the indefinite gépelhetnek.", Kind::DefiniteForm, Helpful}, // definite
    {One, 35, None, u"gépelnekhet", u"The person ending comes after -het: gépel + het + nek → gépelhetnek.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 35, None, u"gepelhetnek", u"Check the accents: é, not e.", Kind::Accents, Helpful}, // accents dropped
    {One, 35, None, u"gépelhetne", u"gépelhetne is a conditional form; the form here is the present gépelhetnek.", Kind::Tense, Helpful}, // one letter
    {One, 36, None, u"hallgathetok", u"hallgat has back vowels (a), so -hat: hallgathatok.", Kind::Harmony, Helpful}, // harmony
    {One, 36, None, u"hallgatok", u"Add -hat: hallgat + hat + ok → hallgathatok.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 36, None, u"hallgathatsz", u"hallgathatsz is the form for te; the answer is for én: hallgathatok.", Kind::Person, Helpful}, // person te
    {One, 36, None, u"hallgathatom", u"-hatom is the definite ending (for a definite object); the form here is the indefinite hallgathatok.", Kind::DefiniteForm, Helpful}, // definite
    {One, 36, None, u"hallgatokhat", u"The person ending comes after -hat: hallgat + hat + ok → hallgathatok.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 36, None, u"hallgathato", u"One letter is missing after 'hallgathato'.", Kind::OneLetter, Helpful}, // one letter
    {One, 37, None, u"moshettok", u"mos has back vowels (o), so -hat: moshattok.", Kind::Harmony, Helpful}, // harmony
    {One, 37, None, u"mostok", u"Add -hat: mos + hat + tok → moshattok.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 37, None, u"moshatsz", u"moshatsz is the form for te; the answer is for ti: moshattok.", Kind::Person, Helpful}, // person te
    {One, 37, None, u"moshatjátok", u"-hatjátok is the definite ending (for a definite object); the form here is the indefinite moshattok.", Kind::DefiniteForm, Helpful}, // definite
    {One, 37, None, u"mostokhat", u"The person ending comes after -hat: mos + hat + tok → moshattok.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 37, None, u"moshatto", u"One letter is missing after 'moshatto'.", Kind::OneLetter, Helpful}, // one letter
    {One, 38, None, u"vehatsz", u"vesz has front vowels (e), so -het: vehetsz.", Kind::Harmony, Helpful}, // harmony
    {One, 38, None, u"veszel", u"Add -het to the changed stem: vesz → vehet-: vehetsz.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 38, None, u"vehetek", u"vehetek is the form for én; the answer is for te: vehetsz.", Kind::Person, Helpful}, // person én
    {One, 38, None, u"veheted", u"-heted is the definite ending (for a definite object); the form here is the indefinite vehetsz.", Kind::DefiniteForm, Helpful}, // definite
    {One, 38, None, u"vehetel", u"After -het the indefinite te ending is -sz, not -el: vehetsz.", Kind::EndingShape, Helpful}, // te -l
    {One, 38, None, u"veszelhet", u"The person ending comes after -het: vesz → vehet-: vehetsz.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 38, None, u"veszhetsz", u"The stem changes: vesz → vehet-: vehetsz.", Kind::StemChange, Helpful}, // plain stem
    {One, 38, None, u"vehets", u"One letter is missing after 'vehets'.", Kind::OneLetter, Helpful}, // one letter
    {One, 39, None, u"nézhatsz", u"néz has front vowels (é), so -het: nézhetsz.", Kind::Harmony, Helpful}, // harmony
    {One, 39, None, u"nézel", u"Add -het: néz + het + sz → nézhetsz.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 39, None, u"nézhetek", u"nézhetek is the form for én; the answer is for te: nézhetsz.", Kind::Person, Helpful}, // person én
    {One, 39, None, u"nézheted", u"-heted is the definite ending (for a definite object); the form here is the indefinite nézhetsz.", Kind::DefiniteForm, Helpful}, // definite
    {One, 39, None, u"nézhetel", u"After -het the indefinite te ending is -sz, not -el: nézhetsz.", Kind::EndingShape, Helpful}, // te -l
    {One, 39, None, u"nézelhet", u"The person ending comes after -het: néz + het + sz → nézhetsz.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 39, None, u"nezhetsz", u"Check the accents: é, not e.", Kind::Accents, Helpful}, // accents dropped
    {One, 39, None, u"nézhets", u"One letter is missing after 'nézhets'.", Kind::OneLetter, Helpful}, // one letter
    {One, 40, None, u"kaphetunk", u"kap has back vowels (a), so -hat: kaphatunk.", Kind::Harmony, Helpful}, // harmony
    {One, 40, None, u"kapunk", u"Add -hat: kap + hat + unk → kaphatunk.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 40, None, u"kaphatsz", u"kaphatsz is the form for te; the answer is for mi: kaphatunk.", Kind::Person, Helpful}, // person te
    {One, 40, None, u"kaphatjuk", u"-hatjuk is the definite ending (for a definite object); the form here is the indefinite kaphatunk.", Kind::DefiniteForm, Helpful}, // definite
    {One, 40, None, u"kapunkhat", u"The person ending comes after -hat: kap + hat + unk → kaphatunk.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 40, None, u"kaphatun", u"One letter is missing after 'kaphatun'.", Kind::OneLetter, Helpful}, // one letter
    {One, 41, None, u"táncolhet", u"táncol has back vowels (á, o), so -hat: táncolhat.", Kind::Harmony, Helpful}, // harmony
    {One, 41, None, u"táncol", u"Add -hat: táncol + hat → táncolhat.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 41, None, u"táncolhatsz", u"táncolhatsz is the form for te; the answer is for ő: táncolhat.", Kind::Person, Helpful}, // person te
    {One, 41, None, u"táncolhatja", u"-hatja is the definite ending (for a definite object); the form here is the indefinite táncolhat.", Kind::DefiniteForm, Helpful}, // definite
    {One, 41, None, u"tancolhat", u"Check the accents: á, not a.", Kind::Accents, Helpful}, // accents dropped
    {One, 41, None, u"táncolha", u"One letter is missing after 'táncolha'.", Kind::OneLetter, Helpful}, // one letter
    {One, 42, None, u"ebédelhat", u"ebédel has front vowels (e, é), so -het: ebédelhet.", Kind::Harmony, Helpful}, // harmony
    {One, 42, None, u"ebédel", u"Add -het: ebédel + het → ebédelhet.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 42, None, u"ebédelhetsz", u"ebédelhetsz is the form for te; the answer is for ő: ebédelhet.", Kind::Person, Helpful}, // person te
    {One, 42, None, u"ebédelheti", u"-heti is the definite ending (for a definite object); the form here is the indefinite ebédelhet.", Kind::DefiniteForm, Helpful}, // definite
    {One, 42, None, u"ebedelhet", u"Check the accents: é, not e.", Kind::Accents, Helpful}, // accents dropped
    {One, 42, None, u"ebédelhe", u"One letter is missing after 'ebédelhe'.", Kind::OneLetter, Helpful}, // one letter
    {One, 43, None, u"járhetnak", u"jár has back vowels (á), so -hat: járhatnak.", Kind::Harmony, Helpful}, // harmony
    {One, 43, None, u"járnak", u"Add -hat: jár + hat + nak → járhatnak.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 43, None, u"járhatsz", u"járhatsz is the form for te; the answer is for ők: járhatnak.", Kind::Person, Helpful}, // person te
    {One, 43, None, u"járhatják", u"-hatják is the definite ending (for a definite object); the form here is the indefinite járhatnak.", Kind::DefiniteForm, Helpful}, // definite
    {One, 43, None, u"járnakhat", u"The person ending comes after -hat: jár + hat + nak → járhatnak.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 43, None, u"jarhatnak", u"Check the accents: á, not a.", Kind::Accents, Helpful}, // accents dropped
    {One, 43, None, u"járhatna", u"járhatna is a conditional form; the form here is the present járhatnak.", Kind::Tense, Helpful}, // one letter
    {One, 44, None, u"jöhatünk", u"jön has front vowels (ö), so -het: jöhetünk.", Kind::Harmony, Helpful}, // harmony
    {One, 44, None, u"jövünk", u"Add -het to the changed stem: jön → jöhet-: jöhetünk.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 44, None, u"jöhetsz", u"jöhetsz is the form for te; the answer is for mi: jöhetünk.", Kind::Person, Helpful}, // person te
    {One, 44, None, u"jöhetjük", u"jön takes no object, so it has no definite forms: jöhetünk.", Kind::DefiniteForm, Helpful}, // definite
    {One, 44, None, u"jövünkhet", u"The person ending comes after -het: jön → jöhet-: jöhetünk.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 44, None, u"jönhetünk", u"The stem changes: jön → jöhet-: jöhetünk.", Kind::StemChange, Helpful}, // plain stem
    {One, 44, None, u"johetunk", u"Check the accents: ö, not o.", Kind::Accents, Helpful}, // accents dropped
    {One, 44, None, u"jöhetün", u"One letter is missing after 'jöhetün'.", Kind::OneLetter, Helpful}, // one letter
    {One, 45, None, u"reggelizhatek", u"reggelizik has front vowels (e), so -het: reggelizhetek.", Kind::Harmony, Helpful}, // harmony
    {One, 45, None, u"reggelizem", u"Add -het: reggeliz + het + ek → reggelizhetek.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 45, None, u"reggelizhetsz", u"reggelizhetsz is the form for te; the answer is for én: reggelizhetek.", Kind::Person, Helpful}, // person te
    {One, 45, None, u"reggelizhetem", u"-hetem is the definite ending (for a definite object); the form here is the indefinite reggelizhetek.", Kind::DefiniteForm, Helpful}, // definite
    {One, 45, None, u"reggelizikhetek", u"Drop -ik before -het: reggelizik → reggelizhetek.", Kind::IkKept, Helpful}, // ik kept
    {One, 45, None, u"reggelizemhet", u"The person ending comes after -het: reggeliz + het + ek → reggelizhetek.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 45, None, u"reggelizhete", u"One letter is missing after 'reggelizhete'.", Kind::OneLetter, Helpful}, // one letter
    {One, 46, None, u"ehatnek", u"eszik has front vowels (e), so -het: ehetnek.", Kind::Harmony, Helpful}, // harmony
    {One, 46, None, u"esznek", u"Add -het to the changed stem: eszik → ehet-: ehetnek.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 46, None, u"ehetsz", u"ehetsz is the form for te; the answer is for ők: ehetnek.", Kind::Person, Helpful}, // person te
    {One, 46, None, u"ehetik", u"-hetik is the definite ending (for a definite object); the form here is the indefinite ehetnek.", Kind::DefiniteForm, Helpful}, // definite
    {One, 46, None, u"esznekhet", u"The person ending comes after -het: eszik → ehet-: ehetnek.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 46, None, u"eszhetnek", u"The stem changes: eszik → ehet-: ehetnek.", Kind::StemChange, Helpful}, // plain stem
    {One, 46, None, u"ehetne", u"ehetne is a conditional form; the form here is the present ehetnek.", Kind::Tense, Helpful}, // one letter
    {One, 47, None, u"vehatünk", u"vesz has front vowels (e), so -het: vehetünk.", Kind::Harmony, Helpful}, // harmony
    {One, 47, None, u"veszünk", u"Add -het to the changed stem: vesz → vehet-: vehetünk.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 47, None, u"vehetsz", u"vehetsz is the form for te; the answer is for mi: vehetünk.", Kind::Person, Helpful}, // person te
    {One, 47, None, u"vehetjük", u"-hetjük is the definite ending (for a definite object); the form here is the indefinite vehetünk.", Kind::DefiniteForm, Helpful}, // definite
    {One, 47, None, u"veszünkhet", u"The person ending comes after -het: vesz → vehet-: vehetünk.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 47, None, u"veszhetünk", u"The stem changes: vesz → vehet-: vehetünk.", Kind::StemChange, Helpful}, // plain stem
    {One, 47, None, u"vehetunk", u"Check the accents: ü, not u.", Kind::Accents, Helpful}, // accents dropped
    {One, 47, None, u"vehetün", u"One letter is missing after 'vehetün'.", Kind::OneLetter, Helpful}, // one letter
    {One, 48, None, u"vacsorázhet", u"vacsorázik has back vowels (a, o, á), so -hat: vacsorázhat.", Kind::Harmony, Helpful}, // harmony
    {One, 48, None, u"vacsorázik", u"Add -hat: vacsoráz + hat → vacsorázhat.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 48, None, u"vacsorázhatsz", u"vacsorázhatsz is the form for te; the answer is for ő: vacsorázhat.", Kind::Person, Helpful}, // person te
    {One, 48, None, u"vacsorázhatja", u"-hatja is the definite ending (for a definite object); the form here is the indefinite vacsorázhat.", Kind::DefiniteForm, Helpful}, // definite
    {One, 48, None, u"vacsorázikhat", u"Drop -ik before -hat: vacsorázik → vacsorázhat.", Kind::IkKept, Helpful}, // ik kept
    {One, 48, None, u"vacsorazhat", u"Check the accents: á, not a.", Kind::Accents, Helpful}, // accents dropped
    {One, 48, None, u"vacsorázha", u"One letter is missing after 'vacsorázha'.", Kind::OneLetter, Helpful}, // one letter
    {One, 49, None, u"érkezhatsz", u"érkezik has front vowels (é, e), so -het: érkezhetsz.", Kind::Harmony, Helpful}, // harmony
    {One, 49, None, u"érkezel", u"Add -het: érkez + het + sz → érkezhetsz.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 49, None, u"érkezhetek", u"érkezhetek is the form for én; the answer is for te: érkezhetsz.", Kind::Person, Helpful}, // person én
    {One, 49, None, u"érkezheted", u"érkezik takes no object, so it has no definite forms: érkezhetsz.", Kind::DefiniteForm, Helpful}, // definite
    {One, 49, None, u"érkezikhetsz", u"Drop -ik before -het: érkezik → érkezhetsz.", Kind::IkKept, Helpful}, // ik kept
    {One, 49, None, u"érkezhetel", u"After -het the indefinite te ending is -sz, not -el: érkezhetsz.", Kind::EndingShape, Helpful}, // te -l
    {One, 49, None, u"érkezelhet", u"The person ending comes after -het: érkez + het + sz → érkezhetsz.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 49, None, u"erkezhetsz", u"Check the accents: é, not e.", Kind::Accents, Helpful}, // accents dropped
    {One, 49, None, u"érkezhets", u"One letter is missing after 'érkezhets'.", Kind::OneLetter, Helpful}, // one letter
    {One, 50, None, u"felszállhettok", u"felszáll: száll has back vowels (á), so -hat: felszállhattok.", Kind::Harmony, Helpful}, // harmony
    {One, 50, None, u"felszálltok", u"Add -hat: felszáll + hat + tok → felszállhattok.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 50, None, u"felszállhatsz", u"felszállhatsz is the form for te; the answer is for ti: felszállhattok.", Kind::Person, Helpful}, // person te
    {One, 50, None, u"felszállhatjátok", u"felszáll takes no object, so it has no definite forms: felszállhattok.", Kind::DefiniteForm, Helpful}, // definite
    {One, 50, None, u"felszálltokhat", u"The person ending comes after -hat: felszáll + hat + tok → felszállhattok.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 50, None, u"felszallhattok", u"Check the accents: á, not a.", Kind::Accents, Helpful}, // accents dropped
    {One, 50, None, u"felszállhatto", u"One letter is missing after 'felszállhatto'.", Kind::OneLetter, Helpful}, // one letter
    {One, 51, None, u"indulhetsz", u"indul has back vowels (u), so -hat: indulhatsz.", Kind::Harmony, Helpful}, // harmony
    {One, 51, None, u"indulsz", u"Add -hat: indul + hat + sz → indulhatsz.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 51, None, u"indulhatok", u"indulhatok is the form for én; the answer is for te: indulhatsz.", Kind::Person, Helpful}, // person én
    {One, 51, None, u"indulhatod", u"indul takes no object, so it has no definite forms: indulhatsz.", Kind::DefiniteForm, Helpful}, // definite
    {One, 51, None, u"indulhatol", u"After -hat the indefinite te ending is -sz, not -ol: indulhatsz.", Kind::EndingShape, Helpful}, // te -l
    {One, 51, None, u"indulszhat", u"The person ending comes after -hat: indul + hat + sz → indulhatsz.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 51, None, u"indulhats", u"One letter is missing after 'indulhats'.", Kind::OneLetter, Helpful}, // one letter
    {One, 52, None, u"léphattek", u"lép has front vowels (é), so -het: léphettek.", Kind::Harmony, Helpful}, // harmony
    {One, 52, None, u"léptek", u"Add -het: lép + het + tek → léphettek.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 52, None, u"léphetsz", u"léphetsz is the form for te; the answer is for ti: léphettek.", Kind::Person, Helpful}, // person te
    {One, 52, None, u"léphetitek", u"-hetitek is the definite ending (for a definite object); the form here is the indefinite léphettek.", Kind::DefiniteForm, Helpful}, // definite
    {One, 52, None, u"léptekhet", u"The person ending comes after -het: lép + het + tek → léphettek.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 52, None, u"lephettek", u"Check the accents: é, not e.", Kind::Accents, Helpful}, // accents dropped
    {One, 52, None, u"léphette", u"léphette is a past form; the form here is the present léphettek.", Kind::Tense, Helpful}, // one letter
    {One, 53, None, u"felöltözhatsz", u"felöltözik: öltözik has front vowels (ö), so -het: felöltözhetsz.", Kind::Harmony, Helpful}, // harmony
    {One, 53, None, u"felöltözöl", u"Add -het: felöltöz + het + sz → felöltözhetsz.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 53, None, u"felöltözhetek", u"felöltözhetek is the form for én; the answer is for te: felöltözhetsz.", Kind::Person, Helpful}, // person én
    {One, 53, None, u"felöltözheted", u"felöltözik takes no object, so it has no definite forms: felöltözhetsz.", Kind::DefiniteForm, Helpful}, // definite
    {One, 53, None, u"felöltözikhetsz", u"Drop -ik before -het: felöltözik → felöltözhetsz.", Kind::IkKept, Helpful}, // ik kept
    {One, 53, None, u"felöltözhetel", u"After -het the indefinite te ending is -sz, not -el: felöltözhetsz.", Kind::EndingShape, Helpful}, // te -l
    {One, 53, None, u"felöltözölhet", u"The person ending comes after -het: felöltöz + het + sz → felöltözhetsz.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 53, None, u"feloltozhetsz", u"Check the accents: ö, not o.", Kind::Accents, Helpful}, // accents dropped
    {One, 53, None, u"felöltözhets", u"One letter is missing after 'felöltözhets'.", Kind::OneLetter, Helpful}, // one letter
    {One, 54, None, u"ehatünk", u"eszik has front vowels (e), so -het: ehetünk.", Kind::Harmony, Helpful}, // harmony
    {One, 54, None, u"eszünk", u"Add -het to the changed stem: eszik → ehet-: ehetünk.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 54, None, u"ehetsz", u"ehetsz is the form for te; the answer is for mi: ehetünk.", Kind::Person, Helpful}, // person te
    {One, 54, None, u"ehetjük", u"-hetjük is the definite ending (for a definite object); the form here is the indefinite ehetünk.", Kind::DefiniteForm, Helpful}, // definite
    {One, 54, None, u"eszünkhet", u"The person ending comes after -het: eszik → ehet-: ehetünk.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 54, None, u"eszhetünk", u"The stem changes: eszik → ehet-: ehetünk.", Kind::StemChange, Helpful}, // plain stem
    {One, 54, None, u"ehetunk", u"Check the accents: ü, not u.", Kind::Accents, Helpful}, // accents dropped
    {One, 54, None, u"ehetün", u"One letter is missing after 'ehetün'.", Kind::OneLetter, Helpful}, // one letter
    {One, 55, None, u"küldhatsz", u"küld has front vowels (ü), so -het: küldhetsz.", Kind::Harmony, Helpful}, // harmony
    {One, 55, None, u"küldesz", u"Add -het: küld + het + sz → küldhetsz.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 55, None, u"küldhetek", u"küldhetek is the form for én; the answer is for te: küldhetsz.", Kind::Person, Helpful}, // person én
    {One, 55, None, u"küldheted", u"-heted is the definite ending (for a definite object); the form here is the indefinite küldhetsz.", Kind::DefiniteForm, Helpful}, // definite
    {One, 55, None, u"küldhetel", u"After -het the indefinite te ending is -sz, not -el: küldhetsz.", Kind::EndingShape, Helpful}, // te -l
    {One, 55, None, u"küldeszhet", u"The person ending comes after -het: küld + het + sz → küldhetsz.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 55, None, u"kuldhetsz", u"Check the accents: ü, not u.", Kind::Accents, Helpful}, // accents dropped
    {One, 55, None, u"küldhets", u"One letter is missing after 'küldhets'.", Kind::OneLetter, Helpful}, // one letter
    {One, 56, None, u"ihetok", u"The vowel of iszik (i) does not decide between -hat and -het; iszik takes -hat: ihatok.", Kind::Harmony, Helpful}, // harmony
    {One, 56, None, u"iszom", u"Add -hat to the changed stem: iszik → ihat-: ihatok.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 56, None, u"ihatsz", u"ihatsz is the form for te; the answer is for én: ihatok.", Kind::Person, Helpful}, // person te
    {One, 56, None, u"ihatom", u"-hatom is the definite ending (for a definite object); the form here is the indefinite ihatok.", Kind::DefiniteForm, Helpful}, // definite
    {One, 56, None, u"iszomhat", u"The person ending comes after -hat: iszik → ihat-: ihatok.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 56, None, u"iszhatok", u"The stem changes: iszik → ihat-: ihatok.", Kind::StemChange, Helpful}, // plain stem
    {One, 56, None, u"ihato", u"One letter is missing after 'ihato'.", Kind::OneLetter, Helpful}, // one letter
    {One, 57, None, u"vihatnek", u"The vowel of visz (i) does not decide between -hat and -het; visz takes -het: vihetnek.", Kind::Harmony, Helpful}, // harmony
    {One, 57, None, u"visznek", u"Add -het to the changed stem: visz → vihet-: vihetnek.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 57, None, u"vihetsz", u"vihetsz is the form for te; the answer is for ők: vihetnek.", Kind::Person, Helpful}, // person te
    {One, 57, None, u"vihetik", u"-hetik is the definite ending (for a definite object); the form here is the indefinite vihetnek.", Kind::DefiniteForm, Helpful}, // definite
    {One, 57, None, u"visznekhet", u"The person ending comes after -het: visz → vihet-: vihetnek.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 57, None, u"viszhetnek", u"The stem changes: visz → vihet-: vihetnek.", Kind::StemChange, Helpful}, // plain stem
    {One, 57, None, u"vihetne", u"vihetne is a conditional form; the form here is the present vihetnek.", Kind::Tense, Helpful}, // one letter
    {One, 58, None, u"köthatek", u"köt has front vowels (ö), so -het: köthetek.", Kind::Harmony, Helpful}, // harmony
    {One, 58, None, u"kötök", u"Add -het: köt + het + ek → köthetek.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 58, None, u"köthetsz", u"köthetsz is the form for te; the answer is for én: köthetek.", Kind::Person, Helpful}, // person te
    {One, 58, None, u"köthetem", u"-hetem is the definite ending (for a definite object); the form here is the indefinite köthetek.", Kind::DefiniteForm, Helpful}, // definite
    {One, 58, None, u"kötökhet", u"The person ending comes after -het: köt + het + ek → köthetek.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 58, None, u"kothetek", u"Check the accents: ö, not o.", Kind::Accents, Helpful}, // accents dropped
    {One, 58, None, u"köthete", u"One letter is missing after 'köthete'.", Kind::OneLetter, Helpful}, // one letter
    {One, 59, None, u"befordulhetnak", u"befordul: fordul has back vowels (o, u), so -hat: befordulhatnak.", Kind::Harmony, Helpful}, // harmony
    {One, 59, None, u"befordulnak", u"Add -hat: befordul + hat + nak → befordulhatnak.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 59, None, u"befordulhatsz", u"befordulhatsz is the form for te; the answer is for ők: befordulhatnak.", Kind::Person, Helpful}, // person te
    {One, 59, None, u"befordulhatják", u"befordul takes no object, so it has no definite forms: befordulhatnak.", Kind::DefiniteForm, Helpful}, // definite
    {One, 59, None, u"befordulnakhat", u"The person ending comes after -hat: befordul + hat + nak → befordulhatnak.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 59, None, u"befordulhatna", u"befordulhatna is a conditional form; the form here is the present befordulhatnak.", Kind::Tense, Helpful}, // one letter
    {One, 60, None, u"csengethattek", u"csenget has front vowels (e), so -het: csengethettek.", Kind::Harmony, Helpful}, // harmony
    {One, 60, None, u"csengettek", u"Add -het: csenget + het + tek → csengethettek.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 60, None, u"csengethetsz", u"csengethetsz is the form for te; the answer is for ti: csengethettek.", Kind::Person, Helpful}, // person te
    {One, 60, None, u"csengethetitek", u"-hetitek is the definite ending (for a definite object); the form here is the indefinite csengethettek.", Kind::DefiniteForm, Helpful}, // definite
    {One, 60, None, u"csengettekhet", u"The person ending comes after -het: csenget + het + tek → csengethettek.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 60, None, u"csengethette", u"csengethette is a past form; the form here is the present csengethettek.", Kind::Tense, Helpful}, // one letter
    {One, 61, None, u"fájhet", u"fáj has back vowels (á), so -hat: fájhat.", Kind::Harmony, Helpful}, // harmony
    {One, 61, None, u"fáj", u"Add -hat: fáj + hat → fájhat.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 61, None, u"fájhatsz", u"fájhatsz is the form for te; the answer is for ő: fájhat.", Kind::Person, Helpful}, // person te
    {One, 61, None, u"fájhatja", u"fáj takes no object, so it has no definite forms: fájhat.", Kind::DefiniteForm, Helpful}, // definite
    {One, 61, None, u"fajhat", u"Check the accents: á, not a.", Kind::Accents, Helpful}, // accents dropped
    {One, 61, None, u"fájha", u"One letter is missing after 'fájha'.", Kind::OneLetter, Helpful}, // one letter
    {One, 62, None, u"fekhatsz", u"fekszik has front vowels (e), so -het: fekhetsz.", Kind::Harmony, Helpful}, // harmony
    {One, 62, None, u"fekszel", u"Add -het to the changed stem: fekszik → fekhet- (or feküdhet-): fekhetsz.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 62, None, u"fekhetek", u"fekhetek is the form for én; the answer is for te: fekhetsz.", Kind::Person, Helpful}, // person én
    {One, 62, None, u"fekheted", u"fekszik takes no object, so it has no definite forms: fekhetsz.", Kind::DefiniteForm, Helpful}, // definite
    {One, 62, None, u"fekhetel", u"After -het the indefinite te ending is -sz, not -el: fekhetsz.", Kind::EndingShape, Helpful}, // te -l
    {One, 62, None, u"fekszelhet", u"The person ending comes after -het: fekszik → fekhet- (or feküdhet-): fekhetsz.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 62, None, u"fekszhetsz", u"The stem changes: fekszik → fekhet- (or feküdhet-): fekhetsz.", Kind::StemChange, Helpful}, // plain stem
    {One, 62, None, u"fekhets", u"One letter is missing after 'fekhets'.", Kind::OneLetter, Helpful}, // one letter
    {One, 63, None, u"felkelhatünk", u"felkel: kel has front vowels (e), so -het: felkelhetünk.", Kind::Harmony, Helpful}, // harmony
    {One, 63, None, u"felkelünk", u"Add -het: felkel + het + ünk → felkelhetünk.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 63, None, u"felkelhetsz", u"felkelhetsz is the form for te; the answer is for mi: felkelhetünk.", Kind::Person, Helpful}, // person te
    {One, 63, None, u"felkelhetjük", u"felkel takes no object, so it has no definite forms: felkelhetünk.", Kind::DefiniteForm, Helpful}, // definite
    {One, 63, None, u"felkelünkhet", u"The person ending comes after -het: felkel + het + ünk → felkelhetünk.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 63, None, u"felkelhetunk", u"Check the accents: ü, not u.", Kind::Accents, Helpful}, // accents dropped
    {One, 63, None, u"felkelhetün", u"One letter is missing after 'felkelhetün'.", Kind::OneLetter, Helpful}, // one letter
    {One, 64, None, u"futballozhetok", u"futballozik has back vowels (u, a, o), so -hat: futballozhatok.", Kind::Harmony, Helpful}, // harmony
    {One, 64, None, u"futballozom", u"Add -hat: futballoz + hat + ok → futballozhatok.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 64, None, u"futballozhatsz", u"futballozhatsz is the form for te; the answer is for én: futballozhatok.", Kind::Person, Helpful}, // person te
    {One, 64, None, u"futballozhatom", u"futballozik takes no object, so it has no definite forms; after -hat the én ending is -ok, also for an -ik verb: futballozhatok.", Kind::DefiniteForm, Helpful}, // definite
    {One, 64, None, u"futballozikhatok", u"Drop -ik before -hat: futballozik → futballozhatok.", Kind::IkKept, Helpful}, // ik kept
    {One, 64, None, u"futballozomhat", u"The person ending comes after -hat: futballoz + hat + ok → futballozhatok.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 64, None, u"futballozhato", u"One letter is missing after 'futballozhato'.", Kind::OneLetter, Helpful}, // one letter
    {One, 65, None, u"gitározhet", u"gitározik has back vowels (á, o), so -hat: gitározhat.", Kind::Harmony, Helpful}, // harmony
    {One, 65, None, u"gitározik", u"Add -hat: gitároz + hat → gitározhat.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 65, None, u"gitározhatsz", u"gitározhatsz is the form for te; the answer is for ő: gitározhat.", Kind::Person, Helpful}, // person te
    {One, 65, None, u"gitározhatja", u"-hatja is the definite ending (for a definite object); the form here is the indefinite gitározhat.", Kind::DefiniteForm, Helpful}, // definite
    {One, 65, None, u"gitározikhat", u"Drop -ik before -hat: gitározik → gitározhat.", Kind::IkKept, Helpful}, // ik kept
    {One, 65, None, u"gitarozhat", u"Check the accents: á, not a.", Kind::Accents, Helpful}, // accents dropped
    {One, 65, None, u"gitározha", u"One letter is missing after 'gitározha'.", Kind::OneLetter, Helpful}, // one letter
    {One, 66, None, u"mehatünk", u"megy has front vowels (e), so -het: mehetünk.", Kind::Harmony, Helpful}, // harmony
    {One, 66, None, u"megyünk", u"Add -het to the changed stem: megy → mehet-: mehetünk.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 66, None, u"mehetsz", u"mehetsz is the form for te; the answer is for mi: mehetünk.", Kind::Person, Helpful}, // person te
    {One, 66, None, u"mehetjük", u"megy takes no object, so it has no definite forms: mehetünk.", Kind::DefiniteForm, Helpful}, // definite
    {One, 66, None, u"megyünkhet", u"The person ending comes after -het: megy → mehet-: mehetünk.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 66, None, u"megyhetünk", u"The stem changes: megy → mehet-: mehetünk.", Kind::StemChange, Helpful}, // plain stem
    {One, 66, None, u"mehetunk", u"Check the accents: ü, not u.", Kind::Accents, Helpful}, // accents dropped
    {One, 66, None, u"mehetün", u"One letter is missing after 'mehetün'.", Kind::OneLetter, Helpful}, // one letter
    {One, 67, None, u"köhöghatek", u"köhög has front vowels (ö), so -het: köhöghetek.", Kind::Harmony, Helpful}, // harmony
    {One, 67, None, u"köhögök", u"Add -het: köhög + het + ek → köhöghetek.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 67, None, u"köhöghetsz", u"köhöghetsz is the form for te; the answer is for én: köhöghetek.", Kind::Person, Helpful}, // person te
    {One, 67, None, u"köhöghetem", u"-hetem is the definite ending (for a definite object); the form here is the indefinite köhöghetek.", Kind::DefiniteForm, Helpful}, // definite
    {One, 67, None, u"köhögökhet", u"The person ending comes after -het: köhög + het + ek → köhöghetek.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 67, None, u"kohoghetek", u"Check the accents: ö, not o.", Kind::Accents, Helpful}, // accents dropped
    {One, 67, None, u"köhöghete", u"One letter is missing after 'köhöghete'.", Kind::OneLetter, Helpful}, // one letter
    {One, 68, None, u"maradhetunk", u"marad has back vowels (a), so -hat: maradhatunk.", Kind::Harmony, Helpful}, // harmony
    {One, 68, None, u"maradunk", u"Add -hat: marad + hat + unk → maradhatunk.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 68, None, u"maradhatsz", u"maradhatsz is the form for te; the answer is for mi: maradhatunk.", Kind::Person, Helpful}, // person te
    {One, 68, None, u"maradhatjuk", u"marad takes no object, so it has no definite forms: maradhatunk.", Kind::DefiniteForm, Helpful}, // definite
    {One, 68, None, u"maradunkhat", u"The person ending comes after -hat: marad + hat + unk → maradhatunk.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 68, None, u"maradhatun", u"One letter is missing after 'maradhatun'.", Kind::OneLetter, Helpful}, // one letter
    {One, 69, None, u"nyithetsz", u"The vowel of nyit (i) does not decide between -hat and -het; nyit takes -hat: nyithatsz.", Kind::Harmony, Helpful}, // harmony
    {One, 69, None, u"nyitsz", u"Add -hat: nyit + hat + sz → nyithatsz.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 69, None, u"nyithatok", u"nyithatok is the form for én; the answer is for te: nyithatsz.", Kind::Person, Helpful}, // person én
    {One, 69, None, u"nyithatod", u"-hatod is the definite ending (for a definite object); the form here is the indefinite nyithatsz.", Kind::DefiniteForm, Helpful}, // definite
    {One, 69, None, u"nyithatol", u"After -hat the indefinite te ending is -sz, not -ol: nyithatsz.", Kind::EndingShape, Helpful}, // te -l
    {One, 69, None, u"nyitszhat", u"The person ending comes after -hat: nyit + hat + sz → nyithatsz.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 69, None, u"nyithats", u"One letter is missing after 'nyithats'.", Kind::OneLetter, Helpful}, // one letter
    {One, 70, None, u"szédülhatnek", u"szédül has front vowels (é, ü), so -het: szédülhetnek.", Kind::Harmony, Helpful}, // harmony
    {One, 70, None, u"szédülnek", u"Add -het: szédül + het + nek → szédülhetnek.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 70, None, u"szédülhetsz", u"szédülhetsz is the form for te; the answer is for ők: szédülhetnek.", Kind::Person, Helpful}, // person te
    {One, 70, None, u"szédülhetik", u"szédül takes no object, so it has no definite forms: szédülhetnek.", Kind::DefiniteForm, Helpful}, // definite
    {One, 70, None, u"szédülnekhet", u"The person ending comes after -het: szédül + het + nek → szédülhetnek.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 70, None, u"szedulhetnek", u"Check the accents: é, not e.", Kind::Accents, Helpful}, // accents dropped
    {One, 70, None, u"szédülhetne", u"szédülhetne is a conditional form; the form here is the present szédülhetnek.", Kind::Tense, Helpful}, // one letter
    {One, 71, None, u"szerethatünk", u"szeret has front vowels (e), so -het: szerethetünk.", Kind::Harmony, Helpful}, // harmony
    {One, 71, None, u"szeretünk", u"Add -het: szeret + het + ünk → szerethetünk.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 71, None, u"szerethetsz", u"szerethetsz is the form for te; the answer is for mi: szerethetünk.", Kind::Person, Helpful}, // person te
    {One, 71, None, u"szerethetjük", u"-hetjük is the definite ending (for a definite object); the form here is the indefinite szerethetünk.", Kind::DefiniteForm, Helpful}, // definite
    {One, 71, None, u"szeretünkhet", u"The person ending comes after -het: szeret + het + ünk → szerethetünk.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 71, None, u"szerethetunk", u"Check the accents: ü, not u.", Kind::Accents, Helpful}, // accents dropped
    {One, 71, None, u"szerethetün", u"One letter is missing after 'szerethetün'.", Kind::OneLetter, Helpful}, // one letter
    {One, 72, None, u"tarthetnak", u"tart has back vowels (a), so -hat: tarthatnak.", Kind::Harmony, Helpful}, // harmony
    {One, 72, None, u"tartanak", u"Add -hat: tart + hat + nak → tarthatnak.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 72, None, u"tarthatsz", u"tarthatsz is the form for te; the answer is for ők: tarthatnak.", Kind::Person, Helpful}, // person te
    {One, 72, None, u"tarthatják", u"-hatják is the definite ending (for a definite object); the form here is the indefinite tarthatnak.", Kind::DefiniteForm, Helpful}, // definite
    {One, 72, None, u"tartanakhat", u"The person ending comes after -hat: tart + hat + nak → tarthatnak.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 72, None, u"tarthatna", u"tarthatna is a conditional form; the form here is the present tarthatnak.", Kind::Tense, Helpful}, // one letter
    {One, 73, None, u"úszhetok", u"úszik has back vowels (ú), so -hat: úszhatok.", Kind::Harmony, Helpful}, // harmony
    {One, 73, None, u"úszom", u"Add -hat: úsz + hat + ok → úszhatok.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 73, None, u"úszhatsz", u"úszhatsz is the form for te; the answer is for én: úszhatok.", Kind::Person, Helpful}, // person te
    {One, 73, None, u"úszhatom", u"-hatom is the definite ending (for a definite object); the form here is the indefinite úszhatok.", Kind::DefiniteForm, Helpful}, // definite
    {One, 73, None, u"úszikhatok", u"Drop -ik before -hat: úszik → úszhatok.", Kind::IkKept, Helpful}, // ik kept
    {One, 73, None, u"úszomhat", u"The person ending comes after -hat: úsz + hat + ok → úszhatok.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 73, None, u"uszhatok", u"Check the accents: ú, not u.", Kind::Accents, Helpful}, // accents dropped
    {One, 73, None, u"úszhato", u"One letter is missing after 'úszhato'.", Kind::OneLetter, Helpful}, // one letter
    {One, 74, None, u"ülhattek", u"ül has front vowels (ü), so -het: ülhettek.", Kind::Harmony, Helpful}, // harmony
    {One, 74, None, u"ültök", u"Add -het: ül + het + tek → ülhettek.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 74, None, u"ülhetsz", u"ülhetsz is the form for te; the answer is for ti: ülhettek.", Kind::Person, Helpful}, // person te
    {One, 74, None, u"ülhetitek", u"-hetitek is the definite ending (for a definite object); the form here is the indefinite ülhettek.", Kind::DefiniteForm, Helpful}, // definite
    {One, 74, None, u"ültökhet", u"The person ending comes after -het: ül + het + tek → ülhettek.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 74, None, u"ulhettek", u"Check the accents: ü, not u.", Kind::Accents, Helpful}, // accents dropped
    {One, 74, None, u"ülhette", u"ülhette is a past form; the form here is the present ülhettek.", Kind::Tense, Helpful}, // one letter
    {One, 75, None, u"labdázhetok", u"labdázik has back vowels (a, á), so -hat: labdázhatok.", Kind::Harmony, Helpful}, // harmony
    {One, 75, None, u"labdázom", u"Add -hat: labdáz + hat + ok → labdázhatok.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 75, None, u"labdázhatsz", u"labdázhatsz is the form for te; the answer is for én: labdázhatok.", Kind::Person, Helpful}, // person te
    {One, 75, None, u"labdázhatom", u"labdázik takes no object, so it has no definite forms; after -hat the én ending is -ok, also for an -ik verb: labdázhatok.", Kind::DefiniteForm, Helpful}, // definite
    {One, 75, None, u"labdázikhatok", u"Drop -ik before -hat: labdázik → labdázhatok.", Kind::IkKept, Helpful}, // ik kept
    {One, 75, None, u"labdázomhat", u"The person ending comes after -hat: labdáz + hat + ok → labdázhatok.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 75, None, u"labdazhatok", u"Check the accents: á, not a.", Kind::Accents, Helpful}, // accents dropped
    {One, 75, None, u"labdázhato", u"One letter is missing after 'labdázhato'.", Kind::OneLetter, Helpful}, // one letter
    {One, 76, None, u"mondhetsz", u"mond has back vowels (o), so -hat: mondhatsz.", Kind::Harmony, Helpful}, // harmony
    {One, 76, None, u"mondasz", u"Add -hat: mond + hat + sz → mondhatsz.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 76, None, u"mondhatok", u"mondhatok is the form for én; the answer is for te: mondhatsz.", Kind::Person, Helpful}, // person én
    {One, 76, None, u"mondhatod", u"-hatod is the definite ending (for a definite object); the form here is the indefinite mondhatsz.", Kind::DefiniteForm, Helpful}, // definite
    {One, 76, None, u"mondhatol", u"After -hat the indefinite te ending is -sz, not -ol: mondhatsz.", Kind::EndingShape, Helpful}, // te -l
    {One, 76, None, u"mondaszhat", u"The person ending comes after -hat: mond + hat + sz → mondhatsz.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 76, None, u"mondhats", u"One letter is missing after 'mondhats'.", Kind::OneLetter, Helpful}, // one letter
    {One, 77, None, u"bevehattek", u"bevesz: vesz has front vowels (e), so -het: bevehettek.", Kind::Harmony, Helpful}, // harmony
    {One, 77, None, u"bevesztek", u"Add -het to the changed stem: bevesz → bevehet-: bevehettek.", Kind::WithoutSuffix, Helpful}, // prompt copied
    {One, 77, None, u"bevehetsz", u"bevehetsz is the form for te; the answer is for ti: bevehettek.", Kind::Person, Helpful}, // person te
    {One, 77, None, u"bevehetitek", u"-hetitek is the definite ending (for a definite object); the form here is the indefinite bevehettek.", Kind::DefiniteForm, Helpful}, // definite
    {One, 77, None, u"bevesztekhet", u"The person ending comes after -het: bevesz → bevehet-: bevehettek.", Kind::EndingBeforeSuffix, Helpful}, // ending before
    {One, 77, None, u"beveszhettek", u"The stem changes: bevesz → bevehet-: bevehettek.", Kind::StemChange, Helpful}, // plain stem
    {One, 77, None, u"bevehette", u"bevehette is a past form; the form here is the present bevehettek.", Kind::Tense, Helpful}, // one letter
    {Two, 0, NotShown, u"Nem mehetsz el.", u"Here you grant the permission, without \"Nem\": Elmehetsz.", Kind::Sign, Helpful}, // refusal standard
    {Two, 0, NotShown, u"Igen, elmehetsz.", u"Only \"Elmehetsz.\" is asked here, without \"Igen\".", Kind::ExtraWords, Helpful}, // extra igen
    {Two, 0, NotShown, u"Mehetsz el.", u"In a plain grant the preverb el is joined in front: Elmehetsz.", Kind::PreverbOrder, Helpful}, // preverb grant
    {Two, 0, NotShown, u"Elmehetek.", u"Elmehetek is the form for én; the answer is for te: Elmehetsz.", Kind::Person, Helpful}, // person copy question
    {Two, 0, NotShown, u"Elmegyhetsz.", u"The stem changes: elmegy → elmehet-: Elmehetsz.", Kind::StemChange, Helpful}, // plain stem
    {Two, 0, NotShown, u"Elmész.", u"Add -het to the changed stem: elmegy → elmehet-: Elmehetsz.", Kind::WithoutSuffix, Helpful}, // no suffix
    {Two, 0, NotShown, u"Elmehatsz.", u"elmegy: megy has front vowels (e), so -het: Elmehetsz.", Kind::Harmony, Helpful}, // harmony
    {Two, 0, NotShown, u"Elmehetsz moziba.", u"Only \"Elmehetsz.\" is asked here, without \"moziba\".", Kind::ExtraWords, Helpful}, // extra moziba
    {Two, 0, NotShown, u"Elmehetel.", u"After -het the indefinite te ending is -sz, not -el: Elmehetsz.", Kind::EndingShape, Helpful}, // te -l
    {Two, 0, Forbidden, u"Nem elmehetsz.", u"After \"Nem\" the preverb el follows the verb: Nem mehetsz el.", Kind::PreverbOrder, Helpful}, // preverb nem
    {Two, 0, Forbidden, u"Elmehetsz.", u"The sign forbids it: refuse, with \"Nem\".", Kind::Sign, Helpful}, // grant forbidden
    {Two, 0, Forbidden, u"Nem mehetek el.", u"mehetek is the form for én; the answer is for te: mehetsz.", Kind::Person, Helpful}, // person
    {Two, 0, Forbidden, u"Nem, nem mehetsz el.", u"Only \"Nem mehetsz el.\" is asked here, without \"Nem\".", Kind::ExtraWords, Helpful}, // extra nem
    {Two, 0, NotShown, u"Nem tudom.", u"", Kind::None, Silent}, // not refusal
    {Two, 1, NotShown, u"Telefonálhatok.", u"Telefonálhatok is the form for én; the answer is for Ön: Telefonálhat.", Kind::Person, Helpful}, // person copy
    {Two, 1, NotShown, u"Telefonálhatsz.", u"Telefonálhatsz is the form for te; the answer is for Ön: Telefonálhat.", Kind::Person, Helpful}, // te for Ön
    {Two, 1, NotShown, u"Telefonálhet.", u"telefonál has back vowels (o, á), so -hat: Telefonálhat.", Kind::Harmony, Helpful}, // harmony
    {Two, 1, NotShown, u"Telefonál.", u"Add -hat: telefonál + hat → Telefonálhat.", Kind::WithoutSuffix, Helpful}, // no suffix
    {Two, 1, NotShown, u"Igen, telefonálhat.", u"Only \"Telefonálhat.\" is asked here, without \"Igen\".", Kind::ExtraWords, Helpful}, // extra
    {Two, 1, Forbidden, u"Nem telefonálhatsz.", u"telefonálhatsz is the form for te; the answer is for Ön: telefonálhat.", Kind::Person, Helpful}, // te for Ön
    {Two, 1, Forbidden, u"Nem telefonálhatok.", u"telefonálhatok is the form for én; the answer is for Ön: telefonálhat.", Kind::Person, Helpful}, // copy
    {Two, 1, Allowed, u"Nem telefonálhat.", u"The sign allows it: grant it, without \"Nem\".", Kind::Sign, Helpful}, // refusal allowed
    {Two, 2, NotShown, u"Ihatok.", u"Ihatok is the form for én; the answer is for te: Ihatsz.", Kind::Person, Helpful}, // copy
    {Two, 2, NotShown, u"Iszhatsz.", u"The stem changes: iszik → ihat-: Ihatsz.", Kind::StemChange, Helpful}, // plain stem
    {Two, 2, NotShown, u"Iszikhatsz.", u"The stem changes: iszik → ihat-: Ihatsz.", Kind::StemChange, Helpful}, // ik+plain
    {Two, 2, NotShown, u"Ihetsz.", u"The vowel of iszik (i) does not decide between -hat and -het; iszik takes -hat: Ihatsz.", Kind::Harmony, Helpful}, // harmony i-verb
    {Two, 2, NotShown, u"Ihatsz kávét.", u"Only \"Ihatsz.\" is asked here, without \"kávét\".", Kind::ExtraWords, Helpful}, // extra
    {Two, 2, NotShown, u"Iszol.", u"Add -hat to the changed stem: iszik → ihat-: Ihatsz.", Kind::WithoutSuffix, Helpful}, // no suffix
    {Two, 2, NotShown, u"Ihatod.", u"-hatod is the definite ending (for a definite object); the form here is the indefinite Ihatsz.", Kind::DefiniteForm, Helpful}, // definite
    {Two, 2, Forbidden, u"Nem iszhatsz.", u"The stem changes: iszik → ihat-: ihatsz.", Kind::StemChange, Helpful}, // plain stem refusal
    {Two, 2, Forbidden, u"Ihatsz.", u"The sign forbids it: refuse, with \"Nem\".", Kind::Sign, Helpful}, // grant
    {Two, 3, NotShown, u"Vehetek.", u"Vehetek is the form for én; the answer is for te: Vehetsz.", Kind::Person, Helpful}, // copy
    {Two, 3, NotShown, u"Veszhetsz.", u"The stem changes: vesz → vehet-: Vehetsz.", Kind::StemChange, Helpful}, // plain stem
    {Two, 3, NotShown, u"Vehatsz.", u"vesz has front vowels (e), so -het: Vehetsz.", Kind::Harmony, Helpful}, // harmony
    {Two, 3, NotShown, u"Vehetsz egy süteményt.", u"Only \"Vehetsz.\" is asked here, without \"egy süteményt\".", Kind::ExtraWords, Helpful}, // extra
    {Two, 3, NotShown, u"Veheted.", u"-heted is the definite ending (for a definite object); the form here is the indefinite Vehetsz.", Kind::DefiniteForm, Helpful}, // definite
    {Two, 3, NotShown, u"Vehetel.", u"After -het the indefinite te ending is -sz, not -el: Vehetsz.", Kind::EndingShape, Helpful}, // te -l
    {Two, 3, Forbidden, u"Nem veszhetsz.", u"The stem changes: vesz → vehet-: vehetsz.", Kind::StemChange, Helpful}, // plain
    {Two, 4, NotShown, u"Kimehetünk.", u"Kimehetünk is the form for mi; the answer is for ti: Kimehettek.", Kind::Person, Helpful}, // copy
    {Two, 4, NotShown, u"Kimegyhettek.", u"The stem changes: kimegy → kimehet-: Kimehettek.", Kind::StemChange, Helpful}, // plain
    {Two, 4, NotShown, u"Kimehetsz.", u"Kimehetsz is the form for te; the answer is for ti: Kimehettek.", Kind::Person, Helpful}, // person te
    {Two, 4, NotShown, u"Mehettek ki.", u"In a plain grant the preverb ki is joined in front: Kimehettek.", Kind::PreverbOrder, Helpful}, // preverb grant
    {Two, 4, Forbidden, u"Nem kimehettek.", u"After \"Nem\" the preverb ki follows the verb: Nem mehettek ki.", Kind::PreverbOrder, Helpful}, // preverb nem
    {Two, 4, Forbidden, u"Nem mehetünk ki.", u"mehetünk is the form for mi; the answer is for ti: mehettek.", Kind::Person, Helpful}, // person
    {Two, 4, Forbidden, u"Nem mehettek.", u"The preverb ki is missing; after \"Nem\" it follows the verb: Nem mehettek ki.", Kind::MissingPreverb, Helpful}, // missing preverb
    {Two, 5, NotShown, u"Pihenhetünk.", u"Pihenhetünk is the form for mi; the answer is for Önök: Pihenhetnek.", Kind::Person, Helpful}, // copy
    {Two, 5, NotShown, u"Pihenhet.", u"Pihenhet is the form for Ön; the answer is for Önök: Pihenhetnek.", Kind::Person, Helpful}, // Ön for Önök
    {Two, 5, NotShown, u"Pihenhettek.", u"Pihenhettek is the form for ti; the answer is for Önök: Pihenhetnek.", Kind::Person, Helpful}, // ti for Önök
    {Two, 5, NotShown, u"Pihenhatnak.", u"pihen has front vowels (e), so -het: Pihenhetnek.", Kind::Harmony, Helpful}, // harmony
    {Two, 5, NotShown, u"Pihennek.", u"Add -het: pihen + het + nek → Pihenhetnek.", Kind::WithoutSuffix, Helpful}, // no suffix
    {Two, 5, Forbidden, u"Nem pihenhettek.", u"pihenhettek is the form for ti; the answer is for Önök: pihenhetnek.", Kind::Person, Helpful}, // ti
    {Two, 6, NotShown, u"Kaphatunk.", u"Kaphatunk is the form for mi; the answer is for ti: Kaphattok.", Kind::Person, Helpful}, // copy
    {Two, 6, NotShown, u"Kaphattok egy bélyeget.", u"Only \"Kaphattok.\" is asked here, without \"egy bélyeget\".", Kind::ExtraWords, Helpful}, // extra
    {Two, 6, NotShown, u"Kaphettek.", u"kap has back vowels (a), so -hat: Kaphattok.", Kind::Harmony, Helpful}, // harmony
    {Two, 6, NotShown, u"Kaphatnak.", u"Kaphatnak is the form for Önök; the answer is for ti: Kaphattok.", Kind::Person, Helpful}, // Önök
    {Two, 7, NotShown, u"Bemehetünk.", u"Bemehetünk is the form for mi; the answer is for Önök: Bemehetnek.", Kind::Person, Helpful}, // copy
    {Two, 7, NotShown, u"Bemegyhetnek.", u"The stem changes: bemegy → bemehet-: Bemehetnek.", Kind::StemChange, Helpful}, // plain
    {Two, 7, Forbidden, u"Nem bemehetnek.", u"After \"Nem\" the preverb be follows the verb: Nem mehetnek be.", Kind::PreverbOrder, Helpful}, // preverb
    {Two, 7, NotShown, u"Mehetnek be.", u"In a plain grant the preverb be is joined in front: Bemehetnek.", Kind::PreverbOrder, Helpful}, // preverb grant
    {Two, 8, NotShown, u"Visszamehetek.", u"Visszamehetek is the form for én; the answer is for te: Visszamehetsz.", Kind::Person, Helpful}, // copy
    {Two, 8, Forbidden, u"Nem visszamehetsz.", u"After \"Nem\" the preverb vissza follows the verb: Nem mehetsz vissza.", Kind::PreverbOrder, Helpful}, // preverb
    {Two, 8, NotShown, u"Visszamegyhetsz.", u"The stem changes: visszamegy → visszamehet-: Visszamehetsz.", Kind::StemChange, Helpful}, // plain
    {Two, 9, NotShown, u"Lemehetek.", u"Lemehetek is the form for én; the answer is for Ön: Lemehet.", Kind::Person, Helpful}, // copy
    {Two, 9, NotShown, u"Lemehetsz.", u"Lemehetsz is the form for te; the answer is for Ön: Lemehet.", Kind::Person, Helpful}, // te for Ön
    {Two, 9, Forbidden, u"Nem lemehet.", u"After \"Nem\" the preverb le follows the verb: Nem mehet le.", Kind::PreverbOrder, Helpful}, // preverb
    {Two, 9, NotShown, u"Lemegyhet.", u"The stem changes: lemegy → lemehet-: Lemehet.", Kind::StemChange, Helpful}, // plain
    {Two, 9, Forbidden, u"Nem mehet el.", u"le (down), not el (away): Nem mehet le.", Kind::OtherPreverb, Helpful}, // other preverb
    {Two, 9, NotShown, u"Elmehet.", u"le (down), not el (away): Lemehet.", Kind::OtherPreverb, Helpful}, // other preverb
    {Two, 0, Forbidden, u"Nem mehetsz le.", u"el (away), not le (down): Nem mehetsz el.", Kind::OtherPreverb, Helpful}, // other preverb
    {Two, 18, Forbidden, u"Nem mehet be.", u"ki (out), not be (in): Nem mehet ki.", Kind::OtherPreverb, Helpful}, // other preverb
    {Two, 7, NotShown, u"Kimehetnek.", u"be (in), not ki (out): Bemehetnek.", Kind::OtherPreverb, Helpful}, // other preverb
    {Two, 14, NotShown, u"Lekelhet.", u"", Kind::None, SilentMissed}, // other preverb, kel
    {Two, 12, Forbidden, u"Nem öltözhet el.", u"", Kind::None, SilentMissed}, // other preverb, no direction
    {Two, 8, NotShown, u"Elmehetsz.", u"vissza (back), not el (away): Visszamehetsz.", Kind::OtherPreverb, Helpful}, // other preverb
    {Two, 0, NotShown, u"Megmehetsz.", u"", Kind::None, SilentMissed}, // meg, no meaning of its own
    {Two, 10, NotShown, u"Ehetünk.", u"Ehetünk is the form for mi; the answer is for ti: Ehettek.", Kind::Person, Helpful}, // copy
    {Two, 10, NotShown, u"Eszhettek.", u"The stem changes: eszik → ehet-: Ehettek.", Kind::StemChange, Helpful}, // plain
    {Two, 10, NotShown, u"Eszikhettek.", u"The stem changes: eszik → ehet-: Ehettek.", Kind::StemChange, Helpful}, // ik plain
    {Two, 10, NotShown, u"Ehettek valamit.", u"Only \"Ehettek.\" is asked here, without \"valamit\".", Kind::ExtraWords, Helpful}, // extra
    {Two, 10, NotShown, u"Ehatok.", u"", Kind::None, SilentMissed}, // harmony+person
    {Two, 10, Forbidden, u"Nem eszhettek.", u"The stem changes: eszik → ehet-: ehettek.", Kind::StemChange, Helpful}, // plain refusal
    {Two, 11, NotShown, u"Ihatunk.", u"Ihatunk is the form for mi; the answer is for ti: Ihattok.", Kind::Person, Helpful}, // copy
    {Two, 11, NotShown, u"Ihattok egy kis vizet.", u"Only \"Ihattok.\" is asked here, without \"egy kis vizet\".", Kind::ExtraWords, Helpful}, // extra
    {Two, 11, NotShown, u"Iszhattok.", u"The stem changes: iszik → ihat-: Ihattok.", Kind::StemChange, Helpful}, // plain
    {Two, 12, NotShown, u"Felöltözhetek.", u"Felöltözhetek is the form for én; the answer is for Ön: Felöltözhet.", Kind::Person, Helpful}, // copy
    {Two, 12, NotShown, u"Felöltözikhet.", u"Drop -ik before -het: felöltözik → Felöltözhet.", Kind::IkKept, Helpful}, // ik kept
    {Two, 12, NotShown, u"Felöltözhat.", u"felöltözik: öltözik has front vowels (ö), so -het: Felöltözhet.", Kind::Harmony, Helpful}, // harmony
    {Two, 12, Forbidden, u"Nem felöltözhet.", u"After \"Nem\" the preverb fel follows the verb: Nem öltözhet fel.", Kind::PreverbOrder, Helpful}, // preverb
    {Two, 12, NotShown, u"Öltözhet fel.", u"In a plain grant the preverb fel is joined in front: Felöltözhet.", Kind::PreverbOrder, Helpful}, // preverb grant
    {Two, 13, NotShown, u"Elmehetünk.", u"Elmehetünk is the form for mi; the answer is for Önök: Elmehetnek.", Kind::Person, Helpful}, // copy
    {Two, 13, NotShown, u"Elmehet.", u"Elmehet is the form for Ön; the answer is for Önök: Elmehetnek.", Kind::Person, Helpful}, // Ön
    {Two, 13, Forbidden, u"Nem elmehetnek.", u"After \"Nem\" the preverb el follows the verb: Nem mehetnek el.", Kind::PreverbOrder, Helpful}, // preverb
    {Two, 14, NotShown, u"Felkelhetek.", u"Felkelhetek is the form for én; the answer is for Ön: Felkelhet.", Kind::Person, Helpful}, // copy
    {Two, 14, Forbidden, u"Nem felkelhet.", u"After \"Nem\" the preverb fel follows the verb: Nem kelhet fel.", Kind::PreverbOrder, Helpful}, // preverb
    {Two, 14, NotShown, u"Felkelhetsz.", u"Felkelhetsz is the form for te; the answer is for Ön: Felkelhet.", Kind::Person, Helpful}, // te
    {Two, 14, NotShown, u"Felkelhet ma délután.", u"Only \"Felkelhet.\" is asked here, without \"ma délután\".", Kind::ExtraWords, Helpful}, // extra
    {Two, 15, NotShown, u"Beülhetek.", u"Beülhetek is the form for én; the answer is for te: Beülhetsz.", Kind::Person, Helpful}, // copy
    {Two, 15, Forbidden, u"Nem beülhetsz.", u"After \"Nem\" the preverb be follows the verb: Nem ülhetsz be.", Kind::PreverbOrder, Helpful}, // preverb
    {Two, 15, NotShown, u"Beülhetel.", u"After -het the indefinite te ending is -sz, not -el: Beülhetsz.", Kind::EndingShape, Helpful}, // te l
    {Two, 16, NotShown, u"Sakkozhatunk.", u"Sakkozhatunk is the form for mi; the answer is for ti: Sakkozhattok.", Kind::Person, Helpful}, // copy
    {Two, 16, NotShown, u"Sakkozikhattok.", u"Drop -ik before -hat: sakkozik → Sakkozhattok.", Kind::IkKept, Helpful}, // ik
    {Two, 16, NotShown, u"Sakkozhettek.", u"sakkozik has back vowels (a, o), so -hat: Sakkozhattok.", Kind::Harmony, Helpful}, // harmony
    {Two, 16, NotShown, u"Sakkozhattok ma este.", u"Only \"Sakkozhattok.\" is asked here, without \"ma este\".", Kind::ExtraWords, Helpful}, // extra
    {Two, 17, NotShown, u"Vehetünk.", u"Vehetünk is the form for mi; the answer is for Önök: Vehetnek.", Kind::Person, Helpful}, // copy
    {Two, 17, NotShown, u"Vehettek.", u"Vehettek is the form for ti; the answer is for Önök: Vehetnek.", Kind::Person, Helpful}, // ti for Önök
    {Two, 17, NotShown, u"Veszhetnek.", u"The stem changes: vesz → vehet-: Vehetnek.", Kind::StemChange, Helpful}, // plain
    {Two, 18, NotShown, u"Kimehetek.", u"Kimehetek is the form for én; the answer is for Ön: Kimehet.", Kind::Person, Helpful}, // copy
    {Two, 18, Forbidden, u"Nem kimehet.", u"After \"Nem\" the preverb ki follows the verb: Nem mehet ki.", Kind::PreverbOrder, Helpful}, // preverb
    {Two, 18, NotShown, u"Kimehetsz.", u"Kimehetsz is the form for te; the answer is for Ön: Kimehet.", Kind::Person, Helpful}, // te for Ön
    {Two, 19, NotShown, u"Bérelhetünk.", u"Bérelhetünk is the form for mi; the answer is for Önök: Bérelhetnek.", Kind::Person, Helpful}, // copy
    {Two, 19, NotShown, u"Bérelhatnak.", u"bérel has front vowels (é, e), so -het: Bérelhetnek.", Kind::Harmony, Helpful}, // harmony
    {Two, 19, NotShown, u"Bérelhettek.", u"Bérelhettek is the form for ti; the answer is for Önök: Bérelhetnek.", Kind::Person, Helpful}, // ti
    {Two, 20, NotShown, u"Írhatok.", u"Írhatok is the form for én; the answer is for te: Írhatsz.", Kind::Person, Helpful}, // copy
    {Two, 20, NotShown, u"Írhetsz.", u"The vowel of ír (í) does not decide between -hat and -het; ír takes -hat: Írhatsz.", Kind::Harmony, Helpful}, // harmony i
    {Two, 20, NotShown, u"Írhatsz egy levelet.", u"Only \"Írhatsz.\" is asked here, without \"egy levelet\".", Kind::ExtraWords, Helpful}, // extra
    {Two, 20, NotShown, u"Írhatod.", u"-hatod is the definite ending (for a definite object); the form here is the indefinite Írhatsz.", Kind::DefiniteForm, Helpful}, // definite
    {Two, 20, NotShown, u"Irhatsz.", u"Check the accents: Í, not I.", Kind::Accents, Helpful}, // accents
    {Three, 0, None, u"pénzed", u"Nekem goes with the én form (-m): pénzem.", Kind::DativeAgreement, Helpful}, // dative
    {Three, 0, None, u"pénze", u"Nekem goes with the én form (-m): pénzem.", Kind::DativeAgreement, Helpful}, // dative
    {Three, 0, None, u"pénz", u"Nekem goes with the én form (-m): pénzem.", Kind::DativeAgreement, Helpful}, // no ending
    {Three, 1, None, u"lakásom", u"Neked goes with the te form (-d): lakásod.", Kind::DativeAgreement, Helpful}, // dative
    {Three, 1, None, u"lakása", u"Neked goes with the te form (-d): lakásod.", Kind::DativeAgreement, Helpful}, // dative
    {Three, 1, None, u"lakásad", u"One letter is wrong after 'lakás'.", Kind::OneLetter, Unhelpful}, // linking vowel
    {Three, 2, None, u"autód", u"Önnek takes the third person, as Ön does: autója.", Kind::DativeAgreement, Helpful}, // Ön
    {Three, 2, None, u"autóm", u"Önnek takes the third person, as Ön does: autója.", Kind::DativeAgreement, Helpful}, // dative
    {Three, 2, None, u"autója?", u"One \"?\" too many after 'autója'.", Kind::OneLetter, Helpful}, // punct
    {Three, 2, None, u"autoja", u"Check the accents: ó, not o.", Kind::Accents, Helpful}, // accent
    {Three, 3, None, u"hajad", u"Neki goes with the third-person form: haja.", Kind::DativeAgreement, Helpful}, // dative
    {Three, 3, None, u"hajam", u"Neki goes with the third-person form: haja.", Kind::DativeAgreement, Helpful}, // dative
    {Three, 3, None, u"hajja", u"A single j here: haja.", Kind::Spelling, Helpful}, // spelling
    {Three, 4, None, u"szótárad", u"Kinek goes with the third-person form: szótára.", Kind::DativeAgreement, Helpful}, // dative
    {Three, 4, None, u"szótárja", u"One letter too many after 'szótár'.", Kind::OneLetter, Unhelpful}, // variant
    {Three, 5, None, u"erkélye", u"Neked goes with the te form (-d): erkélyed.", Kind::DativeAgreement, Helpful}, // dative
    {Three, 5, None, u"erkélyem", u"Neked goes with the te form (-d): erkélyed.", Kind::DativeAgreement, Helpful}, // dative
    {Three, 6, None, u"buszjegyed", u"Önnek takes the third person, as Ön does: buszjegye.", Kind::DativeAgreement, Helpful}, // Ön
    {Three, 6, None, u"buszjegyem", u"Önnek takes the third person, as Ön does: buszjegye.", Kind::DativeAgreement, Helpful}, // dative
    {Three, 7, None, u"Nekem", u"könyved is the te form (-d), so Neked.", Kind::DativeAgreement, Helpful}, // dative gap
    {Three, 7, None, u"Neki", u"könyved is the te form (-d), so Neked.", Kind::DativeAgreement, Helpful}, // dative gap
    {Three, 7, None, u"Te", u"With van and nincs the owner takes the dative: Te → Neked.", Kind::PronounForDative, Helpful}, // pronoun
    {Three, 8, None, u"Neked", u"barátom is the én form (-m), so Nekem.", Kind::DativeAgreement, Helpful}, // dative gap
    {Three, 8, None, u"Én", u"With van and nincs the owner takes the dative: Én → Nekem.", Kind::PronounForDative, Helpful}, // pronoun
    {Three, 8, None, u"Nekem nincs", u"Only \"Nekem\" is asked here, without \"nincs\".", Kind::ExtraWords, Helpful}, // extra
    {Three, 9, None, u"Neki", u"kamrád is the te form (-d), so Neked.", Kind::DativeAgreement, Helpful}, // dative gap
    {Three, 10, None, u"Neked", u"órája is the third-person form, so Neki (or Önnek).", Kind::DativeAgreement, Helpful}, // dative gap
    {Three, 10, None, u"Nekem", u"órája is the third-person form, so Neki (or Önnek).", Kind::DativeAgreement, Helpful}, // dative gap
    {Three, 10, None, u"Ő", u"With van and nincs the owner takes the dative: Ő → Neki.", Kind::PronounForDative, Helpful}, // pronoun
    {Three, 11, None, u"Nekem", u"evőeszközöd is the te form (-d), so Neked.", Kind::DativeAgreement, Helpful}, // dative gap
    {Three, 12, None, u"Neked", u"fürdőszobám is the én form (-m), so Nekem.", Kind::DativeAgreement, Helpful}, // dative gap
    {Three, 13, None, u"Nekem", u"magyarórád is the te form (-d), so Neked.", Kind::DativeAgreement, Helpful}, // dative
    {Three, 13, None, u"neked", u"Check the capital letters.", Kind::Capitals, Helpful}, // capitals
    {Three, 14, None, u"haját", u"", Kind::None, SilentMissed}, // case
    {Three, 14, None, u"hajad", u"Évának goes with the third-person form: haja.", Kind::DativeAgreement, Helpful}, // dative
    {Three, 15, None, u"Neki", u"húgom is the én form (-m), so Nekem.", Kind::DativeAgreement, Helpful}, // dative
    {Three, 16, None, u"Neked", u"telefonja is the third-person form, so Neki (or Önnek).", Kind::DativeAgreement, Helpful}, // dative
    {Three, 16, None, u"Nektek", u"telefonja is the third-person form, so Neki (or Önnek).", Kind::DativeAgreement, Helpful}, // dative
    {Three, 10, None, u"Nekik", u"órája is the singular third-person form (his, her, its, or Ön's), so Neki (or Önnek); Nekik would need órájuk.", Kind::DativeAgreement, Helpful}, // plural dative
    {Three, 10, None, u"Önöknek", u"órája is the singular third-person form (his, her, its, or Ön's), so Neki (or Önnek); Önöknek would need órájuk.", Kind::DativeAgreement, Helpful}, // plural dative
    {Three, 10, None, u"Nekünk", u"órája is the third-person form, so Neki (or Önnek).", Kind::DativeAgreement, Helpful}, // plural dative, other person
    {Three, 16, None, u"Nekik", u"telefonja is the singular third-person form (his, her, its, or Ön's), so Neki (or Önnek); Nekik would need telefonjuk.", Kind::DativeAgreement, Helpful}, // plural dative
    {Three, 16, None, u"Önöknek", u"telefonja is the singular third-person form (his, her, its, or Ön's), so Neki (or Önnek); Önöknek would need telefonjuk.", Kind::DativeAgreement, Helpful}, // plural dative
    {Three, 8, None, u"Nekünk", u"Nekünk is the dative of mi; barátom is the én form (-m), so Nekem.", Kind::DativeAgreement, Helpful}, // plural dative, same person
    {Three, 7, None, u"Nektek", u"Nektek is the dative of ti; könyved is the te form (-d), so Neked.", Kind::DativeAgreement, Helpful}, // plural dative, same person
    {Three, 8, None, u"Nekik", u"barátom is the én form (-m), so Nekem.", Kind::DativeAgreement, Helpful}, // plural dative, other person
    {Three, 17, None, u"telefonje", u"The last vowel of telefon is the back vowel o, so -ja: telefonja.", Kind::Harmony, Helpful}, // harmony
    {Three, 17, None, u"telefona", u"One letter is missing after 'telefon'.", Kind::OneLetter, Unhelpful}, // j
    {Three, 17, None, u"telefonod", u"Jánosnak goes with the third-person form: telefonja.", Kind::DativeAgreement, Helpful}, // dative
    {Three, 18, None, u"bajuszja", u"One letter too many after 'bajusz'.", Kind::OneLetter, Unhelpful}, // j
    {Three, 18, None, u"bajuszod", u"Gábornak goes with the third-person form: bajusza.", Kind::DativeAgreement, Helpful}, // dative
    {Three, 19, None, u"időd", u"Nekem goes with the én form (-m): időm.", Kind::DativeAgreement, Helpful}, // dative
        {Three, 19, None, u"idő", u"Nekem goes with the én form (-m): időm.", Kind::DativeAgreement, Helpful}, // none
    {Three, 20, None, u"szemem", u"Marinak goes with the third-person form: szeme.", Kind::DativeAgreement, Helpful}, // dative
    {Three, 20, None, u"szema", u"szem has front vowels, so -e: szeme.", Kind::Harmony, Helpful}, // harmony
    {Three, 21, None, u"gyereked", u"Önnek takes the third person, as Ön does: gyereke.", Kind::DativeAgreement, Helpful}, // Ön
    {Three, 21, None, u"gyereke?", u"One \"?\" too many after 'gyereke'.", Kind::OneLetter, Helpful}, // punct
    {Three, 22, None, u"pénzem", u"Kinek goes with the third-person form: pénze.", Kind::DativeAgreement, Helpful}, // dative
    {Three, 23, None, u"Nekem", u"szótárad is the te form (-d), so Neked.", Kind::DativeAgreement, Helpful}, // dative
    {Three, 24, None, u"Neked", u"influenzám is the én form (-m), so Nekem.", Kind::DativeAgreement, Helpful}, // dative
    {Three, 25, None, u"villamosjegyed", u"Nekem goes with the én form (-m): villamosjegyem.", Kind::DativeAgreement, Helpful}, // dative
    {Three, 26, None, u"lázad", u"Önnek takes the third person, as Ön does: láza.", Kind::DativeAgreement, Helpful}, // Ön
    {Three, 26, None, u"lázam", u"Önnek takes the third person, as Ön does: láza.", Kind::DativeAgreement, Helpful}, // dative
    {Three, 27, None, u"pályaudvarja", u"One letter too many after 'pályaudvar'.", Kind::OneLetter, Unhelpful}, // j
    {Three, 28, None, u"családod", u"Neki goes with the third-person form: családja.", Kind::DativeAgreement, Helpful}, // dative
    {Three, 28, None, u"családa", u"One letter is missing after 'család'.", Kind::OneLetter, Unhelpful}, // j
    {Three, 29, None, u"étvágyja", u"One letter too many after 'étvágy'.", Kind::OneLetter, Unhelpful}, // j
    {Three, 30, None, u"Neked", u"étvágyam is the én form (-m), so Nekem.", Kind::DativeAgreement, Helpful}, // dative
    {Three, 31, None, u"Nekem", u"lázad is the te form (-d), so Neked.", Kind::DativeAgreement, Helpful}, // dative
    {Three, 32, None, u"Neki", u"szemüveged is the te form (-d), so Neked.", Kind::DativeAgreement, Helpful}, // dative
    {One, 9, None, u"mehetsz", u"The preverb el is missing: elmehetsz.", Kind::MissingPreverb, Helpful}, // preverb dropped
    {One, 11, None, u"szállhattok", u"The preverb be is missing: beszállhattok.", Kind::MissingPreverb, Helpful}, // preverb dropped
    {One, 15, None, u"jöhettek", u"The preverb be is missing: bejöhettek.", Kind::MissingPreverb, Helpful}, // preverb dropped
    {One, 19, None, u"jöhetsz", u"The preverb el is missing: eljöhetsz.", Kind::MissingPreverb, Helpful}, // preverb dropped
    {One, 23, None, u"vetkőzhetsz", u"The preverb le is missing: levetkőzhetsz.", Kind::MissingPreverb, Helpful}, // preverb dropped
    {One, 50, None, u"szállhattok", u"The preverb fel is missing: felszállhattok.", Kind::MissingPreverb, Helpful}, // preverb dropped
    {One, 53, None, u"öltözhetsz", u"The preverb fel is missing: felöltözhetsz.", Kind::MissingPreverb, Helpful}, // preverb dropped
    {One, 59, None, u"fordulhatnak", u"The preverb be is missing: befordulhatnak.", Kind::MissingPreverb, Helpful}, // preverb dropped
    {One, 63, None, u"kelhetünk", u"The preverb fel is missing: felkelhetünk.", Kind::MissingPreverb, Helpful}, // preverb dropped
    {One, 77, None, u"vehettek", u"The preverb be is missing: bevehettek.", Kind::MissingPreverb, Helpful}, // preverb dropped
    {Two, 0, Allowed, u"Mehetsz.", u"The preverb el is missing: Elmehetsz.", Kind::MissingPreverb, Helpful}, // preverb dropped
    {Two, 0, Forbidden, u"Nem mehetsz.", u"The preverb el is missing; after \"Nem\" it follows the verb: Nem mehetsz el.", Kind::MissingPreverb, Helpful}, // preverb dropped
    {Two, 8, NotShown, u"Mehetsz.", u"The preverb vissza is missing: Visszamehetsz.", Kind::MissingPreverb, Helpful}, // preverb dropped
    {Two, 8, Forbidden, u"Nem mehetsz.", u"The preverb vissza is missing; after \"Nem\" it follows the verb: Nem mehetsz vissza.", Kind::MissingPreverb, Helpful}, // preverb dropped
    {Two, 12, Forbidden, u"Nem öltözhet.", u"The preverb fel is missing; after \"Nem\" it follows the verb: Nem öltözhet fel.", Kind::MissingPreverb, Helpful}, // preverb dropped
    {Two, 14, Forbidden, u"Nem kelhet.", u"The preverb fel is missing; after \"Nem\" it follows the verb: Nem kelhet fel.", Kind::MissingPreverb, Helpful}, // preverb dropped
    {Two, 15, NotShown, u"Ülhetsz.", u"The preverb be is missing: Beülhetsz.", Kind::MissingPreverb, Helpful}, // preverb dropped
    {Two, 18, NotShown, u"Mehet.", u"The preverb ki is missing: Kimehet.", Kind::MissingPreverb, Helpful}, // preverb dropped
    {Three, 10, None, u"Ön", u"With van and nincs the owner takes the dative: Ön → Önnek.", Kind::PronounForDative, Helpful}, // pronoun
    {Three, 7, None, u"Én", u"Én is the plain pronoun; könyved is the te form (-d), so the dative Neked.", Kind::PronounForDative, Helpful}, // pronoun, person
    {Three, 16, None, u"Ő", u"With van and nincs the owner takes the dative: Ő → Neki.", Kind::PronounForDative, Helpful}, // pronoun
    {Three, 12, None, u"Én", u"With van and nincs the owner takes the dative: Én → Nekem.", Kind::PronounForDative, Helpful}, // pronoun
    {Three, 15, None, u"Te", u"Te is the plain pronoun; húgom is the én form (-m), so the dative Nekem.", Kind::PronounForDative, Helpful}, // pronoun, person
    {Three, 13, None, u"te", u"With van and nincs the owner takes the dative: te → Neked.", Kind::PronounForDative, Helpful}, // pronoun
    {Three, 2, None, u"autó", u"Önnek takes the third person, as Ön does: autója.", Kind::DativeAgreement, Helpful}, // no ending
    {Three, 17, None, u"telefon", u"Jánosnak goes with the third-person form: telefonja.", Kind::DativeAgreement, Helpful}, // no ending
    {Three, 25, None, u"villamosjegy", u"Nekem goes with the én form (-m): villamosjegyem.", Kind::DativeAgreement, Helpful}, // no ending
    {Three, 5, None, u"erkély", u"Neked goes with the te form (-d): erkélyed.", Kind::DativeAgreement, Helpful}, // no ending
    {Three, 4, None, u"szótár", u"Kinek goes with the third-person form: szótára.", Kind::DativeAgreement, Helpful}, // no ending
    {Five, 0, Mari, u"nem", u"nem alone leaves out the verb; the negative of van is nincs: nincs.", Kind::Negation, Helpful}, // base
    {Five, 0, Mari, u"nincsen", u"nincsen is also correct Hungarian; this exercise practises nincs.", Kind::AlsoCorrect, Helpful}, // also
    {Five, 0, Mari, u"nem van", u"The negative of van is nincs, not nem van: nincs.", Kind::Negation, Helpful}, // english
    {Five, 0, En, u"nem vagy", u"nem vagy is the form for te; the text is told by én: nem vagyok.", Kind::Person, Helpful}, // person
    {Five, 0, En, u"nincs", u"nincs is the form for Mari; the text is told by én: nem vagyok.", Kind::Person, Helpful}, // person
    {Five, 0, Te, u"nem vagyok", u"nem vagyok is the form for én; the text is addressed to te: nem vagy.", Kind::Person, Helpful}, // person
    {Five, 0, Te, u"nem vagy jól", u"Only \"nem vagy\" is asked here, without \"jól\".", Kind::ExtraWords, Helpful}, // extra
    {Five, 1, Mari, u"jó", u"jó is the word as the gap gives it; the text needs its form jól.", Kind::BaseForm, Helpful}, // base
    {Five, 2, Mari, u"a fejem", u"a fejem is the form for én; the text is about Mari: a feje.", Kind::Person, Helpful}, // person
    {Five, 2, En, u"a fejed", u"a fejed is the form for te; the text is told by én: a fejem.", Kind::Person, Helpful}, // person
    {Five, 2, Te, u"a fejem", u"a fejem is the form for én; the text is addressed to te: a fejed.", Kind::Person, Helpful}, // person
    {Five, 2, Te, u"fejed", u"The text has the article a here: a fejed.", Kind::Article, Helpful}, // article
    {Five, 3, Mari, u"a gyomora", u"One letter too many after 'a gyom'.", Kind::OneLetter, Unhelpful}, // stem
    {Five, 3, En, u"a gyomorom", u"One letter too many after 'a gyom'.", Kind::OneLetter, Unhelpful}, // stem
    {Five, 3, Te, u"a gyomra", u"a gyomra is the form for Mari; the text is addressed to te: a gyomrod.", Kind::Person, Helpful}, // person
    {Five, 4, En, u"Étvágyad", u"Étvágyad is the form for te; the text is told by én: Étvágyam.", Kind::Person, Helpful}, // person
    {Five, 4, Mari, u"Étvágyja", u"One letter too many after 'Étvágy'.", Kind::OneLetter, Unhelpful}, // j
    {Five, 4, Te, u"étvágyad", u"Check the capital letters.", Kind::Capitals, Helpful}, // capitals
    {Five, 5, En, u"nem tudsz", u"nem tudsz is the form for te; the text is told by én: nem tudok.", Kind::Person, Helpful}, // person
    {Five, 5, Te, u"nem tud", u"nem tud is the form for Mari; the text is addressed to te: nem tudsz.", Kind::Person, Helpful}, // person
    {Five, 5, En, u"nem tudom", u"tudom is the definite form (for a definite object); the form here is the indefinite tudok.", Kind::DefiniteForm, Helpful}, // definite
    {Five, 6, Mari, u"eszik", u"eszik is the word as the gap gives it; the text needs its form enni.", Kind::BaseForm, Helpful}, // base
    {Five, 6, Mari, u"enni.", u"One \".\" too many after 'enni'.", Kind::OneLetter, Helpful}, // punct
    {Five, 6, Mari, u"eszni", u"", Kind::None, SilentMissed}, // infinitive
    {Five, 7, En, u"Lázad", u"Lázad is the form for te; the text is told by én: Lázam.", Kind::Person, Helpful}, // person
    {Five, 7, Te, u"Lázam", u"Lázam is the form for én; the text is addressed to te: Lázad.", Kind::Person, Helpful}, // person
    {Five, 8, Mari, u"orvoshoz megy", u"Only \"orvoshoz\" is asked here, without \"megy\".", Kind::ExtraWords, Helpful}, // extra
    {Five, 8, Mari, u"orvosnál", u"", Kind::None, SilentMissed}, // case
    {Five, 9, En, u"megy", u"megy is the form for Mari; the text is told by én: megyek.", Kind::Person, Helpful}, // base
    {Five, 9, Te, u"megysz", u"The te form of megy is irregular: mész.", Kind::IrregularForm, Helpful}, // analogy
    {Five, 9, Te, u"megyek", u"megyek is the form for én; the text is addressed to te: mész.", Kind::Person, Helpful}, // person
    {Five, 9, En, u"mész", u"mész is the form for te; the text is told by én: megyek.", Kind::Person, Helpful}, // person
    {Five, 10, Mari, u"kettőig", u"", Kind::None, SilentMissed}, // case
    {Five, 11, Mari, u"hattól", u"", Kind::None, SilentMissed}, // case
    {Five, 12, En, u"pihensz", u"pihensz is the form for te; the text is told by én: pihenek.", Kind::Person, Helpful}, // person
    {Five, 12, Te, u"pihenek", u"pihenek is the form for én; the text is addressed to te: pihensz.", Kind::Person, Helpful}, // person
    {Five, 13, Mari, u"a szobaban", u"Check the accents: á, not a.", Kind::Accents, Helpful}, // accent
    {Five, 13, Mari, u"a szobán", u"", Kind::None, SilentMissed}, // case
    {Five, 14, En, u"Nem tudsz", u"Nem tudsz is the form for te; the text is told by én: Nem tudok.", Kind::Person, Helpful}, // person
    {Five, 14, Te, u"Nem tudok", u"Nem tudok is the form for én; the text is addressed to te: Nem tudsz.", Kind::Person, Helpful}, // person
    {Five, 15, Mari, u"olvas", u"olvas is the word as the gap gives it; the text needs its form olvasni.", Kind::BaseForm, Helpful}, // base
    {Five, 15, Mari, u"olvasnyi", u"One letter too many after 'olvasn'.", Kind::OneLetter, Helpful}, // sp
    {Five, 16, Mari, u"mer", u"One letter is missing after 'mer'.", Kind::OneLetter, Helpful}, // sp
    {Five, 17, En, u"a szemed", u"a szemed is the form for te; the text is told by én: a szemem.", Kind::Person, Helpful}, // person
    {Five, 17, Te, u"a szemem", u"a szemem is the form for én; the text is addressed to te: a szemed.", Kind::Person, Helpful}, // person
    {Five, 18, En, u"fekszel", u"fekszel is the form for te; the text is told by én: fekszem.", Kind::Person, Helpful}, // person
    {Five, 18, En, u"fekszek", u"fekszek is often heard in speech; the standard én form of fekszik is fekszem.", Kind::AlsoCorrect, Helpful}, // colloquial
    {Five, 18, Te, u"fekszem", u"fekszem is the form for én; the text is addressed to te: fekszel.", Kind::Person, Helpful}, // person
    {Five, 18, Te, u"feksz", u"", Kind::None, SilentMissed}, // wrong
    {Five, 19, Mari, u"rádió", u"rádió is the word as the gap gives it; the text needs its form rádiót.", Kind::BaseForm, Helpful}, // case
    {Five, 19, Mari, u"rádiot", u"Check the accents: ó, not o.", Kind::Accents, Helpful}, // accent
    {Five, 20, En, u"hallgatsz", u"hallgatsz is the form for te; the text is told by én: hallgatok.", Kind::Person, Helpful}, // person
    {Five, 20, Te, u"hallgatok", u"hallgatok is the form for én; the text is addressed to te: hallgatsz.", Kind::Person, Helpful}, // person
    {Five, 20, En, u"hallgatom", u"hallgatom is the definite form (for a definite object); the form here is the indefinite hallgatok.", Kind::DefiniteForm, Helpful}, // definite
    {Five, 21, En, u"kedved", u"kedved is the form for te; the text is told by én: kedvem.", Kind::Person, Helpful}, // person
    {Five, 21, Mari, u"kedvje", u"One letter too many after 'kedv'.", Kind::OneLetter, Unhelpful}, // j
    {Five, 22, En, u"Nem szeretsz", u"Nem szeretsz is the form for te; the text is told by én: Nem szeretek.", Kind::Person, Helpful}, // person
    {Five, 22, Te, u"Nem szeretek", u"Nem szeretek is the form for én; the text is addressed to te: Nem szeretsz.", Kind::Person, Helpful}, // person
    {Five, 22, Te, u"Nem szeretel", u"", Kind::None, SilentMissed}, // te -l
    {Five, 23, Mari, u"lesz", u"", Kind::None, SilentMissed}, // verb
    {Five, 23, Mari, u"lenni.", u"One \".\" too many after 'lenni'.", Kind::OneLetter, Helpful}, // punct
    // The kinds the rules name since the rules became one table, in forms of their own.
    {One, 66, None, u"mehettünk", u"mehettünk is a past form; the form here is the present mehetünk.", Kind::Tense, Helpful}, // past
    {One, 0, None, u"sétálhatnék", u"sétálhatnék is a conditional form; the form here is the present sétálhatok.", Kind::Tense, Helpful}, // conditional
    {One, 4, None, u"lesznek", u"lesznek is the future of van; the -het form here: van → lehet-: lehetnek.", Kind::Tense, Helpful}, // future of van
    {One, 0, None, u"sétálhathatok", u"-hat comes once: sétálhatok.", Kind::SuffixTwice, Helpful}, // suffix twice
    {One, 50, None, u"fel szállhattok", u"The preverb fel is written together with the verb: felszállhattok.", Kind::PreverbOrder, Helpful}, // preverb apart
    {One, 50, None, u"szállhattok fel", u"In a plain statement the preverb fel goes in front of the verb, joined to it: felszállhattok.", Kind::PreverbOrder, Helpful}, // preverb after the verb
    {One, 50, None, u"felszálhattok", u"Double l here: felszállhattok.", Kind::Spelling, Helpful}, // single l
    {One, 66, None, u"mehetünkk", u"One letter too many after 'mehetünk'.", Kind::OneLetter, Helpful}, // a letter doubled at the end: a typo
    {One, 0, None, u"sétálhatuk", u"One letter is wrong after 'sétálhat'.", Kind::OneLetter, Helpful}, // not an ending of én
    {One, 9, None, u"elmehetesz", u"After -het the indefinite te ending is -sz, not -esz: elmehetsz.", Kind::EndingShape, Helpful}, // te -esz
    {Two, 2, Allowed, u"Igen.", u"Igen alone is not the answer here: answer with the verb, Ihatsz.", Kind::WholeSentence, Helpful}, // yes alone
    {Two, 0, Forbidden, u"Nem.", u"Nem alone is not the answer here: answer with the verb, Nem mehetsz el.", Kind::WholeSentence, Helpful}, // no alone
    {Two, 7, Allowed, u"Be mehetnek.", u"The preverb be is written together with the verb: Bemehetnek.", Kind::PreverbOrder, Helpful}, // preverb apart
    {Two, 4, Allowed, u"Kimehettök.", u"After -het the ti ending is -tek, not -tök: Kimehettek.", Kind::Harmony, Helpful}, // -tök after -het
    {Three, 5, None, u"erkéjed", u"ly here, not j: erkélyed.", Kind::Spelling, Helpful}, // j for ly
    {Three, 4, None, u"szótárt", u"-t marks an object; with nincs the thing owned takes the possessive ending: szótára.", Kind::PossessiveEnding, Helpful}, // object ending
    {Three, 3, None, u"hajat", u"-at marks an object; with van the thing owned takes the possessive ending: haja.", Kind::PossessiveEnding, Helpful}, // object ending
    {Three, 8, None, u"Nekünk", u"Nekünk is the dative of mi; barátom is the én form (-m), so Nekem.", Kind::DativeAgreement, Helpful}, // plural of the person
    {Five, 16, Mari, u"de", u"de means but; the text needs mert (because).", Kind::Conjunction, Helpful}, // but for because
    {Five, 9, Te, u"megyel", u"The te form of megy is irregular: mész.", Kind::IrregularForm, Helpful}, // te form built regularly
    {Five, 0, En, u"nem van", u"", Kind::None, Silent}, // the én gap is nem vagyok, not nincs
    {Five, 17, Te, u"szemed", u"The text has the article a here: a szemed.", Kind::Article, Helpful}, // article left out
    {Three, 19, None, u"idők", u"After sok the noun stays singular: időm.", Kind::DativeAgreement, Helpful}, // plural after sok
    {Three, 21, None, u"gyerekei", u"After hány the noun stays singular: gyereke.", Kind::DativeAgreement, Helpful}, // plural possession after hány
    {Three, 1, None, u"lakásed", u"The last vowel of lakás is the back vowel á, so -od: lakásod.", Kind::Harmony, Helpful}, // linking vowel of the other harmony
    {Three, 1, None, u"lakásud", u"One letter is wrong after 'lakás'.", Kind::OneLetter, Helpful}, // a back vowel, but no linking vowel: no harmony line
    {Five, 7, En, u"Lázem", u"The last vowel of láz is the back vowel á, so -am: Lázam.", Kind::Harmony, Helpful}, // linking vowel of the other harmony
    {Five, 17, Te, u"a szemad", u"szem has front vowels, so -ed: szemed.", Kind::Harmony, Helpful}, // linking vowel of the other harmony
    {Two, 12, Forbidden, u"Ne öltözhet fel.", u"A refusal takes nem; ne is for commands and wishes: Nem öltözhet fel.", Kind::Sign, Helpful}, // ne for nem
    {Three, 26, None, u"lázai", u"-ai makes the owned thing plural; the text has the singular: láza.", Kind::PossessiveEnding, Helpful}, // plural possession
    {Five, 21, Mari, u"kedvei", u"-ei makes the owned thing plural; the text has the singular: kedve.", Kind::PossessiveEnding, Helpful}, // plural possession
    {One, 66, None, u"jöhetünk", u"jöhetünk is a form of jön (come, towards the speaker); here megy (go): mehetünk.", Kind::OtherVerb, Helpful}, // come for go
    {One, 57, None, u"hozhatnak", u"hozhatnak is a form of hoz (bring); here visz (take, carry away): vihetnek.", Kind::OtherVerb, Helpful}, // bring for take
    {Two, 7, Allowed, u"Bejöhetnek.", u"Bejöhetnek is a form of bejön (come, towards the speaker); here bemegy (go): Bemehetnek.", Kind::OtherVerb, Helpful}, // come in for go in
    {Three, 8, None, u"Nálam", u"Nálam means at someone's place; with van and nincs the owner takes the dative: Nekem.", Kind::PronounForDative, Helpful}, // at my place for the dative
    {Five, 18, Te, u"fekszasz", u"After a stem in -sz the indefinite present te ending is -l with a linking vowel (-ol, -el or -öl by vowel harmony; here -el), not -asz: fekszel.", Kind::EndingShape, Helpful}, // te -asz after sz
};
// clang-format on

} // namespace TestSupport::Rows
