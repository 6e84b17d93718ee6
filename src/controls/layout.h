#pragma once

// A window's controls built from one table of rows, as the layout tables give them: name,
// kind, caption, place and size in twips, colours, font, tab position and the few options
// of each kind. Every window builds its controls with Layout::build.

#include <controls/controls.h>
#include <controls/panel3d.h>

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

namespace Layout {

// Custom: a control of the window's own class, made by the row's `make`.
enum class Kind { Button, Label, TextBox, Picture, Panel, AniButton, Custom };

// What a row may add to the plain control of its kind.
enum class Option {
    Hidden = 0x01,        // not shown when the window opens
    Locked = 0x02,        // a text box the learner cannot edit
    ScrollBar = 0x04,     // a text box with a vertical scroll bar
    SingleLine = 0x08,    // a text box whose one line never wraps
    HunKeys = 0x10,       // a text box that maps the keys of an English keyboard
    PictureBorder = 0x20, // a picture with a thin border
};
Q_DECLARE_FLAGS(Options, Option)
Q_DECLARE_OPERATORS_FOR_FLAGS(Options)

// One control, in the order of the layout tables: name, kind, caption, left, top,
// width, height (twips), look, tab position, options, what a screen reader says where
// the caption does not say it. `caption` is the caption or text; for a picture, the
// resource of its picture (":/pictures/<file>"). The rest is for a few controls only.
struct Row {
    QString name;
    Kind kind;
    QString caption;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    ::Controls::Look look = {};
    // Position in the tab order, first to last; -1: none (labels, pictures, hidden buttons).
    int tab = -1;
    Options options = {};
    QString accessibleName = {};
    // The control it stands in (a panel earlier in the table); empty for the client area.
    QString container = {};
    // A panel: its bevels.
    Panel3D::Bevel outerBevel = Panel3D::Bevel::Raised;
    Panel3D::Bevel innerBevel = Panel3D::Bevel::None;
    // An animated button: its two picture frames.
    QString firstFrame = {};
    QString secondFrame = {};
    // A custom control: creates it inside the parent it is given; the row gives its
    // name, place, font and colours, and the window whatever else it needs.
    std::function<QWidget*(QWidget* parent)> make = {};
};
using Rows = QList<Row>;

// The controls of one build, by name.
class Built {
public:
    // The control of that name and type. Asking for one the table does not have, or as
    // another type, is a programming error: it stops a debug build, else gives null.
    template <typename T> T* get(const QString& name) const {
        auto* control = qobject_cast<T*>(m_byName.value(name));
        Q_ASSERT_X(control, "Layout::Built::get", qPrintable(name));
        return control;
    }

    // The control of that name, or null where the table has none.
    QWidget* find(const QString& name) const { return m_byName.value(name); }

    void add(QWidget* control) { m_byName.insert(control->objectName(), control); }

private:
    QHash<QString, QWidget*> m_byName;
};

// Builds the controls of `rows` inside `client`, in the order of the table (which is
// their stacking order: a later control lies above an earlier one), and puts the
// controls with a tab position into that order. A row whose container no earlier row
// makes would be a parentless window of its own: it stops the program, in every build.
Built build(QWidget* client, const Rows& rows);

} // namespace Layout
