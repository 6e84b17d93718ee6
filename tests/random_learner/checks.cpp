#include "tests/random_learner/checks.h"

#include "app/shared/module1.h"
#include "exercises/modal_forms/m10d1.h"
#include "exercises/signs/m10d4.h"
#include "tests/random_learner/learner.h"
#include "tests/support/testsupport.h"

#include <QAbstractButton>

namespace {

// The go-to button of the exercise on screen is the disabled one.
QString goToButtonDisabled(QWidget* window, const QString& button) {
    auto* goTo = TestSupport::control<QAbstractButton>(window, button);
    if (!goTo)
        return QStringLiteral("no go-to button %1").arg(button);
    if (goTo->isEnabled())
        return QStringLiteral("the go-to button %1 of the exercise on screen is enabled").arg(button);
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

QString checkExercise1(QWidget* window) {
    if (QString broken = goToButtonDisabled(window, QStringLiteral("Command10")); !broken.isEmpty())
        return broken;
    auto* drill = qobject_cast<M10d1*>(window);
    if (!running(window)) {
        if (drill->done() != 0)
            return QStringLiteral("Start is enabled while Done is %1").arg(drill->done());
        return {};
    }
    if (drill->done() >= drill->total())
        return QStringLiteral("a run is under way with Done %1 and Total %2")
            .arg(drill->done())
            .arg(drill->total());
    const int last = drill->mode() == 1 ? 77 : 18;
    const int done = emptied(drill->baseForms(), 0, last);
    if (done != drill->done())
        return QStringLiteral("%1 items of the range are done, Done is %2").arg(done).arg(drill->done());
    return {};
}

QString checkExercises2And3(QWidget* window) {
    const bool exercise3 = Module1::ExerciseNo == 3;
    if (QString broken = goToButtonDisabled(window, exercise3 ? "Command7" : "Command6"); !broken.isEmpty())
        return broken;
    if (!running(window))
        return {};
    auto* signs = qobject_cast<M10d4*>(window);
    const int last = signs->total() - 1;
    if (exercise3) {
        // Count counts the sentences shown; every one but the one on screen is retired.
        const int retired = emptied(signs->endings(), 0, last);
        if (retired != signs->count() - 1)
            return QStringLiteral("%1 sentences retired with Count %2").arg(retired).arg(signs->count());
    } else {
        // Count counts the right answers; each retired one question.
        const int retired = emptied(signs->questions(), 0, last);
        if (retired != signs->count())
            return QStringLiteral("%1 questions retired with Count %2").arg(retired).arg(signs->count());
    }
    if (signs->count() >= signs->total())
        return QStringLiteral("a run is under way with Count %1 and Total %2")
            .arg(signs->count())
            .arg(signs->total());
    return {};
}

} // namespace

void addWindowChecks(Learner& learner) {
    learner.addCheck(QStringLiteral("m10d1"), checkExercise1);
    learner.addCheck(QStringLiteral("m10d4"), checkExercises2And3);
    learner.addCheck(QStringLiteral("d5"),
                     [](QWidget* window) { return goToButtonDisabled(window, "Command11"); });
}
