#pragma once

// Building absolutely placed controls from the layout tables: places and sizes in
// twips (15 twips are one device-independent pixel), colours as blue-green-red values
// of the form 0x00BBGGRR or as the system colours 0x800000nn, fonts by the family
// names of the layout (mapped to free fonts at start-up).

#include <QColor>
#include <QFont>
#include <QList>
#include <QRect>
#include <QString>

#include <optional>

class QAbstractButton;
class QLabel;
class QPushButton;
class QWidget;
class TextBox;
class Picture;

namespace Controls {

// System colours of the layout tables.
inline constexpr quint32 WindowBackground = 0x80000005; // the palette's Base
inline constexpr quint32 WindowText = 0x80000008;       // the palette's WindowText
inline constexpr quint32 ButtonFace = 0x8000000F;       // the palette's Button

// Twips to device-independent pixels.
constexpr int px(int twips) {
    return twips / 15;
}
QRect twips(int left, int top, int width, int height);

// A colour of the layout: 0x00BBGGRR, or one of the system colours above.
QColor vbColor(quint32 value);

// A font of the layout; bold unless the table says otherwise.
QFont vbFont(const QString& family, double pointSize, bool bold = true, bool italic = false);

// How a control looks: font, colours, alignment and border.
struct Look {
    QString family = QStringLiteral("MS Sans Serif");
    double size = 8.25;
    bool bold = true;
    bool italic = false;
    std::optional<quint32> fore = std::nullopt;
    std::optional<quint32> back = std::nullopt; // labels without a back colour are transparent
    Qt::Alignment align = Qt::AlignLeft;
    bool border = false;
};

// Sets the foreground and background colour of any control, in every colour
// group, so that a disabled control keeps the colours it was given.
void setColours(QWidget* control, std::optional<quint32> fore, std::optional<quint32> back);

// A button of the layout; it answers its access key at once (clickOnAccessKey).
QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption, const QRect& where,
                       const Look& look);
// The access key of the caption (Alt and the underlined letter) clicks the button at
// once, as a mouse click does. Qt's own handling clicks it 100 ms later, whatever has
// happened meanwhile: the button disabled, its window closed, a message box opened
// by another handler. A key that several controls share still only moves the focus.
void clickOnAccessKey(QAbstractButton* button);

// A caption as a screen reader says it: every access-key marker "&" left out ("&&"
// stands for one "&"), a lone "&" at the end too, which the button shows as it is.
QString spokenCaption(const QString& caption);
// Writes a button's caption and names it by spokenCaption, so that a caption the
// button shows with a stray "&" is not read out with it.
void setCaption(QAbstractButton* button, const QString& caption);
QLabel* addLabel(QWidget* parent, const QString& name, const QString& caption, const QRect& where,
                 const Look& look);
TextBox* addTextBox(QWidget* parent, const QString& name, const QRect& where, const Look& look);
Picture* addPicture(QWidget* parent, const QString& name, const QString& resource, const QRect& where,
                    bool border = false);

// Puts the controls into this tab order, first to last.
void setTabOrder(const QList<QWidget*>& order);

// The name of a member of a control array: "Text1(5)".
QString arrayName(const QString& name, int index);

} // namespace Controls
