#include <drill/explain/grammar.h>

#include <drill/explain/verbs.h>
#include <drill/explain/words.h>

#include <lesson/builtin.h>

#include <QHash>

#include <array>

namespace Drill::Explain {

namespace {

struct FactRow {
    const char16_t* verb;
    const char16_t* irregularTe = u"";
    const char16_t* presentStems = u"";
    const char16_t* future = u"";
};

// The verbs of the lesson whose forms are not all built regularly, by their dictionary form
// without the preverb. Whether a verb takes an object is the lesson's own fact (its [verbs]
// table): Object::None only where the verb takes no object in any use; one that does in some
// (Mit reggelizel? Alussza az igazak álmát.) takes one; one the lesson does not declare is
// not known.
// clang-format off
const std::array<FactRow, 3> Facts{{
    {u"jön",        u"jössz", u"jöv"},
    {u"megy",       u"mész"},
    {u"van",        u"vagy", u"vagy", u"leszek lesz lesz leszünk lesztek lesznek"},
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
            facts.irregularTe = u(row.irregularTe);
            facts.presentStems = u(row.presentStems).split(u' ', Qt::SkipEmptyParts);
            facts.future = u(row.future).split(u' ', Qt::SkipEmptyParts);
            built.insert(facts.verb, facts);
        }
        // Whether each verb takes an object, as the lesson declares it.
        const QHash<QString, Lesson::VerbFacts>& declared = Lesson::builtIn().verbs;
        for (auto at = declared.cbegin(); at != declared.cend(); ++at) {
            if (!at->object)
                continue;
            const QString verb = at.key().toLower();
            VerbFacts& facts = built[verb];
            facts.verb = verb;
            facts.object = *at->object ? Object::Takes : Object::None;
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
