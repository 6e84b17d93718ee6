/*
 * Builds the lists of changes for a newly opened exercise window and applies them to its controls
 * by object name. It also keeps the one navigator pointer through which windows ask for a move.
 */
#include "app/shared/navigator.h"

#include "app/shared/textbox.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

namespace Openings {

Adjustments exercise1() {
    return {Adjustment::disable(QStringLiteral("Command10")),
            Adjustment::setText(QStringLiteral("Label7"), QStringLiteral("1.")),
            Adjustment::show(QStringLiteral("Label3")),
            Adjustment::setText(QStringLiteral("Label3"), QStringLiteral("-hat/-het"))};
}

// Only 3 selects Command7; any other number gives Command6.
Adjustments exercise2or3(int exerciseNo) {
    return {Adjustment::disable(exerciseNo == 3 ? QStringLiteral("Command7") : QStringLiteral("Command6")),
            Adjustment::show(QStringLiteral("Label3"))};
}

Adjustments exercise5() {
    return {Adjustment::disable(QStringLiteral("Command11"))};
}

} // namespace Openings

void applyAdjustments(QWidget* window, const Adjustments& adjustments) {
    for (const Adjustment& adjustment : adjustments) {
        // The search covers nested children too, and the name must match exactly.
        auto* control = window->findChild<QWidget*>(adjustment.control);
        if (!control)
            continue;
        switch (adjustment.kind) {
        case Adjustment::Kind::Disable:
            control->setEnabled(false);
            break;
        case Adjustment::Kind::Show:
            control->setVisible(true);
            break;
        case Adjustment::Kind::SetText:
            // The casts find out which kind of control has the name, since each has its own
            // setText. A control of another kind keeps its content.
            if (auto* label = qobject_cast<QLabel*>(control))
                label->setText(adjustment.text);
            else if (auto* button = qobject_cast<QAbstractButton*>(control))
                button->setText(adjustment.text);
            else if (auto* box = qobject_cast<TextBox*>(control))
                box->setText(adjustment.text);
            break;
        }
    }
}

namespace {
// Not owned here, and null until setNavigator is called; whoever sets it must keep the object
// alive while it is in use.
Navigator* current = nullptr;
}

Navigator* navigator() {
    return current;
}

void setNavigator(Navigator* navigator) {
    current = navigator;
}
