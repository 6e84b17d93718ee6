#include <exercises/modal_forms/m10d1.h>

#include <drill/cleanup.h>
#include <drill/keyboard.h>
#include <drill/messages.h>
#include <drill/session.h>
#include <widgets/controls.h>
#include <widgets/module1.h>
#include <widgets/navigator.h>
#include <widgets/textbox.h>

#include <QLabel>
#include <QPalette>
#include <QPushButton>

using namespace Controls;

namespace {

const QString TaskText = QStringLiteral("Write the \"-hat/-het\" modal form of the verbs.");
const QString SuffixText = QStringLiteral("-hat/-het");
const QString NumberText = QStringLiteral("1.");
const QString StartCaption = QStringLiteral("&Start");
const QString RestartCaption = QStringLiteral("&Restart");

const QString PlusHint = QStringLiteral(
    " If you want to practise with an extended variant  of this exercise, click the \"Plus\" button:");

constexpr quint32 Teal = 0x00808000;
constexpr quint32 White = 0x00FFFFFF;
constexpr quint32 Black = 0x00000000;
constexpr quint32 DarkGrey = 0x00404040;
constexpr quint32 Brown = 0x00004080;

} // namespace

M10d1::M10d1(Drill::Session& session, Navigator& navigator)
    : FormWindow(QStringLiteral("m10d1"), QSize(9210, 5820)), m_session(session), m_navigator(navigator) {}

void M10d1::createControls(QWidget* client) {
    client->setFont(vbFont(QStringLiteral("MS Sans Serif"), 8.25));
    // Only the window itself is teal: text boxes keep their white and the buttons
    // without a colour of their own the usual button face.
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, vbColor(Teal));
    client->setPalette(palette);

    const Look small{.size = 9.75, .back = WindowBackground};
    const Look large{.size = 13.5, .back = WindowBackground};
    const Look heading{.family = QStringLiteral("Arial"), .size = 12, .fore = White};

    Command1 = addButton(client, QStringLiteral("Command1"), StartCaption, twips(0, 0, 1095, 495), small);
    auto* Command4 = addButton(client, QStringLiteral("Command4"), QStringLiteral("S&olution"),
                               twips(1080, 0, 1095, 495), small);
    auto* Command3 = addButton(client, QStringLiteral("Command3"), QStringLiteral("&Exit"),
                               twips(2160, 0, 1095, 495), small);
    Command12 = addButton(client, QStringLiteral("Command12"), QStringLiteral("&Help"),
                          twips(3240, 0, 1095, 495), {.size = 9.75});
    addLabel(client, QStringLiteral("Label4"), QStringLiteral("Go to exercise:"), twips(4680, 120, 2055, 375),
             {.family = QStringLiteral("Arial"), .size = 12, .fore = White, .align = Qt::AlignHCenter});
    auto* Command10 =
        addButton(client, QStringLiteral("Command10"), QStringLiteral("&1"), twips(6840, 0, 615, 495), large);
    auto* Command5 =
        addButton(client, QStringLiteral("Command5"), QStringLiteral("&2"), twips(7440, 0, 615, 495), large);
    auto* Command6 =
        addButton(client, QStringLiteral("Command6"), QStringLiteral("&3"), twips(8040, 0, 615, 495), large);
    auto* Command8 =
        addButton(client, QStringLiteral("Command8"), QStringLiteral("&5"), twips(8640, 0, 615, 495), large);
    Label7 =
        addLabel(client, QStringLiteral("Label7"), QString(), twips(120, 600, 495, 375),
                 {.family = QStringLiteral("Arial"), .size = 12, .fore = White, .align = Qt::AlignRight});
    Label2 = addLabel(client, QStringLiteral("Label2"), TaskText, twips(720, 600, 5295, 375), heading);

    Text3 = addTextBox(client, QStringLiteral("Text3"), twips(240, 1080, 8655, 2535),
                       {.family = QStringLiteral("MS Serif"), .size = 12});
    Text3->setVerticalScrollBar(true);
    Text3->setLocked(true);
    Text3->setAccessibleName(QStringLiteral("Transcript"));

    Label8 = addLabel(client, QStringLiteral("Label8"), QString(), twips(3000, 3720, 2655, 375),
                      {.size = 12, .fore = White, .back = DarkGrey, .border = true});
    Label5 =
        addLabel(client, QStringLiteral("Label5"), PlusHint, twips(6120, 3720, 3015, 1095),
                 {.size = 9.75, .fore = White, .back = DarkGrey, .align = Qt::AlignHCenter, .border = true});
    Label3 = addLabel(client, QStringLiteral("Label3"), QString(), twips(120, 4200, 2775, 495),
                      {.size = 12, .back = White, .align = Qt::AlignHCenter, .border = true});
    Label3->hide();

    Text1 = addTextBox(client, QStringLiteral("Text1"), twips(3000, 4200, 3015, 495),
                       {.family = QStringLiteral("MS Serif"), .size = 13.5, .fore = Black});
    Text1->setHunKeys(true);
    Text1->setAccessibleName(QStringLiteral("Answer"));

    Command2 = addButton(client, QStringLiteral("Command2"), QStringLiteral("&Next"),
                         twips(3840, 4800, 1215, 495), small);
    setDefaultButton(Command2);
    Command9 = addButton(client, QStringLiteral("Command9"), QStringLiteral("&Plus"),
                         twips(7320, 4800, 735, 495), {.size = 9.75});
    Command11 = addButton(client, QStringLiteral("Command11"), QStringLiteral("&Char"),
                          twips(120, 5280, 735, 495), {.size = 9.75});
    Label6 = addLabel(client, QStringLiteral("Label6"), Drill::KeyLegend, twips(960, 5400, 8175, 375),
                      {.size = 12, .fore = Brown, .back = White, .align = Qt::AlignHCenter, .border = true});
    Label6->hide();

    Controls::setTabOrder({Command1, Text1, Command2, Command3, Command4, Command5, Command6, Command8,
                           Command10, Command9, Command11, Command12, Text3});
    // The first control of the tab order holds the focus when the window opens.
    Command1->setFocus();

    addOnTopMenu();

    connect(Command1, &QPushButton::clicked, this, &M10d1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &M10d1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &M10d1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &M10d1::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &M10d1::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &M10d1::Command6_Click);
    connect(Command8, &QPushButton::clicked, this, &M10d1::Command8_Click);
    connect(Command9, &QPushButton::clicked, this, &M10d1::Command9_Click);
    connect(Command11, &QPushButton::clicked, this, &M10d1::Command11_Click);
    connect(Command12, &QPushButton::clicked, this, &M10d1::Command12_Click);
    connect(Text1, &TextBox::gotFocus, this, &M10d1::Text1_GotFocus);
    connect(Text3, &QPlainTextEdit::textChanged, this, &M10d1::Text3_Change);
}

void M10d1::formLoad() {
    Module1::CenterForm(this);
    mnuOntop_Click();
    setWindowTitle(m_session.MsgTitle + QStringLiteral(": 1."));
    Done = 0;
    Pick = 0;
}

void M10d1::Command1_Click() {
    Command2->setEnabled(true);
    Text3->setText(QString());
    Label3->show();
    VerbTables::hatlista(Solutions);
    VerbTables::igelista(BaseForms);
    VerbTables::igeblista(Prompts);
    Label3->setText(SuffixText);
    Label7->setText(NumberText);
    Label2->setText(TaskText);
    if (Mode == 0) {
        Total = 19;
        DrawItem(0, VerbTables::StandardLast);
    } else {
        Total = 78;
        DrawItem(0, VerbTables::ExtendedLast);
    }
    Text1->setFocus();
    Command1->setEnabled(false);
}

void M10d1::DrawItem(int lo, int hi) {
    if (Done >= Total) {
        finishRun();
        return;
    }
    // A uniform draw among the items of the range still to do. After a reopening in
    // the middle of a run Done starts again from 0 while the emptied slots stay, so
    // the range can run out of items before Done reaches Total: that run is over too.
    const int slot =
        Drill::drawOpenSlot(m_session.random, lo, hi, [this](int s) { return !BaseForms[s].isEmpty(); });
    if (slot < 0) {
        finishRun();
        return;
    }
    Pick = slot;
    Text1->setText(QStringLiteral(" ") + BaseForms[Pick]);
    Label8->setText(QStringLiteral("  ") + Prompts[Pick]);
    Expected = Solutions[Pick];
    // The detour makes the answer box gain the focus anew even when it has it, so
    // that its caret goes to the end of the pre-filled text.
    Command12->setFocus();
    Text1->setFocus();
}

void M10d1::finishRun() {
    Module1::MsgBox(this, QMessageBox::Critical, m_session.MsgTitle, Drill::Messages::Accomplished);
    Command2->setEnabled(false);
    Done = 0;
    Total = 0;
    Command1->setEnabled(true);
    Command1->setText(RestartCaption);
    Command1->setFocus();
}

void M10d1::Randi() {
    if (Mode == 0)
        DrawItem(0, VerbTables::StandardLast);
    else
        DrawItem(0, VerbTables::ExtendedLast);
}

void M10d1::Command2_Click() {
    if (m_session.ExerciseNo == 1)
        contr();
    Text1->setFocus();
}

void M10d1::contr() {
    Answer = Drill::trimBlanks(Text1->text());
    if (Answer != Expected)
        WrongAnswer();
    else
        RightAnswer();
}

void M10d1::WrongAnswer() {
    Missed = 1;
    Module1::Beep(this);
    Module1::MsgBox(this, QMessageBox::Warning, m_session.MsgTitle, m_session.MsgWrong);
}

void M10d1::RightAnswer() {
    if (Missed == 0) {
        Text3->append(Answer + QStringLiteral("; "));
        BaseForms[Pick].clear();
        ++Done;
    } else {
        Text3->append(Answer + QStringLiteral("*; "));
        Missed = 0;
    }
    Text1->setText(QString());
    Label8->setText(QString());
    Text1->setFocus();
    Randi();
}

void M10d1::Command4_Click() {
    Module1::MsgBox(this, QMessageBox::Warning, m_session.MsgTitle,
                    Drill::Messages::SolutionPrefix + Expected);
}

void M10d1::Command9_Click() {
    Change();
    Mode = 1;
    Label5->hide();
    Command9->hide();
    Command1->setFocus();
}

void M10d1::Change() {
    Command1->setEnabled(true);
    Command1->setText(StartCaption);
    Label5->show();
    Command9->show();
    Text1->setText(QString());
    Label8->setText(QString());
    Text3->setText(QString());
    Pick = 0;
    Done = 0;
    Total = 0;
    Mode = 0;
}

void M10d1::Command12_Click() {
    Module1::MsgBox(this, QMessageBox::Information, m_session.MsgTitle, Drill::Messages::HelpOfExercise1);
}

void M10d1::Command11_Click() {
    if (!Label6->isHidden()) {
        Label6->hide();
        return;
    }
    Label6->show();
    if (!Text1->isHidden())
        Text1->setFocus();
}

void M10d1::Command3_Click() {
    m_navigator.backToMainMenu(this);
}

void M10d1::Command5_Click() {
    m_navigator.moveTo(2, Openings::exercise2or3FromExercise1(2), this);
}

void M10d1::Command6_Click() {
    m_navigator.moveTo(3, Openings::exercise2or3FromExercise1(3), this);
}

void M10d1::Command8_Click() {
    m_navigator.moveTo(5, Openings::exercise5(), this);
}

void M10d1::Text1_GotFocus() {
    Text1->moveCaretToEnd();
}

void M10d1::Text3_Change() {
    Text3->moveCaretToEnd();
}
