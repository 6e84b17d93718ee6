/*
 * Draws an SVG picture inside a frame and reports left clicks. load returns a shared handle, and
 * setPicture stores it and schedules a repaint.
 */
#include "app/shared/picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

Picture::Picture(QWidget* parent) : QFrame(parent) {}

Picture::Handle Picture::load(const QString& resource) {
    return std::make_shared<QSvgRenderer>(resource);
}

void Picture::setPicture(Handle picture) {
    m_picture = std::move(picture);
    update();
    emit pictureChanged();
}

void Picture::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    // With no picture, or one that failed to load, only the frame is drawn.
    if (!m_picture || !m_picture->isValid())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_picture->render(&painter, QRectF(contentsRect()));
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
    // Letting go outside the widget does not count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QFrame::mouseReleaseEvent(event);
}
