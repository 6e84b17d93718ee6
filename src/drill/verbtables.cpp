/*
 * Keeps 78 Hungarian verbs as constant rows of three forms and hands them out in two ways: as the
 * rows themselves, read-only, or one column at a time copied into a table the caller owns. The
 * three column writers share one loop and differ only in the member of Row they pass to it. Since
 * they all copy row n to slot n, tables filled from here stay aligned, and a change of row order
 * moves all three forms together.
 */
#include <drill/verbtables.h>

namespace VerbTables {

namespace {

// clang-format off
constexpr Drill::Indexed<Row, ItemCount> items{{{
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
// clang-format on

template <typename Column> void fill(Table& table, Column column) {
    // The bound is the number of rows, not the size of the table, which has one slot more: the
    // last pass writes slot 77, and going on to 78 would read past the end of items. The column
    // arrives as a pointer to a member of Row, so slot 3 yields "ehetsz" for solution and "eszik"
    // for baseForm. toString makes a QString with its own copy of the text, so a caller may change
    // its table without touching the rows.
    for (int slot = 0; slot < ItemCount; ++slot)
        table[slot] = (items[slot].*column).toString();
}

} // namespace

// Gives access to all three forms of an item without copying. Valid indexes end at 77 here, one
// earlier than in a Table.
const Drill::Indexed<Row, ItemCount>& rows() {
    // The reference stays valid for the whole run of the program, because items has static
    // storage; being constexpr, it is also ready before any dynamic initialisation.
    return items;
}

// Copies the expected answers: slot 4 receives "lehetnek", the answer to the prompt "vannak" that
// igeblista puts in the same slot.
void hatlista(Table& Solutions) {
    fill(Solutions, &Row::solution);
}

// Copies the dictionary forms. They do not identify an item, since several rows can share one:
// slots 27, 30 and 56 all receive "iszik". Look items up by slot, not by this text.
void igelista(Table& BaseForms) {
    fill(BaseForms, &Row::baseForm);
}

// Copies the conjugated verbs shown as the task. A prompt can equal its own dictionary form, as
// "jön" does in slot 13, so a difference between the two tables cannot be relied on.
void igeblista(Table& Prompts) {
    fill(Prompts, &Row::prompt);
}

} // namespace VerbTables
