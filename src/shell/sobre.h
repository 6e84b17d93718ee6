#pragma once

#include <widgets/formwindow.h>

#include <memory>

class FontPreload;
class Picture;
class QPushButton;
class QTimer;
namespace Drill {
class Session;
}

// The splash window at start-up, and later the About window.
class Sobre : public FormWindow {
    Q_OBJECT

public:
    explicit Sobre(Drill::Session& session);
    ~Sobre() override;

    // Help > About: the OK button shown, the normal pointer, and no timer that
    // would close the window.
    void forceAboutMode();

    // The four paragraphs of the information box, joined by NewLine.
    static QString informationText();

signals:
    // The splash time is over: the main menu is to be shown now.
    void mainMenuDue();

protected:
    void createControls(QWidget* client) override;
    void formLoad() override;
    void formUnload() override;

private:
    void Timer1_Timer();
    void Timer2_Timer();
    void Image2_Click();

    Drill::Session& m_session;
    std::unique_ptr<FontPreload> m_fontPreload;
    QPushButton* Command1 = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    Picture* Image1 = nullptr;
    Picture* Image3 = nullptr;
    Picture* Image4 = nullptr;
    Picture* Image5 = nullptr;
};
