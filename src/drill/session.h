#pragma once

// The state that every window of one run of the program shares. The application shell
// owns the one session and hands it to each window it creates; nothing else holds it.

#include <drill/options.h>
#include <drill/random.h>
#include <lesson/lesson.h>

#include <QString>

namespace Drill {

class Session {
public:
    // Code of the chosen exercise: 0 before the first choice, then the number of one of the
    // lesson's exercises (lesson 10: 1, 2, 3 or 5). Every move stores it before it opens its
    // target window, whose load step reads it.
    int ExerciseNo = 0;
    // 0 until the splash window has closed once, then 1: the window then opens in
    // About mode.
    int AboutSeen = 0;

    // The shared message texts, empty until the main menu first loads. MsgTitle is the
    // title of every message box of the exercises and the base of their captions.
    QString MsgTitle;
    // The wrong-answer warning. Two windows write it, and every window shows what was
    // written last: the main menu's load step the standard wording (SetMessages), the
    // exercises 2 and 3 window's load step its own (SetSignsMessage).
    QString MsgWrong;
    QString MsgCapital;
    QString MsgFullStop;

    // The one random source of the program.
    Random random;

    // The learner's remembered choices (the entries of every exercise window's Options
    // menu besides On Top). The shell loads them at start-up.
    Options options;

    // The lesson on screen: the built-in lesson 10 unless another has been chosen.
    const Lesson::Lesson& lesson() const;
    // The kind of the chosen exercise of the lesson, if it has one of that number.
    std::optional<Lesson::Kind> exerciseKind() const;
    // The number of the lesson's first exercise of `kind` (0 where it has none).
    int numberOf(Lesson::Kind kind) const;

    // Fills the four message texts, overwriting what they hold.
    void SetMessages();
    // The wrong-answer wording of the exercises 2 and 3 window.
    void SetSignsMessage();
};

} // namespace Drill
