#pragma once

#include <widgets/formwindow.h>

#include <QSize>

// The plain background window, shown maximised behind the main menu and the
// exercise windows.
class Hatter : public FormWindow {
    Q_OBJECT

public:
    Hatter();

protected:
    void createControls(QWidget* client) override;
    // Form_Load: the window at its place and size of the layout, then maximised.
    void formLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where no window manager maximises the window, it is made to cover the screen here.
    void coverScreenUnlessMaximised();

    // The size of the window before it is maximised: the size a learner restores it to.
    QSize m_normalSize;
};
