#pragma once

#include <controls/picture.h>

#include <QAbstractButton>

// A push button that shows a caption with an access key beside a picture. It has two
// picture frames: the first at rest, the second while it is held down, so that a
// press is seen as a small animation; releasing it over the button raises clicked().
class AniButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit AniButton(QWidget* parent = nullptr);

    void setFrames(Picture::Handle first, Picture::Handle second);
    // The picture shown now: the first frame at rest, the second while held down.
    Picture::Handle currentFrame() const;

    QSize sizeHint() const override;

    // Where the picture and the caption are drawn while the button is at rest; held
    // down, both move one pixel to the right and down.
    QRect pictureRect() const;
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture::Handle m_first;
    Picture::Handle m_second;
};
