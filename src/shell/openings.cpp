/*
 * Turns the kind of exercise being opened, and the name of the window being left, into a list of
 * changes to the opened window's controls. Nothing is changed here: the shell applies the list
 * once it has opened the window. The source matters only for questions and sentences.
 */
#include <shell/openings.h>

#include <exercises/modal_forms/m10d1.h>
#include <exercises/signs/m10d4.h>

namespace Openings {

namespace {

Adjustments exercise1() {
    return {Adjustment::disable(QStringLiteral("Command10")),
            Adjustment::setText(QStringLiteral("Label7"), M10d1::numberText()),
            Adjustment::show(QStringLiteral("Label3")),
            Adjustment::setText(QStringLiteral("Label3"), M10d1::suffixText())};
}

// Both kinds open in the same window, so the flag picks the button: true disables Command7, false
// Command6.
Adjustments exercise2or3(bool sentences) {
    return {Adjustment::disable(sentences ? QStringLiteral("Command7") : QStringLiteral("Command6")),
            Adjustment::show(QStringLiteral("Label3"))};
}

Adjustments exercise5() {
    return {Adjustment::disable(QStringLiteral("Command11"))};
}

// Exercise 1 writes the task line of the window it opens; for exercise 2 in its own
// words ("question"), not in the window's.
Adjustments exercise2or3FromExercise1(bool sentences) {
    if (sentences)
        return {Adjustment::disable(QStringLiteral("Command7")),
                Adjustment::setText(QStringLiteral("Label2"), M10d4::exercise3Title())};
    return {Adjustment::disable(QStringLiteral("Command6")),
            Adjustment::setText(QStringLiteral("Label2"),
                                QStringLiteral("2. Answer the question according to the signs."))};
}

} // namespace

// For example, Questions from "alap" disables Command6 and shows Label3; from "m10d1" it disables
// Command6 and rewrites Label2, leaving Label3 alone.
Adjustments forMove(std::optional<Lesson::Kind> kind, const QString& source) {
    // Must come before the switch, which dereferences the kind.
    if (!kind)
        return {};
    switch (*kind) {
    case Lesson::Kind::Forms:
        return exercise1();
    case Lesson::Kind::Questions:
    case Lesson::Kind::Sentences: {
        const bool sentences = *kind == Lesson::Kind::Sentences;
        return source == QStringLiteral("m10d1") ? exercise2or3FromExercise1(sentences)
                                                 : exercise2or3(sentences);
    }
    case Lesson::Kind::Text:
        return exercise5();
    }
    // Reached only by a value outside the listed kinds; with no default label, compilers can warn
    // about an unhandled new kind.
    return {};
}

} // namespace Openings
