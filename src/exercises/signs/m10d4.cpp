/*
 * Builds and runs one window that serves two exercises, answering questions by the signs and
 * filling gaps in sentences, and changes between them without being closed. The engine in m_engine
 * holds the state of the drill; the window passes it the chosen exercise and puts the screen it
 * returns into the boxes. createControls has to run before formLoad, which already writes to the
 * heading and focuses Start. The exercise number in the session ties the parts together: formLoad
 * reads it to choose the exercise, and the two switching buttons write it before they ask the
 * engine for a new step.
 */
#include <exercises/signs/m10d4.h>

#include <controls/controls.h>
#include <controls/layout.h>
#include <controls/module1.h>
#include <controls/picture.h>
#include <controls/textbox.h>
#include <drill/keyboard.h>
#include <drill/messages.h>
#include <drill/registry.h>
#include <drill/session.h>
#include <widgets/navigator.h>

#include <QLabel>
#include <QPalette>
#include <QPushButton>

using namespace Controls;

namespace {

// The first character has to stay the one-digit exercise number, because announceSwitch cuts it
// off with left(1) and compares it with the end of the window title.
const QString Exercise2Title = QStringLiteral("2. Answer the questions according to the signs.");
const QString Exercise3Title = M10d4::exercise3Title();

// The pictures Image1(0) to Image1(7): the six persons, then the two signs.
const std::array<const char*, 8> pictureFiles{
    "person1.svg", "person2.svg", "person3.svg",      "person4.svg",
    "person5.svg", "person6.svg", "sign_allowed.svg", "sign_forbidden.svg",
};
// What a screen reader says for each: whom to answer, and whether to grant or refuse.
QString pictureMeaning(int index) {
    // Indexes 0 to 5 go to the addressees unchanged, while the signs count from 0 again: index 6
    // asks for signName(0) and index 7 for signName(1). The order of pictureFiles must keep to
    // this split.
    return index < 6 ? QStringLiteral("Answer to: ") + Drill::SignsDrill::addresseeName(index)
                     : Drill::SignsDrill::signName(index - 6);
}

} // namespace

// No control exists after construction. Pointers such as Command1 are filled by createControls,
// and the engine learns which exercise to run only in formLoad.
M10d4::M10d4(Drill::Session& session, Navigator& navigator)
    : ExerciseWindow(QStringLiteral("m10d4"), QSize(9225, 5880), session, navigator),
      m_engine(session.random) {}

namespace {

using Layout::Kind;
using Layout::Option;

// The picture Image1(index): hidden, stretched, with a thin border.
Layout::Row picture(int index) {
    // The name is made with the same arrayName call that createControls uses to find the picture
    // again, so the two must change together. The index is not checked and must lie in 0 to 7;
    // index 6, for example, gives the path ":/pictures/sign_allowed.svg".
    Layout::Row row{Controls::arrayName(QStringLiteral("Image1"), index), Kind::Picture,
                    QStringLiteral(":/pictures/") + QLatin1String(pictureFiles[std::size_t(index)])};
    // Signs stand to the left of the persons. A sign spans 840 to 1470 twips (840 + 630), which
    // leaves 210 before the person at 1680, so one sign and one person can be seen together
    // without overlapping.
    row.left = index >= 6 ? 840 : 1680;
    row.top = 3240;
    row.width = 630;
    row.height = 645;
    row.options = Option::Hidden | Option::PictureBorder;
    // Besides serving the screen reader on the picture itself, this name is read back by
    // announceSwitch to say which pictures are still on view.
    row.accessibleName = pictureMeaning(index);
    return row;
}

// The controls of the window, in the order of the layout, which is their stacking order.
Layout::Rows layoutRows() {
    // The looks are shared by several rows of the table below, so a change to one of them alters
    // each control that names it. A look without a back colour, such as system, leaves the button
    // its usual face.
    const Look command{.size = 9.75, .back = WindowBackground};
    const Look goTo{.size = 13.5, .back = WindowBackground};
    const Look system{.size = 9.75};
    const Look box{.family = QStringLiteral("MS Serif"), .size = 12, .back = 0x00FFFFFF};
    const Look transcript{
        .family = QStringLiteral("MS Serif"), .size = 12, .back = 0x00C0FFC0, .align = Qt::AlignHCenter};
    const Look opening{
        .family = QStringLiteral("MS Serif"), .size = 12, .back = 0x00FFFFFF, .align = Qt::AlignRight};
    const Look answer{.family = QStringLiteral("MS Serif"),
                      .size = 12,
                      .fore = 0x00000000,
                      .back = 0x00FFFFFF,
                      .align = Qt::AlignHCenter};
    const Look white{.family = QStringLiteral("MS Serif"), .size = 12, .fore = 0x00FFFFFF};
    const Look legend{.family = QStringLiteral("MS Serif"),
                      .size = 12,
                      .back = 0x00FFFFFF,
                      .align = Qt::AlignHCenter,
                      .border = true};
    // Colours are written blue first, as 0x00BBGGRR: 0x00C0FFFF is red FF, green FF, blue C0, a
    // pale yellow, and 0x00400000 is a dark blue. Read as RGB they would come out wrong.
    const Look plusNote{
        .size = 9.75, .fore = 0x00C0FFFF, .back = 0x00400000, .align = Qt::AlignHCenter, .border = true};
    const Look goToHeading{
        .family = QStringLiteral("Arial"), .size = 12, .fore = 0x00FFFFFF, .align = Qt::AlignHCenter};
    const Look heading{.family = QStringLiteral("Arial"), .size = 12, .fore = 0x00FFFFFF};
    // Stands for an absent caption. In the rows below the tab position comes before the options,
    // so a row that needs options but is no tab stop has to spell out -1.
    const QString none;

    // clang-format off
    return Layout::Rows{
        // name, kind, caption, left, top, width, height, look, tab, options, accessible name
        {"Command1",  Kind::Button,  "&Start",    0,    0,    1215, 495,  command, 0},
        {"Command14", Kind::Button,  none,        8640, 480,  615,  495,  goTo,    -1, Option::Hidden},
        {"Command13", Kind::Button,  none,        8040, 480,  615,  495,  goTo,    -1, Option::Hidden},
        {"Command12", Kind::Button,  none,        7440, 480,  615,  495,  goTo,    -1, Option::Hidden},
        {"Command11", Kind::Button,  "&5",        8640, 0,    615,  495,  goTo,    14},
        {"Text4",     Kind::TextBox, none,        240,  960,  8775, 2175, transcript, 13,
         Option::ScrollBar | Option::Locked, "Transcript"},
        {"Command8",  Kind::Button,  "So&lution", 3600, 0,    1215, 495,  command, 12},
        {"Command9",  Kind::Button,  "&Char",     120,  5400, 855,  495,  system,  11},
        {"Plus",      Kind::Button,  "&Plus",     8160, 4920, 975,  495,  system,  10},
        {"Text3",     Kind::TextBox, none,        6480, 3960, 2655, 405,  box,     9,  Option::Locked,
         "Sentence after the gap"},
        {"Command10", Kind::Button,  none,        6840, 480,  615,  495,  goTo,    -1, Option::Hidden},
        {"Command7",  Kind::Button,  "&3",        8040, 0,    615,  495,  goTo,    8},
        {"Command6",  Kind::Button,  "&2",        7440, 0,    615,  495,  goTo,    7},
        {"Command5",  Kind::Button,  "&1",        6840, 0,    615,  495,  goTo,    6},
        {"Command4",  Kind::Button,  "&Help",     1200, 0,    1215, 495,  command, 5},
        {"Command3",  Kind::Button,  "&Exit",     2400, 0,    1215, 495,  command, 4},
        {"Command2",  Kind::Button,  "&Next",     4080, 4440, 1215, 495,  command, 3},
        {"Text2",     Kind::TextBox, none,        0,    3960, 2535, 405,  opening, 1,  Option::Locked,
         "Sentence before the gap"},
        {"Text1",     Kind::TextBox, none,        2520, 3960, 3975, 405,  answer,  2,  Option::HunKeys,
         "Answer"},
        // The two signs share one place in front of the six persons, who share another.
        picture(7), picture(6), picture(5), picture(4), picture(3), picture(2), picture(1), picture(0),
        {"Label3",    Kind::Label,   none,        3480, 3480, 3735, 375,  white},
        {"Label5",    Kind::Label,   Drill::KeyLegend,
                                                  960,  5520, 8175, 375,  legend,  -1, Option::Hidden},
        {"Label1",    Kind::Label,
         "If you want to practise with an extended variant of the selected exercise, click the \"Plus\" button.",
                                                  3120, 4920, 5055, 615,  plusNote},
        {"Label4",    Kind::Label,   "Go to exercise:",
                                                  4920, 120,  1935, 375,  goToHeading},
        {"Label2",    Kind::Label,   "2.  Answer the questions according to the signs.",
                                                  240,  600,  6615, 375,  heading},
    };
    // clang-format on
}

} // namespace

// Builds the controls from the table, keeps pointers to them for the handlers and connects the
// signals. The connections refer to the pointers, so they have to come after the lookups.
void M10d4::createControls(QWidget* client) {
    // A blank title holds the place until formLoad writes the real one, which it does just for the
    // two exercises of this window.
    setWindowTitle(QStringLiteral("    "));
    client->setFont(vbFont(QStringLiteral("MS Sans Serif"), 8.25));
    // Only the window's own background is teal: the controls keep the system colours
    // (grey buttons, grey captions on disabled buttons) unless the layout gives them
    // their own.
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, vbColor(0x00808000));
    palette.setColor(QPalette::WindowText, vbColor(WindowText));
    client->setPalette(palette);
    addOptionsMenu();

    // Controls are found by the text of their name, so each name below must match the first column
    // of its row, and the type asked for must fit the row's kind. The compiler checks neither.
    const Layout::Built built = Layout::build(client, layoutRows());
    Command1 = built.get<QPushButton>(QStringLiteral("Command1"));
    Command2 = built.get<QPushButton>(QStringLiteral("Command2"));
    Command3 = built.get<QPushButton>(QStringLiteral("Command3"));
    Command4 = built.get<QPushButton>(QStringLiteral("Command4"));
    Command5 = built.get<QPushButton>(QStringLiteral("Command5"));
    Command6 = built.get<QPushButton>(QStringLiteral("Command6"));
    Command7 = built.get<QPushButton>(QStringLiteral("Command7"));
    Command8 = built.get<QPushButton>(QStringLiteral("Command8"));
    Command9 = built.get<QPushButton>(QStringLiteral("Command9"));
    Command10 = built.get<QPushButton>(QStringLiteral("Command10"));
    Command11 = built.get<QPushButton>(QStringLiteral("Command11"));
    Command12 = built.get<QPushButton>(QStringLiteral("Command12"));
    Command13 = built.get<QPushButton>(QStringLiteral("Command13"));
    Command14 = built.get<QPushButton>(QStringLiteral("Command14"));
    Plus = built.get<QPushButton>(QStringLiteral("Plus"));
    Text1 = built.get<TextBox>(QStringLiteral("Text1"));
    Text2 = built.get<TextBox>(QStringLiteral("Text2"));
    Text3 = built.get<TextBox>(QStringLiteral("Text3"));
    Text4 = built.get<TextBox>(QStringLiteral("Text4"));
    Label1 = built.get<QLabel>(QStringLiteral("Label1"));
    Label2 = built.get<QLabel>(QStringLiteral("Label2"));
    Label3 = built.get<QLabel>(QStringLiteral("Label3"));
    Label4 = built.get<QLabel>(QStringLiteral("Label4"));
    Label5 = built.get<QLabel>(QStringLiteral("Label5"));
    for (int index = 0; index < int(Image1.size()); ++index)
        Image1[std::size_t(index)] = built.get<Picture>(Controls::arrayName(QStringLiteral("Image1"), index));
    // Enter in the answer box thus works as a press of Next.
    setDefaultButton(Command2);
    describeChar(*Command9);
    // The two parts of a sentence around the gap are read with the answer box's item; as
    // stops of the tab order they are passed over while empty (all through exercise 2,
    // and in exercise 3 where the gap opens the sentence), and so is the transcript
    // before its first line.
    for (TextBox* box : {Text2.data(), Text3.data(), Text4.data()})
        box->setStopOnlyWithText(true);

    // Qt drops a connection when its button is destroyed, so connecting newly built buttons does
    // not make a handler run twice.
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

// Needs the controls in place and the session's exercise number already set. It chooses the
// exercise, writes heading and title to match, and leaves the focus on Start.
void M10d4::formLoad() {
    Module1::CenterForm(this);
    mnuOntop_Click();
    // The drill runs the exercise that the move into the window has chosen.
    m_engine.load(Drill::engineExercise(session().lesson(), session().ExerciseNo));
    // The value comes from the load just above, so the two steps cannot be swapped.
    switch (m_engine.exercise()) {
    case Exercise::Signs:
        Label2->setText(Exercise2Title);
        // Exercise number 2 gives a title ending in ": 2.". announceSwitch relies on this exact
        // ending, with the digit second from the right.
        setWindowTitle(session().MsgTitle + QStringLiteral(": %1.").arg(session().ExerciseNo));
        break;
    case Exercise::Gaps:
        Label2->setText(Exercise3Title);
        setWindowTitle(session().MsgTitle + QStringLiteral(": %1.").arg(session().ExerciseNo));
        break;
    // These values leave the blank title and the heading from the layout as they are. Listing them
    // instead of using a default lets the compiler warn when the enumeration grows.
    case Exercise::None:
    case Exercise::ModalForms:
    case Exercise::Cloze:
        break;
    }
    session().SetSignsMessage();
    Command1->setFocus();
}

// The focus goes on to the answer box instead of staying on Help, and gaining it there puts the
// caret at the end of what has been typed.
void M10d4::Command4_Click() {
    Module1::MsgBox(this, QMessageBox::Information, session().MsgTitle,
                    Drill::Messages::HelpOfExercises2And3);
    Text1->setFocus();
}

// Turns the key legend on and off: the layout hides it, so the first press passes true and the
// next one false. The focus is not moved here.
void M10d4::Command9_Click() {
    showKeyLegend(*Label5, !Label5->isVisible());
}

void M10d4::Command3_Click() {
    navigator().backToMainMenu(this);
}

// The target is looked up by its kind in the session, so the button does not depend on a fixed
// exercise number.
void M10d4::Command5_Click() {
    navigator().moveTo(session().numberOf(Lesson::Kind::Forms), this);
}

// Switches to the sign questions inside the open window. The window title is not rewritten: after
// opening as exercise 3, the heading says 2 while the title still ends in ": 3.", and
// announceSwitch tells the learner so.
void M10d4::Command6_Click() {
    session().ExerciseNo = session().numberOf(Lesson::Kind::Questions);
    const Step step = m_engine.switchTo(Exercise::Signs);
    Enabl();
    // Must follow Enabl, which enables this button too; the other way round the exercise just
    // chosen could be chosen again.
    Command6->setEnabled(false);
    Change(step);
    Label2->setText(Exercise2Title);
    announceSwitch(Exercise2Title);
}

// The counterpart for the gap sentences. The heading is written before Change here and after it in
// Command6_Click; Change does not touch the heading, so both orders end in the same screen.
void M10d4::Command7_Click() {
    session().ExerciseNo = session().numberOf(Lesson::Kind::Sentences);
    const Step step = m_engine.switchTo(Exercise::Gaps);
    Label2->setText(Exercise3Title);
    Enabl();
    Command7->setEnabled(false);
    Change(step);
    announceSwitch(Exercise3Title);
}

// Says the new exercise and what the switch has left on the screen from before. The list stays
// empty when the title already fits and no picture is shown.
void M10d4::announceSwitch(const QString& title) {
    const QString number = title.left(1);
    QStringList stillShown;
    // From a title ending in ": 2.", right(2) takes "2." and left(1) the "2". This holds for
    // one-digit exercise numbers.
    if (!windowTitle().endsWith(QStringLiteral(": ") + number + u'.'))
        stillShown << QStringLiteral("the window title of exercise ") + windowTitle().right(2).left(1);
    // Neither Change nor clearScreen touches the pictures, so a person and a sign from an earlier
    // run can still be there. isHidden asks for the picture's own state, whereas isVisible would
    // also depend on the window being shown.
    for (const Picture* picture : Image1) {
        if (!picture->isHidden())
            stillShown << QStringLiteral("the picture ") + picture->accessibleName();
    }
    announceStep(Drill::Messages::switchAnnouncement(title, stillShown));
}

void M10d4::Command11_Click() {
    navigator().moveTo(session().numberOf(Lesson::Kind::Text), this);
}

// Brings the window back to the state before Start. A step without a screen leaves the boxes and
// the transcript alone, but Start is still given its caption and enabled, whatever a run had made
// of it.
void M10d4::Change(const Step& step) {
    if (step.screen)
        clearScreen(*step.screen);
    Controls::setCaption(Command1, QStringLiteral("&Start&"));
    Command1->setEnabled(true);
}

// The engine decides what the boxes hold, so they need not end up empty. The transcript is kept
// unless the screen asks for it to be emptied.
void M10d4::clearScreen(const Screen& screen) {
    if (screen.transcriptEmptied)
        Text4->setText(QString());
    Text1->setText(screen.box);
    Text2->setText(screen.opening);
    Text3->setText(screen.ending);
    // Neither a question nor a hint.
    Label3->clear();
    // Replaces the description of the previous item, which a screen reader would otherwise still
    // read out with the answer box.
    describeItem(screen.description);
}

// Undoes the disabling of whichever exercise button was chosen last, without having to know which
// one it was. Enabling does not show a button, so those hidden by the layout stay hidden.
void M10d4::Enabl() {
    for (QPushButton* button : {Command10.data(), Command5.data(), Command6.data(), Command7.data(),
                                Command11.data(), Command12.data(), Command13.data(), Command14.data()})
        button->setEnabled(true);
}

// The description hangs on the answer box because that is where the learner types, so the item is
// heard together with the box. An empty string removes it.
void M10d4::describeItem(const QString& description) {
    Text1->setAccessibleDescription(description);
}
