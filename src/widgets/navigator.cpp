/*
 * Finds controls by objectName in the window's live widget tree, at any depth, then either lists
 * the names not found or changes the controls. Both functions need the window's controls to be
 * built already.
 */
#include <widgets/navigator.h>

#include <controls/textbox.h>

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

QStringList missingControls(const QWidget* window, const Adjustments& adjustments) {
    QStringList missing;
    for (const Adjustment& adjustment : adjustments) {
        // The search is for widgets only, so a name that only a QAction bears counts as missing.
        if (!window->findChild<QWidget*>(adjustment.control))
            missing.append(adjustment.control);
    }
    return missing;
}

void applyAdjustments(QWidget* window, const Adjustments& adjustments) {
    for (const Adjustment& adjustment : adjustments) {
        auto* control = window->findChild<QWidget*>(adjustment.control);
        Q_ASSERT_X(control, "applyAdjustments", qPrintable(adjustment.control));
        // The assertion vanishes in a release build; this test then keeps a null control from
        // being used below.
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
            // QWidget has no setText, so the type picks the setter; a control of another type
            // keeps its text.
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
