/*
 * Paints a push button by hand on top of QAbstractButton, which keeps the pressed state and raises
 * the clicks. Each paint reads isDown() to choose the edge colours, the frame and a one-pixel
 * shift, and takes its places from pictureRect() and captionRect(), the second of which starts
 * from the first. The access key is handed to the shared click filter in Controls.
 */
#include <controls/anibutton.h>

#include <controls/controls.h>

#include <QPainter>
#include <QStyle>
#include <QSvgRenderer>

AniButton::AniButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    Controls::clickOnAccessKey(this);
}

void AniButton::setFrames(Picture::Handle first, Picture::Handle second) {
    m_first = std::move(first);
    m_second = std::move(second);
    update();
}

// Held down without a second frame, the button goes on showing the first; the handle is null when
// neither was set, which paintEvent() checks for.
Picture::Handle AniButton::currentFrame() const {
    return isDown() && m_second ? m_second : m_first;
}

QSize AniButton::sizeHint() const {
    return QSize(81, 34);
}

QRect AniButton::pictureRect() const {
    // At the hinted height of 34 the side is min(32, 30) = 30 and the top is (34 - 30) / 2 = 2.
    const int side = qMin(32, height() - 4);
    return QRect(4, (height() - side) / 2, side, side);
}

QRect AniButton::captionRect() const {
    // QRect::right() is the last pixel inside: at height 34 it is 33, so the caption starts at x =
    // 37.
    return rect().adjusted(pictureRect().right() + 4, 0, -2, 0);
}

void AniButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor face = palette().color(QPalette::Button);
    painter.fillRect(rect(), face);

    // Raised at rest, pressed in while held down.
    const bool down = isDown();
    const QColor light = face.lighter(150);
    const QColor dark = face.darker(220);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    painter.setPen(down ? dark : light);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(down ? light : dark);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());

    const int shift = down ? 1 : 0;
    const QRect pictureRect = this->pictureRect().translated(shift, shift);
    if (const Picture::Handle frame = currentFrame(); frame && frame->isValid())
        frame->render(&painter, QRectF(pictureRect));

    const QRect textRect = captionRect().translated(shift, shift);
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Normal : QPalette::Disabled;
    painter.setPen(palette().color(group, QPalette::ButtonText));
    painter.setFont(font());
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, text());

    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}
