/*
 * Paints a panel as rings of one-pixel lines for the bevels, with the caption in what they leave
 * free. The setters store the look and ask for a repaint, and paintEvent() draws from that state.
 * captionRect() repeats the insets of the painting, so the two must change together.
 */
#include <controls/panel3d.h>

#include <QPainter>

Panel3D::Panel3D(QWidget* parent) : QFrame(parent) {
    // A child widget otherwise lets its parent's background show through, and the bevels are
    // shaded from this panel's own Window colour.
    setAutoFillBackground(true);
}

void Panel3D::setCaption(const QString& caption) {
    // A screen reader speaks the caption, as it does a label's text.
    if (accessibleName() == m_caption)
        setAccessibleName(caption);
    // Replaced only after the comparison above, which needs the old caption to tell a name that
    // follows it from one set separately.
    m_caption = caption;
    update();
}

void Panel3D::setBevels(Bevel outer, Bevel inner) {
    m_outer = outer;
    m_inner = inner;
    update();
}

void Panel3D::setBevelWidth(int width) {
    // Zero or less becomes 1; a bevel is left out with Bevel::None, not with its width.
    m_bevelWidth = qMax(1, width);
    update();
}

namespace {

// Draws one bevel `width` pixels wide just inside `rect` and returns the rectangle
// inside it.
QRect drawBevel(QPainter& painter, QRect rect, Panel3D::Bevel bevel, int width, const QColor& face) {
    if (bevel == Panel3D::Bevel::None)
        return rect;
    const QColor light = face.lighter(160);
    const QColor dark = face.darker(200);
    const QColor& topLeft = bevel == Panel3D::Bevel::Raised ? light : dark;
    const QColor& bottomRight = bevel == Panel3D::Bevel::Raised ? dark : light;
    for (int i = 0; i < width; ++i) {
        painter.setPen(topLeft);
        painter.drawLine(rect.topLeft(), rect.topRight());
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        painter.drawLine(rect.topRight(), rect.bottomRight());
        rect.adjust(1, 1, -1, -1);
    }
    return rect;
}

} // namespace

QRect Panel3D::captionRect() const {
    QRect inner = rect();
    if (m_outer != Bevel::None)
        inner.adjust(m_bevelWidth, m_bevelWidth, -m_bevelWidth, -m_bevelWidth);
    // One pixel of face separates the bevels: with both drawn at width 2, each side loses 2 + 1 +
    // 2 = 5 pixels, so a 100 by 40 panel leaves 90 by 30.
    if (m_inner != Bevel::None)
        inner.adjust(1 + m_bevelWidth, 1 + m_bevelWidth, -1 - m_bevelWidth, -1 - m_bevelWidth);
    return inner;
}

void Panel3D::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QColor face = palette().color(QPalette::Window);
    QRect inner = drawBevel(painter, rect(), m_outer, m_bevelWidth, face);
    if (m_inner != Bevel::None)
        inner = drawBevel(painter, inner.adjusted(1, 1, -1, -1), m_inner, m_bevelWidth, face);
    if (!m_caption.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setFont(font());
        painter.drawText(captionRect(), Qt::AlignCenter | Qt::TextWordWrap, m_caption);
    }
}
