/*
 * Serves as both splash and About window. On the first load Timer1 runs out after 800 ms, asks for
 * the main menu and closes the window. Unloading marks the session, so later loads show the OK
 * button and stay until closed. Timer2 meanwhile turns the logo through three pictures kept in
 * hidden controls. forceAboutMode() switches an open splash to the lasting form, and a small
 * picture opens a box with more information.
 */
#include <shell/sobre.h>

#include <drill/messages.h>
#include <drill/session.h>
#include <widgets/controls.h>
#include <widgets/fontpreload.h>
#include <widgets/module1.h>
#include <widgets/panel3d.h>
#include <widgets/picture.h>

#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace Controls;

namespace {

const QString sans = QStringLiteral("MS Sans Serif");
const QString times = QStringLiteral("Times New Roman");

} // namespace

// The session is kept by reference and has to outlive the window.
Sobre::Sobre(Drill::Session& session)
    : FormWindow(QStringLiteral("sobre"), QSize(5445, 3405)), m_session(session),
      // The splash's first frame draws Times New Roman, upright and italic (looked up
      // separately): match it while the window is being built.
      m_fontPreload(std::make_unique<FontPreload>(
          QList<QFont>{vbFont(times, 9, false, false), vbFont(times, 9, false, true)})) {
    // No control box: a title bar without system menu, close, minimise or maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("  About Mondó!"));
}

Sobre::~Sobre() = default;

void Sobre::createControls(QWidget* client) {
    client->setFont(vbFont(sans, 12));
    setColours(client, WindowText, 0x00C0C0C0);

    auto* SSPanel1 = new Panel3D(client);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1->setGeometry(twips(120, 120, 5175, 3135));
    SSPanel1->setBevels(Panel3D::Bevel::Inset, Panel3D::Bevel::Raised);
    SSPanel1->setFont(vbFont(sans, 12));
    setColours(SSPanel1, WindowText, 0x00C0C0C0);

    // A child of SSPanel1 is placed relative to it: 1200 here is 120 + 1200 = 1320 twips from the
    // client's left edge.
    auto* SSPanel2 = new Panel3D(SSPanel1);
    SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
    SSPanel2->setGeometry(twips(1200, 480, 2655, 495));
    SSPanel2->setBevels(Panel3D::Bevel::None, Panel3D::Bevel::None);
    SSPanel2->setCaption(QStringLiteral("M O N D Ó !"));
    SSPanel2->setFont(vbFont(times, 18));
    setColours(SSPanel2, 0x00000000, 0x00C0C0C0);

    addLabel(SSPanel1, QStringLiteral("Label1"), QStringLiteral("Exercises for lesson 10 of the course book"),
             twips(360, 1680, 3975, 255), {.family = times, .size = 9, .bold = false, .italic = true});
    // This picture is only a first filling: formLoad() puts Image3's in its place before it calls
    // show().
    Image1 = addPicture(SSPanel1, QStringLiteral("Image1"), QStringLiteral(":/pictures/logo3.svg"),
                        twips(4560, 120, 495, 495));
    // Times New Roman 12 is drawn in Liberation Serif, whose "Hungarian as a foreign
    // language)" is 213 pixels wide: four more than the label, so the subtitle would
    // break into three lines and lose the last one. At 11.25 points (15 pixels) each
    // half keeps a line of its own, as the label's two lines are meant for.
    addLabel(SSPanel1, QStringLiteral("Label5"),
             QStringLiteral("(Magyar mint idegen nyelv     Hungarian as a foreign language)"),
             twips(1080, 960, 3135, 615),
             {.family = times, .size = 11.25, .bold = false, .fore = 0x00000000, .align = Qt::AlignHCenter});
    addLabel(SSPanel1, QStringLiteral("Label4"), QStringLiteral("The Mondó team\nDecember 2026"),
             twips(360, 2040, 1455, 615), {.family = times, .size = 9, .bold = false, .fore = 0x00000000});
    auto* Image2 = addPicture(SSPanel1, QStringLiteral("Image2"),
                              QStringLiteral(":/pictures/exercise_book.svg"), twips(4680, 2640, 360, 360));
    Image2->setCursor(Qt::PointingHandCursor);
    Image2->setAccessibleName(QStringLiteral("More information"));
    connect(Image2, &Picture::clicked, this, &Sobre::Image2_Click);
    addLabel(SSPanel1, QStringLiteral("Label6"), QStringLiteral("For more information click here:"),
             twips(1920, 2760, 2775, 255),
             {.family = times, .size = 9.75, .bold = false, .italic = true, .fore = 0x00000000});
    // The three stores of the logo frames are never shown.
    Image5 = addPicture(SSPanel1, QStringLiteral("Image5"), QStringLiteral(":/pictures/logo3.svg"),
                        twips(1680, 3000, 615, 495));
    Image4 = addPicture(SSPanel1, QStringLiteral("Image4"), QStringLiteral(":/pictures/logo2.svg"),
                        twips(960, 3000, 615, 495));
    Image3 = addPicture(SSPanel1, QStringLiteral("Image3"), QStringLiteral(":/pictures/logo1.svg"),
                        twips(240, 3000, 615, 495));
    // As they stay hidden, the stores may reach past the panel's lower edge: 3000 + 495 = 3495
    // twips against a height of 3135.
    for (Picture* store : {Image3, Image4, Image5})
        store->hide();
    for (Picture* logo : {Image1, Image3, Image4, Image5})
        logo->setAccessibleName(QStringLiteral("Mondó logo"));

    // The OK button lies over the lower left of the panel, drawn above it.
    Command1 = addButton(client, QStringLiteral("Command1"), QStringLiteral("&OK"),
                         twips(360, 2760, 855, 375), {.size = 9.75, .back = 0x00C0C0C0});
    Command1->hide();
    // Button and panel are both children of client, so their stacking order decides which one is
    // seen and gets the clicks.
    Command1->raise();
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    // Neither timer runs until formLoad() starts it; client owns both.
    Timer1 = new QTimer(client);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(800);
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &Sobre::Timer1_Timer);
    Timer2 = new QTimer(client);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    // Shorter than Timer1's 800, so the splash shows one logo change, at about 700 ms, before it
    // closes.
    Timer2->setInterval(700);
    Timer2->setTimerType(Qt::PreciseTimer);
    connect(Timer2, &QTimer::timeout, this, &Sobre::Timer2_Timer);
}

void Sobre::formLoad() {
    Module1::CenterForm(this);
    Module1::setTopmost(this, true);
    // Image1 has to hold the very picture of one of the stores, or Timer2_Timer() finds no match
    // and the logo stands still. Each load starts again at frame 1.
    Image1->setPicture(Image3->picture());
    // Started in both modes; forceAboutMode() stops it again once the splash has been seen.
    Timer1->start();
    Timer2->start();
    show();
    if (m_session.AboutSeen == 0) {
        setCursor(Qt::WaitCursor);
        Command1->hide();
    } else {
        // Needs isOpen() to be true by now: forceAboutMode() otherwise returns before it stops
        // Timer1, and the window would close after 800 ms.
        forceAboutMode();
    }
}

// Acts on an open window only, and may be called repeatedly: stopping a stopped timer or showing a
// visible button changes nothing. Timer2 is left running, so the logo keeps turning in the About
// window.
void Sobre::forceAboutMode() {
    if (!isOpen())
        return;
    Timer1->stop();
    unsetCursor();
    Command1->setEnabled(true);
    Command1->show();
}

// Stops both timers so that no tick acts on a closed window, and sets AboutSeen in the session,
// which makes the next load take the About branch.
void Sobre::formUnload() {
    Timer1->stop();
    Timer2->stop();
    m_session.AboutSeen = 1;
}

void Sobre::Timer1_Timer() {
    // The shell opens the main menu within this emit, so the menu is already up when the window
    // closes and the shell's handler can give it the keyboard. AboutSeen is still 0 meanwhile.
    emit mainMenuDue();
    close();
}

void Sobre::Timer2_Timer() {
    // The logo runs frame 1, 2, 3, 1, ... compared by the very picture it holds.
    const Picture::Handle shown = Image1->picture();
    // One step per tick: the chain tests the handle read above, not the one just set.
    if (shown == Image3->picture())
        Image1->setPicture(Image4->picture());
    else if (shown == Image4->picture())
        Image1->setPicture(Image5->picture());
    else if (shown == Image5->picture())
        Image1->setPicture(Image3->picture());
}

// Empty lines separate the first three paragraphs; the contact line follows the third after a
// single line break.
QString Sobre::informationText() {
    const QString& nl = Drill::NewLine;
    const QString paragraph1 = QStringLiteral(
        "     Mondó is the first trial version of one component of a larger multimedia package for "
        "learning Hungarian as a foreign language, which is still being developed. Its exercises "
        "follow lesson 10 of the course book that the package accompanies.");
    const QString paragraph2 = QStringLiteral(
        "     The program may be copied and passed on freely, unchanged and free of charge, for "
        "learning and teaching. It is an ordinary desktop application, written in C++ with the Qt "
        "toolkit.");
    const QString paragraph3 = QStringLiteral(
        "     If you have any remark or suggestion, or you just want to let us know you are using the "
        "program, please contact me:  ");
    const QString paragraph4 = QString(49, QLatin1Char(' ')) + QStringLiteral("mondo@example.org");
    return paragraph1 + nl + nl + paragraph2 + nl + nl + paragraph3 + nl + paragraph4;
}

void Sobre::Image2_Click() {
    Module1::MsgBox(this, QMessageBox::Information, QStringLiteral("About Mondó!"), informationText());
}
