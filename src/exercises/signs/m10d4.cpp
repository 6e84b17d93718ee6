#include <exercises/signs/m10d4.h>

#include <drill/keyboard.h>
#include <drill/messages.h>
#include <drill/session.h>
#include <widgets/controls.h>
#include <widgets/module1.h>
#include <widgets/navigator.h>
#include <widgets/picture.h>
#include <widgets/textbox.h>

#include <QLabel>
#include <QPalette>
#include <QPushButton>

using namespace Controls;

namespace {

const QString Exercise2Title = QStringLiteral("2. Answer the questions according to the signs.");
const QString Exercise3Title = QStringLiteral("3. Put in the missing word or suffix.");

// The pictures Image1(0) to Image1(7): the six persons, then the two signs.
const std::array<const char*, 8> pictureFiles{
    "person1.svg", "person2.svg", "person3.svg",      "person4.svg",
    "person5.svg", "person6.svg", "sign_allowed.svg", "sign_forbidden.svg",
};
// What a screen reader says for each: whom to answer, and whether to grant or refuse.
const std::array<const char*, 8> pictureMeanings{
    "Answer to: me (én)",
    "Answer to: you (te)",
    "Answer to: you, polite (Ön)",
    "Answer to: us (mi)",
    "Answer to: you all (ti)",
    "Answer to: you all, polite (Önök)",
    "Allowed",
    "Forbidden",
};

} // namespace

M10d4::M10d4(Drill::Session& session, Navigator& navigator)
    : FormWindow(QStringLiteral("m10d4"), QSize(9225, 5880)), m_session(session), m_navigator(navigator) {}

void M10d4::createControls(QWidget* client) {
    setWindowTitle(QStringLiteral("    "));
    client->setFont(vbFont(QStringLiteral("MS Sans Serif"), 8.25));
    // Only the window's own background is teal: the controls keep the system colours
    // (grey buttons, grey captions on disabled buttons) unless the layout gives them
    // their own.
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, vbColor(0x00808000));
    palette.setColor(QPalette::WindowText, vbColor(WindowText));
    client->setPalette(palette);
    addOnTopMenu();

    const Look command{.size = 9.75, .back = WindowBackground};
    const Look goTo{.size = 13.5, .back = WindowBackground};
    const Look system{.size = 9.75};
    const Look box{.family = QStringLiteral("MS Serif"), .size = 12, .back = 0x00FFFFFF};

    // In the order of the layout.
    Command1 = addButton(client, QStringLiteral("Command1"), QStringLiteral("&Start"), twips(0, 0, 1215, 495),
                         command);
    Command14 = addButton(client, QStringLiteral("Command14"), QString(), twips(8640, 480, 615, 495), goTo);
    Command13 = addButton(client, QStringLiteral("Command13"), QString(), twips(8040, 480, 615, 495), goTo);
    Command12 = addButton(client, QStringLiteral("Command12"), QString(), twips(7440, 480, 615, 495), goTo);
    Command11 =
        addButton(client, QStringLiteral("Command11"), QStringLiteral("&5"), twips(8640, 0, 615, 495), goTo);
    Text4 = addTextBox(
        client, QStringLiteral("Text4"), twips(240, 960, 8775, 2175),
        {.family = QStringLiteral("MS Serif"), .size = 12, .back = 0x00C0FFC0, .align = Qt::AlignHCenter});
    Text4->setVerticalScrollBar(true);
    Text4->setAccessibleName(QStringLiteral("Transcript"));
    Command8 = addButton(client, QStringLiteral("Command8"), QStringLiteral("So&lution"),
                         twips(3600, 0, 1215, 495), command);
    Command9 = addButton(client, QStringLiteral("Command9"), QStringLiteral("&Char"),
                         twips(120, 5400, 855, 495), system);
    Plus = addButton(client, QStringLiteral("Plus"), QStringLiteral("&Plus"), twips(8160, 4920, 975, 495),
                     system);
    Text3 = addTextBox(client, QStringLiteral("Text3"), twips(6480, 3960, 2655, 405), box);
    Text3->setLocked(true);
    Text3->setAccessibleName(QStringLiteral("Sentence after the gap"));
    Command10 = addButton(client, QStringLiteral("Command10"), QString(), twips(6840, 480, 615, 495), goTo);
    Command7 =
        addButton(client, QStringLiteral("Command7"), QStringLiteral("&3"), twips(8040, 0, 615, 495), goTo);
    Command6 =
        addButton(client, QStringLiteral("Command6"), QStringLiteral("&2"), twips(7440, 0, 615, 495), goTo);
    Command5 =
        addButton(client, QStringLiteral("Command5"), QStringLiteral("&1"), twips(6840, 0, 615, 495), goTo);
    Command4 = addButton(client, QStringLiteral("Command4"), QStringLiteral("&Help"),
                         twips(1200, 0, 1215, 495), command);
    Command3 = addButton(client, QStringLiteral("Command3"), QStringLiteral("&Exit"),
                         twips(2400, 0, 1215, 495), command);
    Command2 = addButton(client, QStringLiteral("Command2"), QStringLiteral("&Next"),
                         twips(4080, 4440, 1215, 495), command);
    setDefaultButton(Command2);
    Text2 = addTextBox(
        client, QStringLiteral("Text2"), twips(0, 3960, 2535, 405),
        {.family = QStringLiteral("MS Serif"), .size = 12, .back = 0x00FFFFFF, .align = Qt::AlignRight});
    Text1 = addTextBox(client, QStringLiteral("Text1"), twips(2520, 3960, 3975, 405),
                       {.family = QStringLiteral("MS Serif"),
                        .size = 12,
                        .fore = 0x00000000,
                        .back = 0x00FFFFFF,
                        .align = Qt::AlignHCenter});
    Text1->setHunKeys(true);
    Text1->setAccessibleName(QStringLiteral("Answer"));
    Text2->setAccessibleName(QStringLiteral("Sentence before the gap"));
    for (int index = 7; index >= 0; --index) {
        const int left = index >= 6 ? 840 : 1680;
        Image1[index] = addPicture(client, arrayName(QStringLiteral("Image1"), index),
                                   QStringLiteral(":/pictures/") + QLatin1String(pictureFiles[index]),
                                   twips(left, 3240, 630, 645), true);
        Image1[index]->setAccessibleName(QString::fromUtf8(pictureMeanings[index]));
        Image1[index]->hide();
    }
    const Look white{.family = QStringLiteral("MS Serif"), .size = 12, .fore = 0x00FFFFFF};
    Label3 = addLabel(client, QStringLiteral("Label3"), QString(), twips(3480, 3480, 3735, 375), white);
    Label5 = addLabel(client, QStringLiteral("Label5"), Drill::KeyLegend, twips(960, 5520, 8175, 375),
                      {.family = QStringLiteral("MS Serif"),
                       .size = 12,
                       .back = 0x00FFFFFF,
                       .align = Qt::AlignHCenter,
                       .border = true});
    Label5->hide();
    Label1 = addLabel(
        client, QStringLiteral("Label1"),
        QStringLiteral("If you want to practise with an extended variant of the selected exercise, "
                       "click the \"Plus\" button."),
        twips(3120, 4920, 5055, 615),
        {.size = 9.75, .fore = 0x00C0FFFF, .back = 0x00400000, .align = Qt::AlignHCenter, .border = true});
    const Look heading{.family = QStringLiteral("Arial"), .size = 12, .fore = 0x00FFFFFF};
    Label4 = addLabel(
        client, QStringLiteral("Label4"), QStringLiteral("Go to exercise:"), twips(4920, 120, 1935, 375),
        {.family = QStringLiteral("Arial"), .size = 12, .fore = 0x00FFFFFF, .align = Qt::AlignHCenter});
    Label2 = addLabel(client, QStringLiteral("Label2"),
                      QStringLiteral("2.  Answer the questions according to the signs."),
                      twips(240, 600, 6615, 375), heading);

    // The buttons that the window never shows.
    for (QPushButton* hidden : {Command14, Command13, Command12, Command10})
        hidden->hide();

    Controls::setTabOrder({Command1, Text2, Text1, Command2, Command3, Command4, Command5, Command6, Command7,
                           Text3, Plus, Command9, Command8, Text4, Command11});

    connect(Command1, &QPushButton::clicked, this, &M10d4::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &M10d4::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &M10d4::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &M10d4::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &M10d4::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &M10d4::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &M10d4::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &M10d4::Command8_Click);
    connect(Command9, &QPushButton::clicked, this, &M10d4::Command9_Click);
    connect(Command11, &QPushButton::clicked, this, &M10d4::Command11_Click);
    connect(Plus, &QPushButton::clicked, this, &M10d4::Plus_Click);
    // The caret goes to the end of the text whenever the answer box or the opening of
    // the sentence gets the focus, and whenever the transcript grows, so that its
    // newest line is in view.
    connect(Text1, &TextBox::gotFocus, Text1, &TextBox::moveCaretToEnd);
    connect(Text2, &TextBox::gotFocus, Text2, &TextBox::moveCaretToEnd);
    connect(Text4, &TextBox::textChanged, Text4, &TextBox::moveCaretToEnd);
}

void M10d4::formLoad() {
    Module1::CenterForm(this);
    mnuOntop_Click();
    if (m_session.ExerciseNo == 2) {
        Label2->setText(Exercise2Title);
        setWindowTitle(m_session.MsgTitle + QStringLiteral(": 2."));
    } else if (m_session.ExerciseNo == 3) {
        Label2->setText(Exercise3Title);
        setWindowTitle(m_session.MsgTitle + QStringLiteral(": 3."));
    }
    m_session.SetSignsMessage();
    Command1->setFocus();
}

void M10d4::Command4_Click() {
    Module1::MsgBox(this, QMessageBox::Information, m_session.MsgTitle,
                    Drill::Messages::HelpOfExercises2And3);
    Text1->setFocus();
}

void M10d4::Command9_Click() {
    Label5->setVisible(!Label5->isVisible());
}

void M10d4::Command3_Click() {
    m_navigator.backToMainMenu(this);
}

void M10d4::Command5_Click() {
    m_navigator.moveTo(1, Openings::exercise1(), this);
}

void M10d4::Command6_Click() {
    m_session.ExerciseNo = 2;
    Enabl();
    Command6->setEnabled(false);
    Change();
    Label2->setText(Exercise2Title);
}

void M10d4::Command7_Click() {
    m_session.ExerciseNo = 3;
    Label2->setText(Exercise3Title);
    Enabl();
    Command7->setEnabled(false);
    Change();
}

void M10d4::Command11_Click() {
    m_navigator.moveTo(5, Openings::exercise5(), this);
}

void M10d4::Change() {
    for (TextBox* box : {Text4, Text1, Text2, Text3})
        box->setText(QString());
    Label3->clear();
    Command1->setText(QStringLiteral("&Start&"));
    Command1->setEnabled(true);
    Mode = 0;
}

void M10d4::Enabl() {
    for (QPushButton* button :
         {Command10, Command5, Command6, Command7, Command11, Command12, Command13, Command14})
        button->setEnabled(true);
}

void M10d4::appendToTranscript(const QString& line) {
    Text4->append(line + Drill::NewLine);
}
