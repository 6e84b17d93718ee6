/*
 * Gives the shared session its lesson, the built-in one, and its message texts. SetMessages writes
 * all four; SetSignsMessage replaces only MsgWrong, so whichever of the two ran last decides the
 * warning.
 */
#include <drill/session.h>

#include <drill/messages.h>
#include <drill/registry.h>
#include <lesson/builtin.h>

namespace Drill {

const Lesson::Lesson& Session::lesson() const {
    return Lesson::builtIn();
}

std::optional<Lesson::Kind> Session::exerciseKind() const {
    return kindOf(lesson(), ExerciseNo);
}

int Session::numberOf(Lesson::Kind kind) const {
    return Drill::numberOf(lesson(), kind);
}

void Session::SetMessages() {
    MsgWrong = Messages::Wrong;
    MsgTitle = Messages::Title;
    MsgCapital = Messages::Capital;
    MsgFullStop = Messages::FullStop;
}

void Session::SetSignsMessage() {
    MsgWrong = Messages::WrongOfSigns;
}

} // namespace Drill
