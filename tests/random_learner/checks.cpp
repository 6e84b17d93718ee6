#include "checks.h"

#include "learner.h"
#include <controls/controls.h>
#include <controls/module1.h>
#include <controls/textbox.h>
#include <drill/session.h>
#include <exercises/cloze/d5.h>
#include <exercises/modal_forms/m10d1.h>
#include <exercises/signs/m10d4.h>
#include <support/testsupport.h>
#include <widgets/formwindow.h>

#include <QAbstractButton>
#include <QAction>

#include <memory>

namespace {

const QString MenuWrong = QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");
const QString SignsWrong = QStringLiteral("It's wrong. Try again. Pay attention to the spelling too.");

// The go-to button of the exercise on screen is the disabled one; the others, which
// lead to the other exercises, are enabled.
QString goToButtonDisabled(QWidget* window, const QString& button, const QStringList& others) {
    auto* goTo = TestSupport::control<QAbstractButton>(window, button);
    if (!goTo)
        return QStringLiteral("no go-to button %1").arg(button);
    if (goTo->isEnabled())
        return QStringLiteral("the go-to button %1 of the exercise on screen is enabled").arg(button);
    for (const QString& other : others) {
        auto* control = TestSupport::control<QAbstractButton>(window, other);
        if (!control || !control->isEnabled() || !control->isVisible())
            return QStringLiteral("the go-to button %1 of another exercise is not usable").arg(other);
    }
    return {};
}

// The caption is the title followed by the number of an exercise the window serves.
QString captionIs(QWidget* window, const Drill::Session& session, const QStringList& numbers) {
    for (const QString& number : numbers) {
        if (window->windowTitle() == session.MsgTitle + QStringLiteral(": %1.").arg(number))
            return {};
    }
    return QStringLiteral("the caption is \"%1\"").arg(window->windowTitle());
}

// The check mark of On-Top says whether the window stays on top.
QString onTopMatches(QWidget* window) {
    auto* onTop = window->findChild<QAction*>(QStringLiteral("mnuOntop"));
    if (!onTop)
        return QStringLiteral("no On-Top entry");
    if (onTop->isChecked() != window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        return QStringLiteral("On-Top is %1 while the window %2 on top")
            .arg(onTop->isChecked() ? "ticked" : "not ticked", onTop->isChecked() ? "is not" : "is");
    return {};
}

// A run is under way exactly while Start is disabled.
bool running(QWidget* window) {
    auto* start = TestSupport::control<QAbstractButton>(window, QStringLiteral("Command1"));
    return start && !start->isEnabled();
}

template <typename List> int emptied(const List& list, int lo, int hi) {
    int count = 0;
    for (int slot = lo; slot <= hi && slot < int(list.size()); ++slot)
        count += list[std::size_t(slot)].isEmpty() ? 1 : 0;
    return count;
}

// What the exercise 1 check remembers of the opening it watches.
struct Exercise1Watch {
    const QWidget* opening = nullptr; // the controls of the opening seen last
    bool wasRunning = false;
    int doneAtStart = 0;
};

QString checkExercise1(QWidget* window, const Drill::Session& session, Exercise1Watch& watch) {
    if (QString broken =
            goToButtonDisabled(window, QStringLiteral("Command10"), {"Command5", "Command6", "Command8"});
        !broken.isEmpty())
        return broken;
    if (QString broken = captionIs(window, session, {"1"}); !broken.isEmpty())
        return broken;
    if (QString broken = onTopMatches(window); !broken.isEmpty())
        return broken;
    const Drill::ModalFormsDrill& drill = qobject_cast<M10d1*>(window)->engine();
    // Plus hides its own button and sets the extended exercise; only the reset and a
    // new opening show it again.
    if (auto* plus = TestSupport::control<QWidget>(window, QStringLiteral("Command9"));
        plus && plus->isHidden() && drill.mode() != Drill::ModalFormsDrill::Variant::Extended)
        return QStringLiteral("the Plus button is hidden in the standard exercise");
    auto* opening = static_cast<FormWindow*>(window)->client();
    if (opening != watch.opening) {
        watch = {opening, false, 0};
    }
    const bool now = running(window);
    // Start leaves Done as it is. It is 0 there, except after answers given before
    // Start in a window reopened with the Total of a run it left: those count, and the
    // run that Start begins then ends that many items early.
    if (now && !watch.wasRunning)
        watch.doneAtStart = drill.done();
    watch.wasRunning = now;
    if (!now) {
        // Outside a run Done is 0, or below the Total carried over from the run left.
        if (drill.done() != 0 && drill.done() >= drill.total())
            return QStringLiteral("Start is enabled with Done %1 and Total %2")
                .arg(drill.done())
                .arg(drill.total());
        return {};
    }
    // While a run is under way Done is below Total, the item on screen is still to do,
    // and the run has emptied one slot of its range for each item done since Start.
    if (drill.done() >= drill.total())
        return QStringLiteral("a run is under way with Done %1 and Total %2")
            .arg(drill.done())
            .arg(drill.total());
    if (drill.practising()) {
        // A practice run asks its items among all 78, the others emptied at its start;
        // each item done empties its slot.
        if (drill.pick() < 0 || drill.pick() > 77 || drill.baseForms()[std::size_t(drill.pick())].isEmpty())
            return QStringLiteral("the item on screen, slot %1, is done").arg(drill.pick());
        if (const int open = 78 - emptied(drill.baseForms(), 0, 77); open != drill.total() - drill.done())
            return QStringLiteral("a practice run of %1 items, %2 done, has %3 open")
                .arg(drill.total())
                .arg(drill.done())
                .arg(open);
        return {};
    }
    const int last = drill.mode() == Drill::ModalFormsDrill::Variant::Extended ? 77 : 18;
    if (drill.pick() < 0 || drill.pick() > last || drill.baseForms()[std::size_t(drill.pick())].isEmpty())
        return QStringLiteral("the item on screen, slot %1, is done").arg(drill.pick());
    const int done = emptied(drill.baseForms(), 0, last);
    if (done != drill.done() - watch.doneAtStart)
        return QStringLiteral("%1 items of the range are done, Done is %2 (%3 when Start was pressed)")
            .arg(done)
            .arg(drill.done())
            .arg(watch.doneAtStart);
    return {};
}

QString checkExercises2And3(QWidget* window, const Drill::Session& session) {
    const bool exercise3 = session.ExerciseNo == 3;
    if (QString broken = goToButtonDisabled(window, exercise3 ? "Command7" : "Command6",
                                            exercise3 ? QStringList{"Command5", "Command6", "Command11"}
                                                      : QStringList{"Command5", "Command7", "Command11"});
        !broken.isEmpty())
        return broken;
    if (QString broken = captionIs(window, session, {"2", "3"}); !broken.isEmpty())
        return broken;
    if (QString broken = onTopMatches(window); !broken.isEmpty())
        return broken;
    if (session.MsgWrong != SignsWrong)
        return QStringLiteral("MsgWrong is \"%1\" while the window is open").arg(session.MsgWrong);
    for (const QString name : {"Command10", "Command12", "Command13", "Command14"}) {
        if (auto* hidden = TestSupport::control<QWidget>(window, name); !hidden || !hidden->isHidden())
            return QStringLiteral("the button %1, never shown, is on screen").arg(name);
    }
    if (!running(window))
        return {};
    const Drill::SignsDrill& signs = qobject_cast<M10d4*>(window)->engine();
    const int last = signs.total() - 1;
    if (signs.practising() && exercise3) {
        // The sentences not practised are emptied at the start of the run, and then each
        // one shown but the one on screen.
        const int retired = emptied(signs.endings(), 0, 32);
        if (retired != 33 - signs.total() + signs.count() - 1)
            return QStringLiteral("%1 sentences retired in a practice run of %2 with Count %3")
                .arg(retired)
                .arg(signs.total())
                .arg(signs.count());
    } else if (signs.practising()) {
        // A practice run of exercise 2 retires its questions in a list of its own.
    } else if (exercise3) {
        // Count counts the sentences shown; every one but the one on screen is retired.
        const int retired = emptied(signs.endings(), 0, last);
        if (retired != signs.count() - 1)
            return QStringLiteral("%1 sentences retired with Count %2").arg(retired).arg(signs.count());
    } else {
        // Count counts the right answers; each retired one question.
        const int retired = emptied(signs.questions(), 0, last);
        if (retired != signs.count())
            return QStringLiteral("%1 questions retired with Count %2").arg(retired).arg(signs.count());
    }
    // Exercise 2 ends its run when the count of right answers reaches Total; exercise
    // 3 counts the sentence on screen, so its last sentence is shown with Count at Total.
    if (exercise3 ? signs.count() > signs.total() : signs.count() >= signs.total())
        return QStringLiteral("a run is under way with Count %1 and Total %2")
            .arg(signs.count())
            .arg(signs.total());
    return {};
}

QString checkExercise5(QWidget* window, const Drill::Session& session) {
    if (QString broken =
            goToButtonDisabled(window, QStringLiteral("Command11"), {"Command5", "Command6", "Command7"});
        !broken.isEmpty())
        return broken;
    if (QString broken = captionIs(window, session, {"5"}); !broken.isEmpty())
        return broken;
    if (QString broken = onTopMatches(window); !broken.isEmpty())
        return broken;
    auto* cloze = qobject_cast<D5*>(window);
    const Drill::ClozeDrill& drill = cloze->engine();
    if (drill.gap() < 0 || drill.gap() >= Cloze::GapCount)
        return QStringLiteral("Gap is %1").arg(drill.gap());
    if (drill.person() < 0 || drill.person() >= Cloze::PersonCount)
        return QStringLiteral("Person is %1").arg(drill.person());
    if (drill.typed() != 0 && drill.typed() != 1)
        return QStringLiteral("Typed is %1").arg(drill.typed());

    // Every gap is open, white, or accepted: locked, black on cyan.
    const QColor black = Controls::vbColor(0x00000000);
    const QColor white = Controls::vbColor(0x00FFFFFF);
    const QColor cyan = Controls::vbColor(0x00FFFF00);
    QList<int> locked;
    for (int n = 0; n < Cloze::GapCount; ++n) {
        auto* gap = TestSupport::control<TextBox>(window, Controls::arrayName(QStringLiteral("Text1"), n));
        if (!gap)
            return QStringLiteral("no gap %1").arg(n);
        // The window locks exactly the gaps its drill has accepted.
        if (gap->isEnabled() == drill.isAccepted(n))
            return QStringLiteral("gap %1 is %2 but the drill has %3 it")
                .arg(n)
                .arg(gap->isEnabled() ? "open" : "locked")
                .arg(gap->isEnabled() ? "accepted" : "not accepted");
        const QPalette palette = gap->palette();
        if (gap->isEnabled()) {
            if (palette.color(QPalette::Active, QPalette::Base) != white)
                return QStringLiteral("the open gap %1 is not white").arg(n);
        } else {
            locked << n;
            if (palette.color(QPalette::Disabled, QPalette::Base) != cyan ||
                palette.color(QPalette::Disabled, QPalette::Text) != black)
                return QStringLiteral("the locked gap %1 is not black on cyan").arg(n);
        }
    }
    // The focus of the window never rests in a locked gap, even while another window
    // is active.
    if (QWidget* focus = window->focusWidget(); focus && !focus->isEnabled())
        return QStringLiteral("the focus rests in the locked %1").arg(focus->objectName());

    // From Start until completion, as long as the window stays open: exactly RightCount
    // gaps are locked and Gap names an open gap.
    if (!cloze->startedSinceOpening())
        return {};
    if (locked.size() == Cloze::GapCount) {
        if (drill.rightCount() < Cloze::GapCount)
            return QStringLiteral("every gap is locked with RightCount %1").arg(drill.rightCount());
        return {};
    }
    if (locked.size() != drill.rightCount())
        return QStringLiteral("%1 gaps are locked with RightCount %2")
            .arg(locked.size())
            .arg(drill.rightCount());
    if (locked.contains(drill.gap()))
        return QStringLiteral("Gap %1 names a locked gap").arg(drill.gap());
    return {};
}

QString checkMainMenu(QWidget* window, const Drill::Session& session) {
    if (window->windowTitle() != session.MsgTitle)
        return QStringLiteral("the caption is \"%1\"").arg(window->windowTitle());
    if (!window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        return QStringLiteral("the main menu is not on top");
    if (session.MsgWrong != MenuWrong)
        return QStringLiteral("MsgWrong is \"%1\" while the main menu is open").arg(session.MsgWrong);
    return {};
}

// Once the splash has closed, the window opens only as the About window, with its OK
// button and the normal pointer.
QString checkAbout(QWidget* window, const Drill::Session& session) {
    if (session.AboutSeen == 0)
        return {};
    auto* ok = TestSupport::control<QWidget>(window, QStringLiteral("Command1"));
    if (!ok || !ok->isVisible() || !ok->isEnabled())
        return QStringLiteral("the About window has no usable OK button");
    if (window->cursor().shape() == Qt::WaitCursor)
        return QStringLiteral("the About window shows the hourglass");
    return {};
}

} // namespace

// Checks of the whole program, whatever window is on screen.
QString checkProgram(QWidget*, const Drill::Session& session) {
    // A move closes the window it started from: the main menu and the exercise windows
    // are on screen one at a time.
    QStringList shown;
    for (const QString name : {"alap", "m10d1", "m10d4", "d5"}) {
        if (QWidget* window = TestSupport::window(name); window && window->isVisible())
            shown << name;
    }
    if (shown.size() > 1)
        return QStringLiteral("%1 are on screen together").arg(shown.join(QStringLiteral(", ")));
    // Once the main menu has set them, the wrong-answer text is one of its two versions.
    if (!session.MsgTitle.isEmpty() && session.MsgWrong != MenuWrong && session.MsgWrong != SignsWrong)
        return QStringLiteral("MsgWrong is \"%1\"").arg(session.MsgWrong);
    return {};
}

void addWindowChecks(Learner& learner) {
    // Every check reads the session of the program the learner is driving now.
    auto withSession = [&learner](auto check) {
        return [&learner, check](QWidget* window) { return check(window, learner.session()); };
    };
    learner.addCheck(QString(), withSession(checkProgram));
    learner.addCheck(QStringLiteral("alap"), withSession(checkMainMenu));
    learner.addCheck(QStringLiteral("sobre"), withSession(checkAbout));
    learner.addCheck(QStringLiteral("m10d1"),
                     [&learner, watch = std::make_shared<Exercise1Watch>()](QWidget* window) {
                         return checkExercise1(window, learner.session(), *watch);
                     });
    learner.addCheck(QStringLiteral("m10d4"), withSession(checkExercises2And3));
    learner.addCheck(QStringLiteral("d5"), withSession(checkExercise5));
}
