/*
 * Two constant tables hold the expected texts of exercises 2 and 3, so a test can compare what the
 * program shows and accepts with values it did not supply itself. A slot is nothing but the array
 * index, repeated in the comment at the end of each row, so the order of the rows carries meaning
 * and a row moved or inserted shifts the slots after it. The answers are written out whole instead
 * of being joined from parts, because the endings and word order of Hungarian do not follow one
 * simple rule. Nothing here is computed and there is no state to set up.
 */
#pragma once

// The content of exercises 2 and 3 as the learner must answer it, slot by slot, written
// out here as the course book gives it, not built from the program's tables.

namespace TestSupport {

// The content as the learner must answer it, slot by slot.
struct Question {
    // The question in the first person. Its verb agrees with the number of `person`: a singular
    // verb such as "Elmehetek" goes with 1 or 2, a plural one such as "Kimehetünk" with 4 or 5.
    const char* text;
    // It fixes the verb form of both answers: 1 takes "Ihatsz.", 2 "Telefonálhat.", 4 "Ihattok."
    // and 5 "Pihenhetnek.". The value 3 does not occur, so the numbers are not a dense range to
    // loop over.
    int person; // the picture Image1(n) that shows the addressee
    // The verb alone with a full stop; the rest of the question is dropped, as in slot 2, where
    // "Ihatok kávét?" gives "Ihatsz.".
    const char* allowed;
    // "Nem" comes first, and a verbal prefix moves behind the verb: "Elmehetsz." becomes "Nem
    // mehetsz el.". A verb without a prefix keeps its place: "Ihatsz." becomes "Nem ihatsz.".
    const char* forbidden;
};

// clang-format off
inline const Question questions[21] = {
    {"Elmehetek moziba?",           1, "Elmehetsz.",     "Nem mehetsz el."},     // 0
    {"Telefonálhatok?",             2, "Telefonálhat.",  "Nem telefonálhat."},   // 1
    {"Ihatok kávét?",               1, "Ihatsz.",        "Nem ihatsz."},         // 2
    {"Vehetek egy süteményt?",      1, "Vehetsz.",       "Nem vehetsz."},        // 3
    {"Kimehetünk a kertbe?",        4, "Kimehettek.",    "Nem mehettek ki."},    // 4
    {"Pihenhetünk egy kicsit?",     5, "Pihenhetnek.",   "Nem pihenhetnek."},    // 5
    {"Kaphatunk egy bélyeget?",     4, "Kaphattok.",     "Nem kaphattok."},      // 6
    {"Bemehetünk a múzeumba?",      5, "Bemehetnek.",    "Nem mehetnek be."},    // 7
    {"Visszamehetek a szobába?",    1, "Visszamehetsz.", "Nem mehetsz vissza."}, // 8
    {"Lemehetek a büfébe?",         2, "Lemehet.",       "Nem mehet le."},       // 9
    {"Ehetünk valamit?",            4, "Ehettek.",       "Nem ehettek."},        // 10
    {"Ihatunk egy kis vizet?",      4, "Ihattok.",       "Nem ihattok."},        // 11
    {"Felöltözhetek?",              2, "Felöltözhet.",   "Nem öltözhet fel."},   // 12
    {"Elmehetünk a klubba?",        5, "Elmehetnek.",    "Nem mehetnek el."},    // 13
    {"Felkelhetek ma délután?",     2, "Felkelhet.",     "Nem kelhet fel."},     // 14
    {"Beülhetek a taxiba?",         1, "Beülhetsz.",     "Nem ülhetsz be."},     // 15
    {"Sakkozhatunk ma este?",       4, "Sakkozhattok.",  "Nem sakkozhattok."},   // 16
    {"Vehetünk egy új autót?",      5, "Vehetnek.",      "Nem vehetnek."},       // 17
    {"Kimehetek az erkélyre?",      2, "Kimehet.",       "Nem mehet ki."},       // 18
    {"Bérelhetünk itt egy szobát?", 5, "Bérelhetnek.",   "Nem bérelhetnek."},    // 19
    {"Írhatok egy levelet Évának?", 1, "Írhatsz.",       "Nem írhatsz."},        // 20
};

// Rows come in two kinds. With an opening and a stem, the gap takes the noun with its possessive
// ending; with both empty, the gap is the first word and takes "Nekem", "Neked" or "Neki".
struct Sentence {
    const char* opening;
    // The noun without its ending, empty exactly where `opening` is empty.
    const char* stem;
    // A lone "." or "?" follows the key directly, while an ending that begins with a word is set
    // off by a blank.
    const char* ending;
    // Not always the stem plus letters: "pénz" gives "pénzem", but "szótár" gives "szótára" and
    // "család" gives "családja".
    const char* key;
    // Opening, blank, key, ending: slot 1 gives "Neked milyen lakásod van?". The blank after the
    // opening stays when the opening is empty, so slot 7 starts with one, " Neked hány könyved
    // van?", and an exact comparison must not trim it.
    const char* line; // the transcript line of the right answer
};

// The explicit size makes a surplus row a compile error, but a missing row would leave null
// pointers in the last slot.
inline const Sentence sentences[33] = {
    {"Nekem nincs",     "pénz",         ".",                      "pénzem",         "Nekem nincs pénzem."},             // 0
    {"Neked milyen",    "lakás",        "van?",                   "lakásod",        "Neked milyen lakásod van?"},       // 1
    {"Önnek is van",    "autó",         "?",                      "autója",         "Önnek is van autója?"},            // 2
    {"Neki sötét",      "haj",          "van.",                   "haja",           "Neki sötét haja van."},            // 3
    {"Kinek nincs",     "szótár",       "?",                      "szótára",        "Kinek nincs szótára?"},            // 4
    {"Neked van",       "erkély",       "?",                      "erkélyed",       "Neked van erkélyed?"},             // 5
    {"Önnek nincs",     "buszjegy",     "?",                      "buszjegye",      "Önnek nincs buszjegye?"},          // 6
    {"",                "",             "hány könyved van?",      "Neked",          " Neked hány könyved van?"},        // 7
    {"",                "",             "nincs sok barátom.",     "Nekem",          " Nekem nincs sok barátom."},       // 8
    {"",                "",             "van kamrád?",            "Neked",          " Neked van kamrád?"},              // 9
    {"",                "",             "is van délelőtt órája.", "Neki",           " Neki is van délelőtt órája."},    // 10
    {"",                "",             "nincs evőeszközöd.",     "Neked",          " Neked nincs evőeszközöd."},       // 11
    {"",                "",             "kis fürdőszobám van.",   "Nekem",          " Nekem kis fürdőszobám van."},     // 12
    {"",                "",             "van ma magyarórád?",     "Neked",          " Neked van ma magyarórád?"},       // 13
    {"Évának barna",    "haj",          "van.",                   "haja",           "Évának barna haja van."},          // 14
    {"",                "",             "is van egy húgom.",      "Nekem",          " Nekem is van egy húgom."},        // 15
    {"",                "",             "nincs telefonja?",       "Neki",           " Neki nincs telefonja?"},          // 16
    {"Jánosnak nincs",  "telefon",      ".",                      "telefonja",      "Jánosnak nincs telefonja."},       // 17
    {"Gábornak nagy",   "bajusz",       "van.",                   "bajusza",        "Gábornak nagy bajusza van."},      // 18
    {"Nekem nincs sok", "idő",          ".",                      "időm",           "Nekem nincs sok időm."},           // 19
    {"Marinak kék",     "szem",         "van.",                   "szeme",          "Marinak kék szeme van."},          // 20
    {"Önnek hány",      "gyerek",       "van?",                   "gyereke",        "Önnek hány gyereke van?"},         // 21
    {"Kinek van",       "pénz",         "?",                      "pénze",          "Kinek van pénze?"},                // 22
    {"",                "",             "nincs szótárad?",        "Neked",          " Neked nincs szótárad?"},          // 23
    {"",                "",             "is influenzám van.",     "Nekem",          " Nekem is influenzám van."},       // 24
    {"Nekem sincs",     "villamosjegy", ".",                      "villamosjegyem", "Nekem sincs villamosjegyem."},     // 25
    {"Önnek magas",     "láz",          "van.",                   "láza",           "Önnek magas láza van."},           // 26
    {"A városnak két",  "pályaudvar",   "van.",                   "pályaudvara",    "A városnak két pályaudvara van."}, // 27
    {"Neki nagy",       "család",       "van.",                   "családja",       "Neki nagy családja van."},         // 28
    {"Gézának nincs",   "étvágy",       ".",                      "étvágya",        "Gézának nincs étvágya."},          // 29
    {"",                "",             "jó étvágyam van.",       "Nekem",          " Nekem jó étvágyam van."},         // 30
    {"",                "",             "is van lázad?",          "Neked",          " Neked is van lázad?"},            // 31
    {"",                "",             "nincs szemüveged?",      "Neked",          " Neked nincs szemüveged?"},        // 32
};
// clang-format on

} // namespace TestSupport
