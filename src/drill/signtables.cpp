/*
 * Holds the texts of two exercises as constant rows: permission questions with a granting and a
 * refusing key, and sentences with one gap. A row's position is its slot, so moving a row can
 * change which items a standard run covers. The question does not tell familiar from polite, so
 * addressee decides the verb form: "Elmehetek moziba?" with 1 takes "Elmehetsz.", "Lemehetek a
 * büfébe?" with 2 takes "Lemehet.". A refusal puts a preverb behind the verb, as in "Nem mehetsz
 * el.". The header fixes both row counts, so an added row needs its count raised too.
 */
#include <drill/signtables.h>

namespace Signs {

// clang-format off
const Drill::Indexed<QuestionRow, QuestionSlots> questionRows{{{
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

// Two kinds of row share these columns. With a stem, the key is that noun with the possessive
// ending of the owner named in the opening: "Nekem nincs" and "pénz" give "pénzem". With opening
// and stem empty, the ending of the noun that follows decides the pronoun: "könyved" asks for
// "Neked", "barátom" for "Nekem". A third-person noun fits both "Neki" and "Önnek", so slots 10
// and 16 ("órája", "telefonja") list "Önnek" in alsoRight. Slots 0 to 6 are of the first kind and
// 7 to 13 of the second, so a standard run gets seven of each.
const Drill::Indexed<SentenceRow, SentenceSlots> sentenceRows{{{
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
// clang-format on

} // namespace Signs
