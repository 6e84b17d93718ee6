#include <widgets/navigator.h>

#include <widgets/textbox.h>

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

Adjustments exercise2or3(int exerciseNo) {
    return {Adjustment::disable(exerciseNo == 3 ? QStringLiteral("Command7") : QStringLiteral("Command6")),
            Adjustment::show(QStringLiteral("Label3"))};
}

Adjustments exercise5() {
    return {Adjustment::disable(QStringLiteral("Command11"))};
}

Adjustments exercise2or3FromExercise1(int exerciseNo) {
    if (exerciseNo == 3) {
        return {Adjustment::disable(QStringLiteral("Command7")),
                Adjustment::setText(QStringLiteral("Label2"),
                                    QStringLiteral("3. Put in the missing word or suffix."))};
    }
    return {Adjustment::disable(QStringLiteral("Command6")),
            Adjustment::setText(QStringLiteral("Label2"),
                                QStringLiteral("2. Answer the question according to the signs."))};
}

} // namespace Openings

QStringList missingControls(const QWidget* window, const Adjustments& adjustments) {
    QStringList missing;
    for (const Adjustment& adjustment : adjustments) {
        if (!window->findChild<QWidget*>(adjustment.control))
            missing.append(adjustment.control);
    }
    return missing;
}

void applyAdjustments(QWidget* window, const Adjustments& adjustments) {
    for (const Adjustment& adjustment : adjustments) {
        auto* control = window->findChild<QWidget*>(adjustment.control);
        Q_ASSERT_X(control, "applyAdjustments", qPrintable(adjustment.control));
        if (!control) {
            qWarning("applyAdjustments: %s has no control %s", qPrintable(window->objectName()),
                     qPrintable(adjustment.control));
            continue;
        }
        switch (adjustment.kind) {
        case Adjustment::Kind::Disable:
            control->setEnabled(false);
            break;
        case Adjustment::Kind::Show:
            control->setVisible(true);
            break;
        case Adjustment::Kind::SetText:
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
