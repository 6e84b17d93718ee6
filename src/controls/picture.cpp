/*
 * Draws a shared SVG renderer into the frame and turns three kinds of input into one clicked()
 * signal: a left mouse release, a key press and the press action of assistive technology. Whether
 * the picture counts as a button is not stored but read from the signal's connections, and the
 * accessible role, the action and the keys all follow that answer.
 */
#include <controls/picture.h>

#include <controls/accessibleclass.h>

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace {

class AccessiblePicture : public QAccessibleWidget {
public:
    explicit AccessiblePicture(Picture* picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}

    // Worked out at each query, so the role changes as soon as a handler is connected or
    // disconnected.
    QAccessible::Role role() const override {
        return picture()->isClickable() ? QAccessible::Button : QAccessible::Graphic;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (picture()->isClickable() && picture()->isEnabled())
            names << pressAction();
        return names;
    }

    void doAction(const QString& action) override {
        if (action == pressAction() && picture()->isClickable() && picture()->isEnabled())
            emit picture()->clicked();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    Picture* picture() const { return static_cast<Picture*>(widget()); }
};

} // namespace

Picture::Picture(QWidget* parent) : QFrame(parent) {
    AccessibleClass<Picture, AccessiblePicture>::install();
}

bool Picture::isClickable() const {
    return isSignalConnected(QMetaMethod::fromSignal(&Picture::clicked));
}

Picture::Handle Picture::load(const QString& resource) {
    // Each call makes a new handle, so loading one file twice gives two different pictures by
    // identity. An unreadable resource still gives a non-null handle, whose invalid renderer
    // paintEvent() skips.
    return std::make_shared<QSvgRenderer>(resource);
}

QImage Picture::squareImage(QSvgRenderer& picture, int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, which would show wherever the picture draws nothing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    picture.render(&painter);
    painter.end();
    return image;
}

void Picture::setPicture(Handle picture) {
    m_picture = std::move(picture);
    update();
    emit pictureChanged();
}

void Picture::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool presses = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    // Enter on the keypad carries KeypadModifier, so that one is disregarded; Ctrl+Enter or
    // Shift+Space goes to the base class.
    if (!presses || !isClickable() || !isEnabled() ||
        (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QFrame::keyPressEvent(event);
        return;
    }
    event->accept();
    emit clicked();
}

void Picture::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (!m_picture || !m_picture->isValid())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The contents rectangle excludes the frame, so a border stays visible around the picture.
    m_picture->render(&painter, QRectF(contentsRect()));
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
    // A release after dragging off the picture is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QFrame::mouseReleaseEvent(event);
}
