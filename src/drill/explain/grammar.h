#pragma once

// The grammar facts of the lesson's verbs the rules state: whether a verb takes an object
// (and so has definite forms), the present forms that are not built regularly, the stems
// of its present that never take -hat/-het, and its future. A rule that needs a fact no
// row gives says nothing.

#include <QString>
#include <QStringList>

#include <optional>

namespace Drill::Explain {

// Whether a verb takes an object: Takes where it has definite forms in some use, None
// where it never takes one (it has no definite forms), Unknown where the lesson does not say.
enum class Object { Takes, None, Unknown };

struct VerbFacts {
    // The dictionary form without a preverb (the facts hold with every preverb).
    QString verb;
    Object object = Object::Unknown;
    // The present te form where it is not the stem with -sz, -ol/-el/-öl (mész, jössz), or
    // empty.
    QString irregularTe;
    // Stems of the present that -hat/-het is not put on (jöv- of jövök), or none.
    QStringList presentStems;
    // The future forms, én to ők, where the verb has a stem of its own for them (van:
    // leszek ... lesznek), or none.
    QStringList future;
};

// The facts of a verb, by its dictionary form with or without its preverb (elmegy, megy),
// in small letters; none for a verb the lesson does not hold.
std::optional<VerbFacts> factsOf(const QString& verb);
// The facts of the verb whose irregular te form (mész) is `form`, in any case; none for
// any other word.
std::optional<VerbFacts> factsOfTeForm(const QString& form);

} // namespace Drill::Explain
