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
    // window of that exercise (its load step reads the code), adjust it as a move from
    // `source` to it asks, then close `source`. If that window does not exist, only the
    // code is stored and `source` stays open.
    virtual void moveTo(int exerciseNo, QWidget* source) = 0;

    // Exit of an exercise window: show the main menu, then close `source`.
    virtual void backToMainMenu(QWidget* source) = 0;

    // "P&rogress…": the progress window opened or brought to the front, over `source`.
    virtual void openProgress(QWidget* source) = 0;
};
