#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// A change the window a move started from makes to the window it opened: disable a
// control, show it, or set its caption or text. Controls are named by objectName.
struct Adjustment {
    enum class Kind { Disable, Show, SetText };
    Kind kind;
    QString control;
    QString text = {};

    static Adjustment disable(const QString& control) { return {Kind::Disable, control}; }
    static Adjustment show(const QString& control) { return {Kind::Show, control}; }
    static Adjustment setText(const QString& control, const QString& text) {
        return {Kind::SetText, control, text};
    }
};
using Adjustments = QList<Adjustment>;

// The adjustments the openers of an exercise window make. The main menu and the go-to
// buttons of exercise 5 use the first three; those of exercise 1 set the task line of
// the exercises 2 and 3 window instead of showing its question label.
namespace Openings {
// Exercise 1: its "&1" disabled, the number "1." and the "-hat/-het" label shown.
Adjustments exercise1();
// Exercise 2 or 3: its go-to button of that exercise disabled, the question label shown.
Adjustments exercise2or3(int exerciseNo);
// Exercise 5: its "&5" disabled.
Adjustments exercise5();
// Exercise 2 or 3 opened from exercise 1: its go-to button disabled, its task line set.
Adjustments exercise2or3FromExercise1(int exerciseNo);
} // namespace Openings

// The controls named by `adjustments` that `window` does not have: empty for a right
// list of adjustments.
QStringList missingControls(const QWidget* window, const Adjustments& adjustments);

// Applies the adjustments to the controls of `window`, in order. Naming a control the
// window does not have is a programming error: it stops a debug build; a release build
// warns and goes on with the next adjustment.
void applyAdjustments(QWidget* window, const Adjustments& adjustments);

// The moves between windows. Windows ask for a move through this interface; the
// application shell, which owns every window, carries it out.
class Navigator {
public:
    virtual ~Navigator() = default;

    // Every move follows one rule: store `exerciseNo` as the chosen exercise, open the
    // window of that exercise (its load step reads the code), apply `adjustments` to
    // it, then close `source`. If that window does not exist, only the code is stored
    // and `source` stays open.
    virtual void moveTo(int exerciseNo, const Adjustments& adjustments, QWidget* source) = 0;

    // Exit of an exercise window: show the main menu, then close `source`.
    virtual void backToMainMenu(QWidget* source) = 0;
};
