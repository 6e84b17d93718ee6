/*
 * Turns a table of rows into a tree of widgets under one client widget. build() walks the rows
 * once, in order: it finds each row's parent among the controls already made, has create() make
 * the control, applies the options common to every kind and records the result for later rows to
 * stand in. The tab order is set at the end, once all the controls exist. Pictures for animated
 * buttons are shared through a cache that lasts for one build.
 */
#include <controls/layout.h>

#include <controls/anibutton.h>
#include <controls/picture.h>
#include <controls/textbox.h>

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace Layout {

namespace {

// The pictures of one build, each loaded once however many controls show it.
class Pictures {
public:
    Picture::Handle operator()(const QString& resource) {
        // operator[] inserts a null handle for a new resource, and the reference lets the load
        // below fill that entry in place. The cache may go when the build ends, since the buttons
        // hold handles of their own.
        Picture::Handle& picture = m_loaded[resource];
        if (!picture)
            picture = Picture::load(resource);
        return picture;
    }

private:
    QHash<QString, Picture::Handle> m_loaded;
};

QWidget* create(QWidget* parent, const Row& row, Pictures& pictures) {
    const QRect place = ::Controls::twips(row.left, row.top, row.width, row.height);
    switch (row.kind) {
    case Kind::Button:
        return ::Controls::addButton(parent, row.name, row.caption, place, row.look);
    case Kind::Label:
        return ::Controls::addLabel(parent, row.name, row.caption, place, row.look);
    case Kind::TextBox: {
        TextBox* box = ::Controls::addTextBox(parent, row.name, place, row.look);
        box->setLocked(row.options.testFlag(Option::Locked));
        box->setVerticalScrollBar(row.options.testFlag(Option::ScrollBar));
        box->setSingleLine(row.options.testFlag(Option::SingleLine));
        box->setHunKeys(row.options.testFlag(Option::HunKeys));
        // An empty caption leaves the new box untouched instead of writing an empty text into it.
        if (!row.caption.isEmpty())
            box->setText(row.caption);
        return box;
    }
    case Kind::Picture:
        // For a picture the caption column holds the name of the resource to load, not a text to
        // show.
        return ::Controls::addPicture(parent, row.name, row.caption, place,
                                      row.options.testFlag(Option::PictureBorder));
    case Kind::Panel: {
        auto* panel = new Panel3D(parent);
        panel->setObjectName(row.name);
        panel->setGeometry(place);
        panel->setBevels(row.outerBevel, row.innerBevel);
        panel->setCaption(row.caption);
        panel->setFont(::Controls::vbFont(row.look.family, row.look.size, row.look.bold, row.look.italic));
        ::Controls::setColours(panel, row.look.fore, row.look.back);
        return panel;
    }
    case Kind::AniButton: {
        auto* button = new AniButton(parent);
        button->setObjectName(row.name);
        button->setText(row.caption);
        button->setGeometry(place);
        button->setFont(::Controls::vbFont(row.look.family, row.look.size, row.look.bold, row.look.italic));
        ::Controls::setColours(button, row.look.fore, row.look.back);
        button->setFrames(pictures(row.firstFrame), pictures(row.secondFrame));
        return button;
    }
    case Kind::Custom: {
        // The row supplies its own factory here; it must be set and must return a control, which
        // is used at once.
        QWidget* control = row.make(parent);
        control->setObjectName(row.name);
        control->setGeometry(place);
        control->setFont(::Controls::vbFont(row.look.family, row.look.size, row.look.bold, row.look.italic));
        ::Controls::setColours(control, row.look.fore, row.look.back);
        return control;
    }
    }
    return nullptr;
}

} // namespace

Built build(QWidget* client, const Rows& rows) {
    Built built;
    Pictures pictures;
    QList<std::pair<int, QWidget*>> tabbed;
    for (const Row& row : rows) {
        // Only rows already handled can be found, so a container has to come before its contents
        // in the table; an empty container name means the client itself.
        QWidget* parent = row.container.isEmpty() ? client : built.find(row.container);
        if (!parent) {
            qFatal("Layout::build: %s stands in %s, which no earlier row of the table makes",
                   qPrintable(row.name), qPrintable(row.container));
        }
        QWidget* control = create(parent, row, pictures);
        if (!row.accessibleName.isEmpty())
            control->setAccessibleName(row.accessibleName);
        // An explicit hide() outlasts the showing of the parent, which would otherwise show this
        // child along with it.
        if (row.options.testFlag(Option::Hidden))
            control->hide();
        // A negative tab number keeps the control out of the chain built below.
        if (row.tab >= 0)
            tabbed.append({row.tab, control});
        built.add(control);
    }
    // Stable, so that rows with the same number keep their table order: tabs 2, 0, 2 give the
    // second row, then the first, then the third.
    std::stable_sort(tabbed.begin(), tabbed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<QWidget*> order;
    for (const auto& [tab, control] : tabbed)
        order.append(control);
    ::Controls::setTabOrder(order);
    return built;
}

} // namespace Layout
