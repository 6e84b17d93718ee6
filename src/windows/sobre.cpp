#include <windows/sobre.h>

#include <controls/controls.h>
#include <controls/fontpreload.h>
#include <controls/layout.h>
#include <controls/module1.h>
#include <controls/panel3d.h>
#include <controls/picture.h>
#include <drill/cleanup.h>
#include <drill/messages.h>
#include <drill/session.h>

#include <QPushButton>
#include <QTimer>

using namespace Controls;

namespace {

const QString sans = QStringLiteral("MS Sans Serif");
const QString times = QStringLiteral("Times New Roman");

// The controls of the window, in the order of its layout table, which is also their
// stacking order; the OK button is raised above the panel once they are built.
const Layout::Rows& controlRows() {
    using Layout::Kind;
    using Layout::Option;
    using Bevel = Panel3D::Bevel;
    const quint32 grey = 0x00C0C0C0;
    const quint32 black = 0x00000000;
    // clang-format off
    static const Layout::Rows rows{
        {.name = "Command1", .kind = Kind::Button, .caption = "&OK",
         .left = 360, .top = 2760, .width = 855, .height = 375,
         .look = {.size = 9.75, .back = grey}, .options = Option::Hidden},
        {.name = "SSPanel1", .kind = Kind::Panel, .caption = {},
         .left = 120, .top = 120, .width = 5175, .height = 3135,
         .look = {.family = sans, .size = 12, .fore = WindowText, .back = grey},
         .outerBevel = Bevel::Inset, .innerBevel = Bevel::Raised},
        {.name = "SSPanel2", .kind = Kind::Panel, .caption = "M O N D Ó !",
         .left = 1200, .top = 480, .width = 2655, .height = 495,
         .look = {.family = times, .size = 18, .fore = black, .back = grey},
         .container = "SSPanel1", .outerBevel = Bevel::None, .innerBevel = Bevel::None},
        {.name = "Label1", .kind = Kind::Label, .caption = "Exercises for lesson 10 of the course book",
         .left = 360, .top = 1680, .width = 3975, .height = 255,
         .look = {.family = times, .size = 9, .bold = false, .italic = true},
         .container = "SSPanel1"},
        {.name = "Image1", .kind = Kind::Picture, .caption = ":/pictures/logo3.svg",
         .left = 4560, .top = 120, .width = 495, .height = 495,
         .accessibleName = "Mondó logo", .container = "SSPanel1"},
        // Times New Roman 12 is drawn in Liberation Serif, whose "Hungarian as a foreign
        // language)" is 213 pixels wide: four more than the label, so the subtitle would
        // break into three lines and lose the last one. At 11.25 points (15 pixels) each
        // half keeps a line of its own, as the label's two lines are meant for.
        {.name = "Label5", .kind = Kind::Label,
         .caption = "(Magyar mint idegen nyelv     Hungarian as a foreign language)",
         .left = 1080, .top = 960, .width = 3135, .height = 615,
         .look = {.family = times, .size = 11.25, .bold = false, .fore = black, .align = Qt::AlignHCenter},
         .container = "SSPanel1"},
        {.name = "Label4", .kind = Kind::Label, .caption = "The Mondó team\nDecember 2026",
         .left = 360, .top = 2040, .width = 1455, .height = 615,
         .look = {.family = times, .size = 9, .bold = false, .fore = black},
         .container = "SSPanel1"},
        {.name = "Image2", .kind = Kind::Picture, .caption = ":/pictures/exercise_book.svg",
         .left = 4680, .top = 2640, .width = 360, .height = 360,
         .accessibleName = "More information", .container = "SSPanel1"},
        {.name = "Label6", .kind = Kind::Label, .caption = "For more information click here:",
         .left = 1920, .top = 2760, .width = 2775, .height = 255,
         .look = {.family = times, .size = 9.75, .bold = false, .italic = true, .fore = black},
         .container = "SSPanel1"},
        // The three stores of the logo frames are never shown. They belong to the window,
        // not to the panel, whose seven controls end with Label6.
        {.name = "Image5", .kind = Kind::Picture, .caption = ":/pictures/logo3.svg",
         .left = 1680, .top = 3000, .width = 615, .height = 495,
         .options = Option::Hidden, .accessibleName = "Mondó logo"},
        {.name = "Image4", .kind = Kind::Picture, .caption = ":/pictures/logo2.svg",
         .left = 960, .top = 3000, .width = 615, .height = 495,
         .options = Option::Hidden, .accessibleName = "Mondó logo"},
        {.name = "Image3", .kind = Kind::Picture, .caption = ":/pictures/logo1.svg",
         .left = 240, .top = 3000, .width = 615, .height = 495,
         .options = Option::Hidden, .accessibleName = "Mondó logo"},
    };
    // clang-format on
    return rows;
}

// The texts of the window as a reader takes them in, top to bottom, each line once.
QString spokenText(const Layout::Built& built) {
    QStringList parts;
    for (const char* name : {"SSPanel2", "Label5", "Label1", "Label4", "Label6"}) {
        const QWidget* control = built.get<QWidget>(QLatin1String(name));
        QString text = control->property("text").toString();
        if (const auto* panel = qobject_cast<const Panel3D*>(control))
            text = panel->caption();
        text.replace(u'\n', u' ');
        text = Drill::singleSpaces(text).trimmed();
        if (!text.isEmpty() && !QStringLiteral(".!?:)").contains(text.back()))
            text += u'.';
        parts << text;
    }
    return parts.join(u' ');
}

} // namespace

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

    const Layout::Built built = Layout::build(client, controlRows());
    Command1 = built.get<QPushButton>(QStringLiteral("Command1"));
    Image1 = built.get<Picture>(QStringLiteral("Image1"));
    Image3 = built.get<Picture>(QStringLiteral("Image3"));
    Image4 = built.get<Picture>(QStringLiteral("Image4"));
    Image5 = built.get<Picture>(QStringLiteral("Image5"));

    // The OK button lies over the lower left of the panel, drawn above it.
    Command1->raise();
    // Command1_Click (OK, About mode only): the window closes.
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    Image2 = built.get<Picture>(QStringLiteral("Image2"));
    Image2->setCursor(Qt::PointingHandCursor);
    connect(Image2, &Picture::clicked, this, &Sobre::Image2_Click);
    // A screen reader says what the window shows with the button that takes the focus;
    // the information picture comes after it in the tab order once the window is About.
    Command1->setAccessibleDescription(spokenText(built));
    QWidget::setTabOrder(Command1, Image2);

    Timer1 = new QTimer(client);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(800);
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &Sobre::Timer1_Timer);
    Timer2 = new QTimer(client);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(700);
    Timer2->setTimerType(Qt::PreciseTimer);
    connect(Timer2, &QTimer::timeout, this, &Sobre::Timer2_Timer);
}

void Sobre::formLoad() {
    Module1::CenterForm(this);
    Module1::setTopmost(this, true);
    Image1->setPicture(Image3->picture());
    Timer1->start();
    Timer2->start();
    show();
    if (m_session.AboutSeen == 0) {
        setCursor(Qt::WaitCursor);
        Command1->hide();
    } else {
        forceAboutMode();
    }
}

void Sobre::forceAboutMode() {
    if (!isOpen())
        return;
    Timer1->stop();
    unsetCursor();
    Command1->setEnabled(true);
    Command1->show();
    // Tab reaches the picture, which Space and Enter press; a click never gives it
    // the focus, so the OK button keeps its look.
    Image2->setFocusPolicy(Qt::TabFocus);
}

void Sobre::formUnload() {
    Timer1->stop();
    Timer2->stop();
    m_session.AboutSeen = 1;
    // Once the window is hidden, outside the event that closes it (a click on its own OK
    // button comes through the native window).
    QMetaObject::invokeMethod(this, &Sobre::releaseNativeWindow, Qt::QueuedConnection);
}

void Sobre::releaseNativeWindow() {
    // Only About opens the window again, if ever. Closing has ended the platform's window
    // but left the window object and the buffer it is drawn into (a shared-memory image
    // the size of the window); both go now, and the next opening makes them anew.
    if (!isVisible() && windowHandle())
        destroy();
}

void Sobre::Timer1_Timer() {
    emit mainMenuDue();
    close();
}

void Sobre::Timer2_Timer() {
    // The logo runs frame 1, 2, 3, 1, ... compared by the very picture it holds.
    const Picture::Handle shown = Image1->picture();
    if (shown == Image3->picture())
        Image1->setPicture(Image4->picture());
    else if (shown == Image4->picture())
        Image1->setPicture(Image5->picture());
    else if (shown == Image5->picture())
        Image1->setPicture(Image3->picture());
}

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
