#include "tests/random_learner/checks.h"

#include "app/shared/module1.h"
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

} // namespace

void addWindowChecks(Learner& learner) {
    learner.addCheck(QStringLiteral("m10d1"),
                     [](QWidget* window) { return goToButtonDisabled(window, "Command10"); });
    learner.addCheck(QStringLiteral("m10d4"), [](QWidget* window) {
        return goToButtonDisabled(window, Module1::ExerciseNo == 3 ? "Command7" : "Command6");
    });
    learner.addCheck(QStringLiteral("d5"),
                     [](QWidget* window) { return goToButtonDisabled(window, "Command11"); });
}
