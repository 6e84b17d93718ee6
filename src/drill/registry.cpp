/*
 * Translates between three ways to name an exercise: its number in a lesson, its kind and the
 * engine that runs it. A number is first turned into a kind through the lesson, and the kind then
 * selects its row in the fixed table.
 */
#include <drill/registry.h>

#include <array>

namespace Drill {

namespace {

// clang-format off
constexpr std::array<KindRow, 4> Kinds{{
    // kind                      engine                 context               item heading
    {Lesson::Kind::Forms,     Exercise::ModalForms, ItemContext::None,   "Prompt"},
    {Lesson::Kind::Questions, Exercise::Signs,      ItemContext::Sign,   "Question"},
    {Lesson::Kind::Sentences, Exercise::Gaps,       ItemContext::None,   "Sentence"},
    {Lesson::Kind::Text,      Exercise::Cloze,      ItemContext::Person, "Gap"},
}};
// clang-format on
static_assert(Kinds.size() == Lesson::KindCount, "every kind of exercise has its row");

} // namespace

std::span<const KindRow> kinds() {
    return Kinds;
}

// Precondition: `kind` has a row in the table. The scan has no fallback, and running past its end
// is undefined behaviour.
const KindRow& kindRow(Lesson::Kind kind) {
    for (const KindRow& row : Kinds)
        if (row.kind == kind)
            return row;
    Q_UNREACHABLE();
}

std::optional<Lesson::Kind> kindOf(const Lesson::Lesson& lesson, int number) {
    const Lesson::Exercise* exercise = lesson.exercise(number);
    return exercise ? std::optional(exercise->kind) : std::nullopt;
}

Exercise engineExercise(const Lesson::Lesson& lesson, int number) {
    const std::optional<Lesson::Kind> kind = kindOf(lesson, number);
    // A number the lesson does not have becomes None here, before kindRow, which needs a real
    // kind.
    return kind ? kindRow(*kind).engine : Exercise::None;
}

int numberOf(const Lesson::Lesson& lesson, Lesson::Kind kind) {
    // The lesson's own order decides between several exercises of one kind.
    for (const Lesson::Exercise& exercise : lesson.exercises)
        if (exercise.kind == kind)
            return exercise.number;
    return 0;
}

QString itemHeading(const Lesson::Exercise& exercise) {
    if (exercise.kind == Lesson::Kind::Forms && exercise.drills.contains(QStringLiteral("-hat/-het")))
        return QStringLiteral("Verb");
    return QString::fromLatin1(kindRow(exercise.kind).itemHeading);
}

} // namespace Drill
