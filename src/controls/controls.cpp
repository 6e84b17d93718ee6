/*
 * Creates controls from layout values. twips() and vbColor() turn the numbers into Qt's, place()
 * gives a new control its name, geometry, font and colours, and the add functions for buttons,
 * labels and text boxes then set what is particular to their kind. Pictures take neither font nor
 * colours and skip place(). Separately, one event filter, kept under the application object, turns
 * access keys into immediate clicks for the buttons registered with it.
 */
#include <controls/controls.h>

#include <controls/picture.h>
#include <controls/textbox.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QShortcutEvent>

namespace Controls {

namespace {

// Turns the access key of a button into an immediate click. One serves every button; it
// is a child of the application object and goes with it.
class AccessKeyClick : public QObject {
public:
    static QString name() { return QStringLiteral("access key click"); }

    explicit AccessKeyClick(QObject* parent) : QObject(parent) { setObjectName(name()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // An ambiguous shortcut is passed on, so that Qt only moves the focus among the controls
        // that share the key.
        if (event->type() != QEvent::Shortcut || static_cast<QShortcutEvent*>(event)->isAmbiguous())
            return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button)
            return false;
        if (button->isEnabled())
            button->click();
        // Swallows the event for a disabled button too; passed on, it would reach
        // QAbstractButton's own delayed click.
        return true;
    }
};

} // namespace

void clickOnAccessKey(QAbstractButton* button) {
    QCoreApplication* application = QCoreApplication::instance();
    // Looked up by object name rather than held in a static pointer, so no pointer is left
    // dangling once the application object has deleted its children. The application object must
    // exist before the first button is made.
    auto* filter = application->findChild<QObject*>(AccessKeyClick::name(), Qt::FindDirectChildrenOnly);
    if (!filter)
        filter = new AccessKeyClick(application);
    button->installEventFilter(filter);
}

// For example "Save && e&xit&" becomes "Save & exit": the pair gives one "&" and is skipped as a
// whole, while the markers before "x" and at the end are dropped.
QString spokenCaption(const QString& caption) {
    QString spoken;
    spoken.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) != u'&') {
            spoken += caption.at(i);
        } else if (i + 1 < caption.size() && caption.at(i + 1) == u'&') {
            spoken += u'&';
            ++i;
        }
    }
    return spoken;
}

void setCaption(QAbstractButton* button, const QString& caption) {
    button->setText(caption);
    button->setAccessibleName(spokenCaption(caption));
}

// Each value is cut to whole pixels by itself, so edges may fall a pixel short: left 100 and width
// 100 give 6 + 6 = 12, though 200 twips are 13 pixels.
QRect twips(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}

QColor vbColor(quint32 value) {
    if (value & 0x80000000U) {
        const QPalette palette = QApplication::palette();
        switch (value) {
        case WindowBackground:
            return palette.color(QPalette::Base);
        case WindowText:
            return palette.color(QPalette::WindowText);
        case ButtonFace:
            return palette.color(QPalette::Button);
        default:
            // System colours not named above take the window colour.
            return palette.color(QPalette::Window);
        }
    }
    // Red is in the lowest byte, the reverse of Qt's own 0xRRGGBB: 0x00FF8000 gives red 0, green
    // 128, blue 255.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

QFont vbFont(const QString& family, double pointSize, bool bold, bool italic) {
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void setColours(QWidget* control, std::optional<quint32> fore, std::optional<quint32> back) {
    // Starts from the control's present palette, so a colour that is not given stays as it was.
    QPalette palette = control->palette();
    if (fore) {
        const QColor colour = vbColor(*fore);
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, colour); // every colour group
    }
    if (back) {
        const QColor colour = vbColor(*back);
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
            palette.setColor(role, colour);
    }
    control->setPalette(palette);
}

namespace {

void place(QWidget* control, const QString& name, const QRect& where, const Look& look) {
    control->setObjectName(name);
    control->setGeometry(where);
    control->setFont(vbFont(look.family, look.size, look.bold, look.italic));
    setColours(control, look.fore, look.back);
}

} // namespace

QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption, const QRect& where,
                       const Look& look) {
    auto* button = new QPushButton(caption, parent);
    place(button, name, where, look);
    // In a dialog a push button is auto-default, and Enter would press it without its having been
    // asked for.
    button->setAutoDefault(false);
    clickOnAccessKey(button);
    return button;
}

QLabel* addLabel(QWidget* parent, const QString& name, const QString& caption, const QRect& where,
                 const Look& look) {
    auto* label = new QLabel(caption, parent);
    place(label, name, where, look);
    // Left to itself, QLabel guesses the format from the text, and a caption that looks like
    // markup would be shown as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(look.align | Qt::AlignTop);
    // Without the fill the back colour set in the palette would not be painted; without a back
    // colour the parent shows through.
    label->setAutoFillBackground(look.back.has_value());
    if (look.border) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
    }
    return label;
}

TextBox* addTextBox(QWidget* parent, const QString& name, const QRect& where, const Look& look) {
    auto* box = new TextBox(parent);
    place(box, name, where, look);
    box->setAlignment(look.align);
    return box;
}

Picture* addPicture(QWidget* parent, const QString& name, const QString& resource, const QRect& where,
                    bool border) {
    auto* picture = new Picture(parent);
    picture->setObjectName(name);
    picture->setGeometry(where);
    picture->setPicture(Picture::load(resource));
    if (border)
        picture->setFrameStyle(QFrame::Box | QFrame::Plain);
    return picture;
}

void setTabOrder(const QList<QWidget*>& order) {
    // Links each control to the one before it; a list of fewer than two changes nothing.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

QString arrayName(const QString& name, int index) {
    return QStringLiteral("%1(%2)").arg(name).arg(index);
}

} // namespace Controls
