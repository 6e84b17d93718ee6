#pragma once

#include "app/shared/formwindow.h"

// The main menu: where the learner chooses an exercise.
class Alap : public FormWindow {
    Q_OBJECT

public:
    Alap();

signals:
    // The load step has begun: the background window is to be shown first.
    void loading();
    void aboutChosen();
    void endChosen();

protected:
    void createControls(QWidget* client) override;
    void formLoad() override;
};
