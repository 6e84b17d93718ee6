/*
 * Holds the expected lesson content as constant tables of UTF-16 literals, sized by the counts in
 * the drill headers. A row has no key of its own: its position is its number, so a row put in or
 * moved renumbers the rows after it, and the numbers in the trailing comments must follow. The
 * verb, question and sentence tables stand alone, while the cloze text is spread over four tables
 * that must agree: `gaps` and `pieces` hold the words, `persons` changes the first two pieces for
 * the chosen person, and `lines` gives the order in which they are read. The tables are inline, so
 * several test sources can include the header and share one object for each.
 */
#pragma once

// The content of lesson 10 as the course book prints it: the tables of exercise 1, of
// exercises 2 and 3 and of exercise 5, one row a line in slot order, odd spellings
// included. The program reads the same content from its lesson file; test_lesson compares
// every entry it reads with these tables.

#include <drill/clozetext.h>
#include <drill/signtables.h>
#include <drill/verbtables.h>

namespace CourseBook {

// clang-format off
inline constexpr Drill::Indexed<VerbTables::Row, VerbTables::ItemCount> verbs{{{
    //        prompt          solution           base form
    /*  0 */ {u"sétálok",     u"sétálhatok",     u"sétál"},
    /*  1 */ {u"találkozunk", u"találkozhatunk", u"találkozik"},
    /*  2 */ {u"főzöl",       u"főzhetsz",       u"főz"},
    /*  3 */ {u"eszel",       u"ehetsz",         u"eszik"},
    /*  4 */ {u"vannak",      u"lehetnek",       u"van"},
    /*  5 */ {u"segít",       u"segíthet",       u"segít"},
    /*  6 */ {u"telefonálsz", u"telefonálhatsz", u"telefonál"},
    /*  7 */ {u"beszélgettek",u"beszélgethettek",u"beszélget"},
    /*  8 */ {u"utazunk",     u"utazhatunk",     u"utazik"},
    /*  9 */ {u"elmész",      u"elmehetsz",      u"elmegy"},
    /* 10 */ {u"vagyok",      u"lehetek",        u"van"},
    /* 11 */ {u"beszálltok",  u"beszállhattok",  u"beszáll"},
    /* 12 */ {u"mutatunk",    u"mutathatunk",    u"mutat"},
    /* 13 */ {u"jön",         u"jöhet",          u"jön"},
    /* 14 */ {u"bérelünk",    u"bérelhetünk",    u"bérel"},
    /* 15 */ {u"bejöttök",    u"bejöhettek",     u"bejön"},
    /* 16 */ {u"veszek",      u"vehetek",        u"vesz"},
    /* 17 */ {u"síelek",      u"síelhetek",      u"síel"},
    /* 18 */ {u"sakkoztok",   u"sakkozhattok",   u"sakkozik"},
    /* 19 */ {u"eljössz",     u"eljöhetsz",      u"eljön"},
    /* 20 */ {u"örülsz",      u"örülhetsz",      u"örül"},
    /* 21 */ {u"pihenek",     u"pihenhetek",     u"pihen"},
    /* 22 */ {u"kérek",       u"kérhetek",       u"kér"},
    /* 23 */ {u"levetkőzöl",  u"levetkőzhetsz",  u"levetkőzik"},
    /* 24 */ {u"teszel",      u"tehetsz",        u"tesz"},
    /* 25 */ {u"várnak",      u"várhatnak",      u"vár"},
    /* 26 */ {u"fizetek",     u"fizethetek",     u"fizet"},
    /* 27 */ {u"iszol",       u"ihatsz",         u"iszik"},
    /* 28 */ {u"olvasol",     u"olvashatsz",     u"olvas"},
    /* 29 */ {u"parancsol",   u"parancsolhat",   u"parancsol"},
    /* 30 */ {u"isztok",      u"ihattok",        u"iszik"},
    /* 31 */ {u"keresek",     u"kereshetek",     u"keres"},
    /* 32 */ {u"alszol",      u"alhatsz",        u"alszik"},
    /* 33 */ {u"fekszünk",    u"fekhetünk",      u"fekszik"},
    /* 34 */ {u"csinálnak",   u"csinálhatnak",   u"csinál"},
    /* 35 */ {u"gépelnek",    u"gépelhetnek",    u"gépel"},
    /* 36 */ {u"hallgatok",   u"hallgathatok",   u"hallgat"},
    /* 37 */ {u"mostok",      u"moshattok",      u"mos"},
    /* 38 */ {u"veszel",      u"vehetsz",        u"vesz"},
    /* 39 */ {u"nézel",       u"nézhetsz",       u"néz"},
    /* 40 */ {u"kapunk",      u"kaphatunk",      u"kap"},
    /* 41 */ {u"táncol",      u"táncolhat",      u"táncol"},
    /* 42 */ {u"ebédel",      u"ebédelhet",      u"ebédel"},
    /* 43 */ {u"járnak",      u"járhatnak",      u"jár"},
    /* 44 */ {u"jövünk",      u"jöhetünk",       u"jön"},
    /* 45 */ {u"reggelizem",  u"reggelizhetek",  u"reggelizik"},
    /* 46 */ {u"esznek",      u"ehetnek",        u"eszik"},
    /* 47 */ {u"veszünk",     u"vehetünk",       u"vesz"},
    /* 48 */ {u"vacsorázik",  u"vacsorázhat",    u"vacsorázik"},
    /* 49 */ {u"érkezel",     u"érkezhetsz",     u"érkezik"},
    /* 50 */ {u"felszálltok", u"felszállhattok", u"felszáll"},
    /* 51 */ {u"indulsz",     u"indulhatsz",     u"indul"},
    /* 52 */ {u"léptek",      u"léphettek",      u"lép"},
    /* 53 */ {u"felöltözöl",  u"felöltözhetsz",  u"felöltözik"},
    /* 54 */ {u"eszünk",      u"ehetünk",        u"eszik"},
    /* 55 */ {u"küldesz",     u"küldhetsz",      u"küld"},
    /* 56 */ {u"iszom",       u"ihatok",         u"iszik"},
    /* 57 */ {u"visznek",     u"vihetnek",       u"visz"},
    /* 58 */ {u"kötök",       u"köthetek",       u"köt"},
    /* 59 */ {u"befordulnak", u"befordulhatnak", u"befordul"},
    /* 60 */ {u"csengettek",  u"csengethettek",  u"csenget"},
    /* 61 */ {u"fáj",         u"fájhat",         u"fáj"},
    /* 62 */ {u"fekszel",     u"fekhetsz",       u"fekszik"},
    /* 63 */ {u"felkelünk",   u"felkelhetünk",   u"felkel"},
    /* 64 */ {u"futballozom", u"futballozhatok", u"futballozik"},
    /* 65 */ {u"gitározik",   u"gitározhat",     u"gitározik"},
    /* 66 */ {u"megyünk",     u"mehetünk",       u"megy"},
    /* 67 */ {u"köhögök",     u"köhöghetek",     u"köhög"},
    /* 68 */ {u"maradunk",    u"maradhatunk",    u"marad"},
    /* 69 */ {u"nyitsz",      u"nyithatsz",      u"nyit"},
    /* 70 */ {u"szédülnek",   u"szédülhetnek",   u"szédül"},
    /* 71 */ {u"szeretünk",   u"szerethetünk",   u"szeret"},
    /* 72 */ {u"tartanak",    u"tarthatnak",     u"tart"},
    /* 73 */ {u"úszom",       u"úszhatok",       u"úszik"},
    /* 74 */ {u"ültök",       u"ülhettek",       u"ül"},
    /* 75 */ {u"labdázom",    u"labdázhatok",    u"labdázik"},
    /* 76 */ {u"mondasz",     u"mondhatsz",      u"mond"},
    /* 77 */ {u"bevesztek",   u"bevehettek",     u"bevesz"},
}}};

// The addressee is stored because the question does not tell it: "Elmehetek" and "Telefonálhatok"
// are both én forms, yet row 0 is answered to te (1) and row 1 to Ön (2). Questions in the én form
// have 1 or 2 here, questions in the mi form have 4 (ti) or 5 (Önök). The forbidden key is written
// out too, since putting "Nem" in front of the allowed one is not enough when the verb has a
// preverb: "Elmehetsz." becomes "Nem mehetsz el.", but "Ihatsz." just "Nem ihatsz." Both keys
// include the capital letter and the full stop.
inline const Drill::Indexed<Signs::QuestionRow, Signs::QuestionSlots> questions{{{
    // question, addressee, allowed key, forbidden key
    {u"Elmehetek moziba?",            1,  u"Elmehetsz.",      u"Nem mehetsz el."},     // 0 te
    {u"Telefonálhatok?",              2,  u"Telefonálhat.",   u"Nem telefonálhat."},   // 1 Ön
    {u"Ihatok kávét?",                1,  u"Ihatsz.",         u"Nem ihatsz."},         // 2 te
    {u"Vehetek egy süteményt?",       1,  u"Vehetsz.",        u"Nem vehetsz."},        // 3 te
    {u"Kimehetünk a kertbe?",         4,  u"Kimehettek.",     u"Nem mehettek ki."},    // 4 ti
    {u"Pihenhetünk egy kicsit?",      5,  u"Pihenhetnek.",    u"Nem pihenhetnek."},    // 5 Önök
    {u"Kaphatunk egy bélyeget?",      4,  u"Kaphattok.",      u"Nem kaphattok."},      // 6 ti
    {u"Bemehetünk a múzeumba?",       5,  u"Bemehetnek.",     u"Nem mehetnek be."},    // 7 Önök
    {u"Visszamehetek a szobába?",     1,  u"Visszamehetsz.",  u"Nem mehetsz vissza."}, // 8 te
    {u"Lemehetek a büfébe?",          2,  u"Lemehet.",        u"Nem mehet le."},       // 9 Ön
    {u"Ehetünk valamit?",             4,  u"Ehettek.",        u"Nem ehettek."},        // 10 ti
    {u"Ihatunk egy kis vizet?",       4,  u"Ihattok.",        u"Nem ihattok."},        // 11 ti
    {u"Felöltözhetek?",               2,  u"Felöltözhet.",    u"Nem öltözhet fel."},   // 12 Ön
    {u"Elmehetünk a klubba?",         5,  u"Elmehetnek.",     u"Nem mehetnek el."},    // 13 Önök
    {u"Felkelhetek ma délután?",      2,  u"Felkelhet.",      u"Nem kelhet fel."},     // 14 Ön
    {u"Beülhetek a taxiba?",          1,  u"Beülhetsz.",      u"Nem ülhetsz be."},     // 15 te
    {u"Sakkozhatunk ma este?",        4,  u"Sakkozhattok.",   u"Nem sakkozhattok."},   // 16 ti
    {u"Vehetünk egy új autót?",       5,  u"Vehetnek.",       u"Nem vehetnek."},       // 17 Önök
    {u"Kimehetek az erkélyre?",       2,  u"Kimehet.",        u"Nem mehet ki."},       // 18 Ön
    {u"Bérelhetünk itt egy szobát?",  5,  u"Bérelhetnek.",    u"Nem bérelhetnek."},    // 19 Önök
    {u"Írhatok egy levelet Évának?",  1,  u"Írhatsz.",        u"Nem írhatsz."},        // 20 te
}}};

// Two kinds of row share the columns. With a stem, the learner puts the possessive ending on it:
// row 0 reads "Nekem nincs", pénz → pénzem, ".". With opening and stem both empty, the gap starts
// the sentence and takes the dative, hence the capital: row 7 gives "Neked hány könyved van?".
// Rows 10 and 16 have a second right answer, because órája and telefonja fit Neki as well as
// Önnek; an empty last column means there is none. The strings hold no joining spaces: "van."
// needs one after the gap word, "." does not.
inline const Drill::Indexed<Signs::SentenceRow, Signs::SentenceSlots> sentences{{{
    // opening, stem, ending, gap key, also right
    {u"Nekem nincs",     u"pénz",         u".",                      u"pénzem",         u""},      // 0
    {u"Neked milyen",    u"lakás",        u"van?",                   u"lakásod",        u""},      // 1
    {u"Önnek is van",    u"autó",         u"?",                      u"autója",         u""},      // 2
    {u"Neki sötét",      u"haj",          u"van.",                   u"haja",           u""},      // 3
    {u"Kinek nincs",     u"szótár",       u"?",                      u"szótára",        u""},      // 4
    {u"Neked van",       u"erkély",       u"?",                      u"erkélyed",       u""},      // 5
    {u"Önnek nincs",     u"buszjegy",     u"?",                      u"buszjegye",      u""},      // 6
    {u"",                u"",             u"hány könyved van?",      u"Neked",          u""},      // 7
    {u"",                u"",             u"nincs sok barátom.",     u"Nekem",          u""},      // 8
    {u"",                u"",             u"van kamrád?",            u"Neked",          u""},      // 9
    {u"",                u"",             u"is van délelőtt órája.", u"Neki",           u"Önnek"}, // 10
    {u"",                u"",             u"nincs evőeszközöd.",     u"Neked",          u""},      // 11
    {u"",                u"",             u"kis fürdőszobám van.",   u"Nekem",          u""},      // 12
    {u"",                u"",             u"van ma magyarórád?",     u"Neked",          u""},      // 13
    {u"Évának barna",    u"haj",          u"van.",                   u"haja",           u""},      // 14
    {u"",                u"",             u"is van egy húgom.",      u"Nekem",          u""},      // 15
    {u"",                u"",             u"nincs telefonja?",       u"Neki",           u"Önnek"}, // 16
    {u"Jánosnak nincs",  u"telefon",      u".",                      u"telefonja",      u""},      // 17
    {u"Gábornak nagy",   u"bajusz",       u"van.",                   u"bajusza",        u""},      // 18
    {u"Nekem nincs sok", u"idő",          u".",                      u"időm",           u""},      // 19
    {u"Marinak kék",     u"szem",         u"van.",                   u"szeme",          u""},      // 20
    {u"Önnek hány",      u"gyerek",       u"van?",                   u"gyereke",        u""},      // 21
    {u"Kinek van",       u"pénz",         u"?",                      u"pénze",          u""},      // 22
    {u"",                u"",             u"nincs szótárad?",        u"Neked",          u""},      // 23
    {u"",                u"",             u"is influenzám van.",     u"Nekem",          u""},      // 24
    {u"Nekem sincs",     u"villamosjegy", u".",                      u"villamosjegyem", u""},      // 25
    {u"Önnek magas",     u"láz",          u"van.",                   u"láza",           u""},      // 26
    {u"A városnak két",  u"pályaudvar",   u"van.",                   u"pályaudvara",    u""},      // 27
    {u"Neki nagy",       u"család",       u"van.",                   u"családja",       u""},      // 28
    {u"Gézának nincs",   u"étvágy",       u".",                      u"étvágya",        u""},      // 29
    {u"",                u"",             u"jó étvágyam van.",       u"Nekem",          u""},      // 30
    {u"",                u"",             u"is van lázad?",          u"Neked",          u""},      // 31
    {u"",                u"",             u"nincs szemüveged?",      u"Neked",          u""},      // 32
}}};

// The answer columns stand in person order 0, 1, 2, the same numbers as the rows of `persons` and
// of the completed texts. An answer is the whole text of the gap, so it keeps the article ("a
// feje") and the negation: gap 0 turns nem into nincs, nem vagyok or nem vagy. The capital is part
// of it as well: gap 14 "Nem tud" opens a sentence, gap 5 "nem tud" does not. Gaps 16 and 23 have
// an empty base word, so the learner gets no word to start from. Where the form does not depend on
// the person, as in orvoshoz, the three columns repeat it.
inline const Drill::Indexed<Cloze::GapWords, Cloze::GapCount> gaps{{{
    //  base word       "Mari"          "én"              "te"
    {u"nem",          u"nincs",        u"nem vagyok",     u"nem vagy"},     //  0  line 1
    {u"jó",           u"jól",          u"jól",            u"jól"},          //  1
    {u"a fej",        u"a feje",       u"a fejem",        u"a fejed"},      //  2
    {u"a gyomor",     u"a gyomra",     u"a gyomrom",      u"a gyomrod"},    //  3
    {u"Étvágy",       u"Étvágya",      u"Étvágyam",       u"Étvágyad"},     //  4  line 2
    {u"nem tud",      u"nem tud",      u"nem tudok",      u"nem tudsz"},    //  5
    {u"eszik",        u"enni",         u"enni",           u"enni"},         //  6
    {u"Láz",          u"Láza",         u"Lázam",          u"Lázad"},        //  7
    {u"orvos",        u"orvoshoz",     u"orvoshoz",       u"orvoshoz"},     //  8
    {u"megy",         u"megy",         u"megyek",         u"mész"},         //  9  line 3
    {u"kettő",        u"kettőtől",     u"kettőtől",       u"kettőtől"},     // 10
    {u"hat",          u"hatig",        u"hatig",          u"hatig"},        // 11
    {u"pihen",        u"pihen",        u"pihenek",        u"pihensz"},      // 12
    {u"a szoba",      u"a szobában",   u"a szobában",     u"a szobában"},   // 13  line 4
    {u"Nem tud",      u"Nem tud",      u"Nem tudok",      u"Nem tudsz"},    // 14
    {u"olvas",        u"olvasni",      u"olvasni",        u"olvasni"},      // 15
    {u"",             u"mert",         u"mert",           u"mert"},         // 16
    {u"a szem",       u"a szeme",      u"a szemem",       u"a szemed"},     // 17
    {u"fekszik",      u"fekszik",      u"fekszem",        u"fekszel"},      // 18  line 5
    {u"rádió",        u"rádiót",       u"rádiót",         u"rádiót"},       // 19
    {u"hallgat",      u"hallgat",      u"hallgatok",      u"hallgatsz"},    // 20
    {u"kedv",         u"kedve",        u"kedvem",         u"kedved"},       // 21
    {u"Nem szeret",   u"Nem szeret",   u"Nem szeretek",   u"Nem szeretsz"}, // 22  line 6
    {u"",             u"lenni",        u"lenni",          u"lenni"},        // 23
}}};

// The fixed text between the gaps, numbered through all six lines. A piece may close one sentence
// and open the next: piece 2 ends "jól" with its full stop and starts "Fáj". The line break
// characters at the end of pieces 2 to 5 belong to the strings and do not mark the end of a line
// of the exercise: piece 3 is followed by gap 3 on the same line, and the completed text has a
// plain space there. Where a line ends is decided by `lines`. The elements are views of string
// literals, which live as long as the program, so nothing has to own the text.
inline const Drill::Indexed<QStringView, Cloze::PieceCount> pieces{{{
    u"Mari",                 //  0  line 1
    u"ma",                   //  1
    u". Fáj\r\n",            //  2
    u"és\r\n",               //  3
    u".\r\n",                //  4
    u"sincs,\r\n",           //  5  line 2
    u".",                    //  6
    u"is van. Délután",      //  7
    u". Az orvos",           //  8  line 3
    u"rendel. Most itthon",  //  9
    u".",                    // 10  line 4
    u"sem,",                 // 11
    u"is fáj.",              // 12
    u"Csak",                 // 13  line 5
    u"az ágyban, és",        // 14
    u". Nincs jó",           // 15
    u".",                    // 16
    u"beteg",                // 17  line 6
    u".",                    // 18
}}};

// Pieces 0 and 1 are the part of the fixed text that changes with the person. Row 0 repeats what
// `pieces` holds at 0 and 1, so the two places must be changed together. In rows 1 and 2 the
// person stands in brackets before the sentence, so the sentence itself begins with "Ma" and needs
// the capital: "(Én) Ma nem vagyok jól." against "Mari ma nincs jól." The list item is spelled
// apart from piece 0, as "én" and "(Én)" show. The row number is the person number that also picks
// the answer column of `gaps`.
inline const Drill::Indexed<Cloze::PersonPieces, Cloze::PersonCount> persons{{{
    // list item  piece 0   piece 1
    {u"Mari",      u"Mari",   u"ma"},  // 0
    {u"én",        u"(Én)",   u"Ma"},  // 1
    {u"te",        u"(Te)",   u"Ma"},  // 2
}}};

// The reading order of the six lines, from left to right. With the words for Mari the first row
// gives: Mari, ma, nincs, jól, ". Fáj", a feje, és, a gyomra, ".". Lines do not end where
// sentences do: the second stops at orvoshoz and the third goes on with megy. The rows have from 4
// to 9 slots, 43 in all, which is the 24 gaps and 19 pieces taken once and in rising order; a
// number left out or used twice would drop or repeat words of the text. QList suits the unequal
// lengths.
inline const Drill::Indexed<QList<Cloze::Slot>, Cloze::LineCount> lines{{{
    {Cloze::P(0), Cloze::P(1), Cloze::G(0), Cloze::G(1), Cloze::P(2), Cloze::G(2), Cloze::P(3), Cloze::G(3), Cloze::P(4)},  // 1
    {Cloze::G(4), Cloze::P(5), Cloze::G(5), Cloze::G(6), Cloze::P(6), Cloze::G(7), Cloze::P(7), Cloze::G(8)},        // 2
    {Cloze::G(9), Cloze::P(8), Cloze::G(10), Cloze::G(11), Cloze::P(9), Cloze::G(12)},                 // 3
    {Cloze::G(13), Cloze::P(10), Cloze::G(14), Cloze::G(15), Cloze::P(11), Cloze::G(16), Cloze::G(17), Cloze::P(12)},// 4
    {Cloze::P(13), Cloze::G(18), Cloze::P(14), Cloze::G(19), Cloze::G(20), Cloze::P(15), Cloze::G(21), Cloze::P(16)},// 5
    {Cloze::G(22), Cloze::P(17), Cloze::G(23), Cloze::P(18)},                            // 6
}}};
// clang-format on

} // namespace CourseBook
