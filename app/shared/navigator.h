#pragma once

#include <QList>
#include <QString>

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

// The adjustments that most openers of an exercise window make (the exercise 1 window's
// own go-to buttons "&2" and "&3" set the task line of the target instead).
namespace Openings {
// Exercise 1: its "&1" disabled, the number "1." and the "-hat/-het" label shown.
Adjustments exercise1();
// Exercise 2 or 3: its go-to button of that exercise disabled, the question label shown.
Adjustments exercise2or3(int exerciseNo);
// Exercise 5: its "&5" disabled.
Adjustments exercise5();
} // namespace Openings

// Applies the adjustments to the controls of `window`, in order; a control that is
// not there is skipped.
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

// The navigator the windows use; set by the application shell.
Navigator* navigator();
void setNavigator(Navigator* navigator);
