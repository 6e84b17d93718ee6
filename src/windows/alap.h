#pragma once

#include <widgets/formwindow.h>

class Navigator;
namespace Drill {
class Session;
}

// The main menu: where the learner chooses an exercise.
class Alap : public FormWindow {
    Q_OBJECT

public:
    Alap(Drill::Session& session, Navigator& navigator);

signals:
    // The load step has begun: the background window is to be shown first.
    void loading();
    void aboutChosen();
    void endChosen();

protected:
    void createControls(QWidget* client) override;
    // Form_Load: the background shown, the menu centred and on top, the messages reset
    // and the title built.
    void formLoad() override;

private:
    Drill::Session& m_session;
    Navigator& m_navigator;
};
