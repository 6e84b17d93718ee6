#pragma once

#include <widgets/formwindow.h>

// The plain background window, shown maximised behind the main menu and the
// exercise windows.
class Hatter : public FormWindow {
    Q_OBJECT

public:
    Hatter();

protected:
    void createControls(QWidget* client) override;
    void formLoad() override;
};
