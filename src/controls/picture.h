#pragma once

#include <QFrame>
#include <QImage>

#include <memory>

class QSvgRenderer;

// An image control that stretches its picture to its frame. Pictures are SVG and are
// drawn at the screen's device pixel ratio, so they stay sharp at any scale.
// A picture is shared by handle: two controls show "the same picture" when they hold
// the very same handle (compare picture() by identity).
//
// For assistive technology a picture is a graphic named by its accessible name (what
// the picture means); a picture whose click is handled is a button that can be
// pressed. A clickable picture that the window lets take the focus by Tab
// (setFocusPolicy(Qt::TabFocus)) is pressed with Space or Enter as well.
class Picture : public QFrame {
    Q_OBJECT

public:
    using Handle = std::shared_ptr<QSvgRenderer>;

    explicit Picture(QWidget* parent = nullptr);

    // Loads a picture from the resources (":/pictures/<file>").
    static Handle load(const QString& resource);

    // The picture drawn into a transparent square image of `side` pixels (for icons).
    static QImage squareImage(QSvgRenderer& picture, int side);

    Handle picture() const { return m_picture; }
    void setPicture(Handle picture);

    // Whether anything handles a click on the picture.
    bool isClickable() const;

signals:
    void clicked();
    void pictureChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Handle m_picture;
};
