/*
 * Holds the exercise's wording as constant tables, with no logic of its own. Gaps and fixed pieces
 * are stored by number, and the line table at the end refers to both by those numbers to give the
 * reading order. A row's position is therefore its identity: moving one means renumbering the
 * slots that point to it. The diagnosis code also reads the gap answers, to recognise a form that
 * belongs to another person.
 */
#include <drill/clozetext.h>

namespace Cloze {

// clang-format off
const Drill::Indexed<GapWords, GapCount> Gaps{{{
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

// The position is the number P() takes, so a piece inserted in the middle shifts all later ones. A
// surplus entry fails to compile, but a missing one just leaves a null view at the end.
const Drill::Indexed<QStringView, PieceCount> Pieces{{{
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

// Row order must match the values of Person and the order third, first, second in which
// clozePerson lines up a gap's answers: index 1 pairs "én" with gap.first, so "a fejem" is named
// as the form for én.
const Drill::Indexed<PersonPieces, PersonCount> Persons{{{
    // list item  piece 0   piece 1
    {u"Mari",      u"Mari",   u"ma"},  // 0
    {u"én",        u"(Én)",   u"Ma"},  // 1
    {u"te",        u"(Te)",   u"Ma"},  // 2
}}};

const Drill::Indexed<QList<Slot>, LineCount> Lines{{{
    {P(0), P(1), G(0), G(1), P(2), G(2), P(3), G(3), P(4)},  // 1
    {G(4), P(5), G(5), G(6), P(6), G(7), P(7), G(8)},        // 2
    {G(9), P(8), G(10), G(11), P(9), G(12)},                 // 3
    {G(13), P(10), G(14), G(15), P(11), G(16), G(17), P(12)},// 4
    {P(13), G(18), P(14), G(19), G(20), P(15), G(21), P(16)},// 5
    {G(22), P(17), G(23), P(18)},                            // 6
}}};
// clang-format on

} // namespace Cloze
