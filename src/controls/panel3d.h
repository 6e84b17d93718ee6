#pragma once

#include <QFrame>

// A panel with 3-D bevels: an outer and an inner bevel (none, raised or inset), a
// caption drawn in its middle, its own colours and font, and room for child
// controls placed inside it.
class Panel3D : public QFrame {
    Q_OBJECT

public:
    enum class Bevel { None, Raised, Inset };

    explicit Panel3D(QWidget* parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    void setBevels(Bevel outer, Bevel inner);
    void setBevelWidth(int width);

    Bevel outerBevel() const { return m_outer; }
    Bevel innerBevel() const { return m_inner; }

    // The room inside the bevels, where the caption is drawn (centred, word-wrapped).
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
    Bevel m_outer = Bevel::Raised;
    Bevel m_inner = Bevel::None;
    int m_bevelWidth = 2;
};
