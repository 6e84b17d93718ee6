#include <drill/clozetext.h>

namespace Cloze {

// clang-format off
const std::array<GapWords, GapCount> Gaps{{
    //  base word       "Mari"          "én"              "te"
    {"nem",          "nincs",        "nem vagyok",     "nem vagy"},     //  0  line 1
    {"jó",           "jól",          "jól",            "jól"},          //  1
    {"a fej",        "a feje",       "a fejem",        "a fejed"},      //  2
    {"a gyomor",     "a gyomra",     "a gyomrom",      "a gyomrod"},    //  3
    {"Étvágy",       "Étvágya",      "Étvágyam",       "Étvágyad"},     //  4  line 2
    {"nem tud",      "nem tud",      "nem tudok",      "nem tudsz"},    //  5
    {"eszik",        "enni",         "enni",           "enni"},         //  6
    {"Láz",          "Láza",         "Lázam",          "Lázad"},        //  7
    {"orvos",        "orvoshoz",     "orvoshoz",       "orvoshoz"},     //  8
    {"megy",         "megy",         "megyek",         "mész"},         //  9  line 3
    {"kettő",        "kettőtől",     "kettőtől",       "kettőtől"},     // 10
    {"hat",          "hatig",        "hatig",          "hatig"},        // 11
    {"pihen",        "pihen",        "pihenek",        "pihensz"},      // 12
    {"a szoba",      "a szobában",   "a szobában",     "a szobában"},   // 13  line 4
    {"Nem tud",      "Nem tud",      "Nem tudok",      "Nem tudsz"},    // 14
    {"olvas",        "olvasni",      "olvasni",        "olvasni"},      // 15
    {"",             "mert",         "mert",           "mert"},         // 16
    {"a szem",       "a szeme",      "a szemem",       "a szemed"},     // 17
    {"fekszik",      "fekszik",      "fekszem",        "fekszel"},      // 18  line 5
    {"rádió",        "rádiót",       "rádiót",         "rádiót"},       // 19
    {"hallgat",      "hallgat",      "hallgatok",      "hallgatsz"},    // 20
    {"kedv",         "kedve",        "kedvem",         "kedved"},       // 21
    {"Nem szeret",   "Nem szeret",   "Nem szeretek",   "Nem szeretsz"}, // 22  line 6
    {"",             "lenni",        "lenni",          "lenni"},        // 23
}};

const std::array<const char*, PieceCount> Pieces{{
    "Mari",                 //  0  line 1
    "ma",                   //  1
    ". Fáj\r\n",            //  2
    "és\r\n",               //  3
    ".\r\n",                //  4
    "sincs,\r\n",           //  5  line 2
    ".",                    //  6
    "is van. Délután",      //  7
    ". Az orvos",           //  8  line 3
    "rendel. Most itthon",  //  9
    ".",                    // 10  line 4
    "sem,",                 // 11
    "is fáj.",              // 12
    "Csak",                 // 13  line 5
    "az ágyban, és",        // 14
    ". Nincs jó",           // 15
    ".",                    // 16
    "beteg",                // 17  line 6
    ".",                    // 18
}};

const std::array<PersonPieces, PersonCount> Persons{{
    // list item  piece 0   piece 1
    {"Mari",      "Mari",   "ma"},  // 0
    {"én",        "(Én)",   "Ma"},  // 1
    {"te",        "(Te)",   "Ma"},  // 2
}};

const std::array<QList<Slot>, LineCount> Lines{{
    {P(0), P(1), G(0), G(1), P(2), G(2), P(3), G(3), P(4)},  // 1
    {G(4), P(5), G(5), G(6), P(6), G(7), P(7), G(8)},        // 2
    {G(9), P(8), G(10), G(11), P(9), G(12)},                 // 3
    {G(13), P(10), G(14), G(15), P(11), G(16), G(17), P(12)},// 4
    {P(13), G(18), P(14), G(19), G(20), P(15), G(21), P(16)},// 5
    {G(22), P(17), G(23), P(18)},                            // 6
}};
// clang-format on

} // namespace Cloze
