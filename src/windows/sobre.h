#pragma once

#include <widgets/formwindow.h>

#include <QPointer>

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
    // Form_Load: centred, on top, logo frame 1, the timers started; splash or About mode.
    void formLoad() override;
    // Form_Unload: the timers stopped, and the splash counted as seen; once the window is
    // hidden its native window is released.
    void formUnload() override;

private:
    // Timer1_Timer: the splash time is over; the main menu comes and the splash closes.
    void Timer1_Timer();
    // Timer2_Timer: the logo moves on to its next frame.
    void Timer2_Timer();
    // Image2_Click: the information box.
    void Image2_Click();
    // Gives back the native window and its buffer while the window is closed.
    void releaseNativeWindow();

    Drill::Session& m_session;
    std::unique_ptr<FontPreload> m_fontPreload;
    // The controls of the current opening; null once they are gone.
    QPointer<QPushButton> Command1;
    QPointer<QTimer> Timer1;
    QPointer<QTimer> Timer2;
    QPointer<Picture> Image1;
    // The information picture.
    QPointer<Picture> Image2;
    // The stores of logo frames 1, 2 and 3.
    QPointer<Picture> Image3;
    QPointer<Picture> Image4;
    QPointer<Picture> Image5;
};
