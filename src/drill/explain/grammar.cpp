#include <drill/explain/grammar.h>

#include <drill/explain/verbs.h>
#include <drill/explain/words.h>

#include <QHash>

#include <array>

namespace Drill::Explain {

namespace {

struct FactRow {
    const char16_t* verb;
    Object object;
    const char16_t* irregularTe = u"";
    const char16_t* presentStems = u"";
    const char16_t* future = u"";
};

// Every verb of the lesson, as its dictionary form without the preverb, as the lesson uses
// it. Object::None only where the verb takes no object in any use; one that does in some
// (Mit reggelizel? Alussza az igazak álmát.) takes one.
// clang-format off
const std::array<FactRow, 69> Facts{{
    {u"alszik",     Object::Takes},
    {u"bérel",      Object::Takes},
    {u"beszáll",    Object::None},
    {u"beszél",     Object::Takes},
    {u"beszélget",  Object::None},
    {u"csenget",    Object::Takes},
    {u"csinál",     Object::Takes},
    {u"ebédel",     Object::Takes},
    {u"eszik",      Object::Takes},
    {u"érkezik",    Object::None},
    {u"fáj",        Object::None},
    {u"fekszik",    Object::None},
    {u"fizet",      Object::Takes},
    {u"fordul",     Object::None},
    {u"főz",        Object::Takes},
    {u"futballozik", Object::None},
    {u"gépel",      Object::Takes},
    {u"gitározik",  Object::Takes},
    {u"hallgat",    Object::Takes},
    {u"hisz",       Object::Takes},
    {u"indul",      Object::None},
    {u"ír",         Object::Takes},
    {u"iszik",      Object::Takes},
    {u"jár",        Object::Takes},
    {u"jön",        Object::None, u"jössz", u"jöv"},
    {u"kap",        Object::Takes},
    {u"kel",        Object::None},
    {u"keres",      Object::Takes},
    {u"kér",        Object::Takes},
    {u"köhög",      Object::Takes},
    {u"köt",        Object::Takes},
    {u"küld",       Object::Takes},
    {u"labdázik",   Object::None},
    {u"lép",        Object::Takes},
    {u"marad",      Object::None},
    {u"megy",       Object::None, u"mész"},
    {u"mond",       Object::Takes},
    {u"mos",        Object::Takes},
    {u"mutat",      Object::Takes},
    {u"néz",        Object::Takes},
    {u"nyit",       Object::Takes},
    {u"olvas",      Object::Takes},
    {u"öltözik",    Object::None},
    {u"örül",       Object::None},
    {u"parancsol",  Object::Takes},
    {u"pihen",      Object::None},
    {u"reggelizik", Object::Takes},
    {u"sakkozik",   Object::None},
    {u"segít",      Object::Takes},
    {u"síel",       Object::None},
    {u"sétál",      Object::None},
    {u"száll",      Object::None},
    {u"szédül",     Object::None},
    {u"szeret",     Object::Takes},
    {u"találkozik", Object::None},
    {u"táncol",     Object::Takes},
    {u"tud",        Object::Takes},
    {u"tart",       Object::Takes},
    {u"telefonál",  Object::None},
    {u"tesz",       Object::Takes},
    {u"úszik",      Object::Takes},
    {u"utazik",     Object::None},
    {u"ül",         Object::Takes},
    {u"vacsorázik", Object::Takes},
    {u"van",        Object::None, u"vagy", u"vagy", u"leszek lesz lesz leszünk lesztek lesznek"},
    {u"vár",        Object::Takes},
    {u"vesz",       Object::Takes},
    {u"vetkőzik",   Object::None},
    {u"visz",       Object::Takes},
}};
// clang-format on

} // namespace

namespace {

const QHash<QString, VerbFacts>& factsTable() {
    static const QHash<QString, VerbFacts> table = [] {
        QHash<QString, VerbFacts> built;
        for (const FactRow& row : Facts) {
            VerbFacts facts;
            facts.verb = u(row.verb);
            facts.object = row.object;
            facts.irregularTe = u(row.irregularTe);
            facts.presentStems = u(row.presentStems).split(u' ', Qt::SkipEmptyParts);
            facts.future = u(row.future).split(u' ', Qt::SkipEmptyParts);
            built.insert(facts.verb, facts);
        }
        return built;
    }();
    return table;
}

} // namespace

std::optional<VerbFacts> factsOfTeForm(const QString& form) {
    const QString lower = form.toLower();
    for (const VerbFacts& facts : factsTable()) {
        if (!facts.irregularTe.isEmpty() && facts.irregularTe == lower)
            return facts;
    }
    return std::nullopt;
}

std::optional<VerbFacts> factsOf(const QString& verb) {
    const QHash<QString, VerbFacts>& table = factsTable();
    const QString word = verb.toLower();
    if (const auto at = table.constFind(word); at != table.constEnd())
        return *at;
    for (const QString& preverb : Preverbs) {
        if (word.startsWith(preverb)) {
            if (const auto at = table.constFind(word.mid(preverb.size())); at != table.constEnd())
                return *at;
        }
    }
    return std::nullopt;
}

} // namespace Drill::Explain
