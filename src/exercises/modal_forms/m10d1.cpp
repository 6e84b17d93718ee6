#include <exercises/modal_forms/m10d1.h>

#include <controls/controls.h>
#include <controls/layout.h>
#include <controls/module1.h>
#include <drill/keyboard.h>
#include <drill/messages.h>
#include <drill/session.h>
#include <drill/verbtables.h>
#include <widgets/navigator.h>

#include <QPalette>

using Controls::Look;
using Controls::WindowBackground;
using Layout::Kind;
using Layout::Option;

namespace {

const QString TaskText = QStringLiteral("Write the \"-hat/-het\" modal form of the verbs.");
// Used by the layout and again by Change, so that the reset button gets back the same caption and
// the same Alt+S shortcut.
const QString StartCaption = QStringLiteral("&Start");

const QString PlusHint = QStringLiteral(
    " If you want to practise with an extended variant  of this exercise, click the \"Plus\" button:");

// Visual Basic colour values, with red in the lowest byte and blue in the third: Brown,
// 0x00004080, is red 128, green 64, blue 0. Read as the usual RRGGBB it would come out blue, so
// these values have to pass through vbColor before Qt uses them.
constexpr quint32 Teal = 0x00808000;
constexpr quint32 White = 0x00FFFFFF;
constexpr quint32 Black = 0x00000000;
constexpr quint32 DarkGrey = 0x00404040;
constexpr quint32 Brown = 0x00004080;

// The controls of the window, in the order of the layout (their stacking order): name,
// kind, caption, left, top, width, height (twips), look, tab position, options, the name
// a screen reader says.
Layout::Rows rows() {
    // Positions are in twips, 15 to a pixel at 96 dpi. Neighbouring buttons overlap by one pixel:
    // Command1 spans 0 to 1095 and Command4 starts at 1080, so their borders coincide. A label
    // that needs options has to spell out the tab position -1, because the options come after it
    // in the row.
    const QString serif = QStringLiteral("MS Serif");
    const QString arial = QStringLiteral("Arial");
    const Look small{.size = 9.75, .back = WindowBackground};
    const Look large{.size = 13.5, .back = WindowBackground};
    const Look plain{.size = 9.75};
    const Look heading{.family = arial, .size = 12, .fore = White};
    const Look number{.family = arial, .size = 12, .fore = White, .align = Qt::AlignRight};
    const Look goTo{.family = arial, .size = 12, .fore = White, .align = Qt::AlignHCenter};
    const Look transcript{.family = serif, .size = 12};
    const Look prompt{.size = 12, .fore = White, .back = DarkGrey, .border = true};
    const Look hint{.size = 9.75, .fore = White, .back = DarkGrey, .align = Qt::AlignHCenter, .border = true};
    const Look suffix{.size = 12, .back = White, .align = Qt::AlignHCenter, .border = true};
    const Look answer{.family = serif, .size = 13.5, .fore = Black};
    const Look legend{.size = 12, .fore = Brown, .back = White, .align = Qt::AlignHCenter, .border = true};
    // clang-format off
    return {
        {"Command1",  Kind::Button,  StartCaption,             0,    0,    1095, 495,  small,      1},
        {"Command4",  Kind::Button,  "S&olution",              1080, 0,    1095, 495,  small,      5},
        {"Command3",  Kind::Button,  "&Exit",                  2160, 0,    1095, 495,  small,      4},
        {"Command12", Kind::Button,  "&Help",                  3240, 0,    1095, 495,  plain,      16},
        {"Label4",    Kind::Label,   "Go to exercise:",        4680, 120,  2055, 375,  goTo},
        {"Command10", Kind::Button,  "&1",                     6840, 0,    615,  495,  large,      11},
        {"Command5",  Kind::Button,  "&2",                     7440, 0,    615,  495,  large,      7},
        {"Command6",  Kind::Button,  "&3",                     8040, 0,    615,  495,  large,      8},
        {"Command8",  Kind::Button,  "&5",                     8640, 0,    615,  495,  large,      10},
        {"Label7",    Kind::Label,   {},                       120,  600,  495,  375,  number},
        {"Label2",    Kind::Label,   TaskText,                 720,  600,  5295, 375,  heading},
        {"Text3",     Kind::TextBox, {},                       240,  1080, 8655, 2535, transcript, 17,
            Option::ScrollBar | Option::Locked, "Transcript"},
        {"Label8",    Kind::Label,   {},                       3000, 3720, 2655, 375,  prompt},
        {"Label5",    Kind::Label,   PlusHint,                 6120, 3720, 3015, 1095, hint},
        {"Label3",    Kind::Label,   {},                       120,  4200, 2775, 495,  suffix,     -1,
            Option::Hidden},
        {"Text1",     Kind::TextBox, {},                       3000, 4200, 3015, 495,  answer,     2,
            Option::HunKeys, "Answer"},
        {"Command2",  Kind::Button,  "&Next",                  3840, 4800, 1215, 495,  small,      3},
        {"Command9",  Kind::Button,  "&Plus",                  7320, 4800, 735,  495,  plain,      12},
        {"Command11", Kind::Button,  "&Char",                  120,  5280, 735,  495,  plain,      15},
        {"Label6",    Kind::Label,   Drill::KeyLegend,         960,  5400, 8175, 375,  legend,     -1,
            Option::Hidden},
    };
    // clang-format on
}

} // namespace

// The size is in the same twips as the rows. The lowest row, Label6, ends at 960 + 8175 = 9135
// across and 5400 + 375 = 5775 down, just inside 9210 by 5820, so a row moved further out needs a
// larger window.
M10d1::M10d1(Drill::Session& session, Navigator& navigator)
    : ExerciseWindow(QStringLiteral("m10d1"), QSize(9210, 5820), session, navigator),
      m_drill(session.random) {}

void M10d1::createControls(QWidget* client) {
    client->setFont(Controls::vbFont(QStringLiteral("MS Sans Serif"), 8.25));
    // Only the window itself is teal: text boxes keep their white and the buttons
    // without a colour of their own the usual button face.
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, Controls::vbColor(Teal));
    client->setPalette(palette);

    // The controls are fetched by name, so each string below must match a name in rows(), and the
    // requested type must fit that row's kind.
    const Layout::Built built = Layout::build(client, rows());
    Command1 = built.get<QPushButton>(QStringLiteral("Command1"));
    Command2 = built.get<QPushButton>(QStringLiteral("Command2"));
    Command9 = built.get<QPushButton>(QStringLiteral("Command9"));
    Command11 = built.get<QPushButton>(QStringLiteral("Command11"));
    Command12 = built.get<QPushButton>(QStringLiteral("Command12"));
    Label2 = built.get<QLabel>(QStringLiteral("Label2"));
    Label3 = built.get<QLabel>(QStringLiteral("Label3"));
    Label5 = built.get<QLabel>(QStringLiteral("Label5"));
    Label6 = built.get<QLabel>(QStringLiteral("Label6"));
    Label7 = built.get<QLabel>(QStringLiteral("Label7"));
    Label8 = built.get<QLabel>(QStringLiteral("Label8"));
    Text1 = built.get<TextBox>(QStringLiteral("Text1"));
    Text3 = built.get<TextBox>(QStringLiteral("Text3"));

    setDefaultButton(Command2);
    describeChar(*Command11);
    // The transcript is passed over by Tab before its first answer.
    Text3->setStopOnlyWithText(true);
    // The first control of the tab order holds the focus when the window opens.
    Command1->setFocus();

    addOptionsMenu();

    // The reference capture is harmless because the lambda is called only inside this function;
    // the connections keep the window and the member function, not the lambda. Buttons that are
    // needed for nothing but their click are looked up here without a pointer being stored.
    auto onClick = [&](const char* name, void (M10d1::*handler)()) {
        connect(built.get<QPushButton>(QLatin1String(name)), &QPushButton::clicked, this, handler);
    };
    onClick("Command1", &M10d1::Command1_Click);
    onClick("Command2", &M10d1::Command2_Click);
    onClick("Command3", &M10d1::Command3_Click);
    onClick("Command4", &M10d1::Command4_Click);
    onClick("Command5", &M10d1::Command5_Click);
    onClick("Command6", &M10d1::Command6_Click);
    onClick("Command8", &M10d1::Command8_Click);
    onClick("Command9", &M10d1::Command9_Click);
    onClick("Command11", &M10d1::Command11_Click);
    onClick("Command12", &M10d1::Command12_Click);
    connect(Text1, &TextBox::gotFocus, this, &M10d1::Text1_GotFocus);
    // Moving the caret does not change the text, so the handler cannot trigger itself through this
    // signal.
    connect(Text3, &QPlainTextEdit::textChanged, this, &M10d1::Text3_Change);
}

void M10d1::formLoad() {
    Module1::CenterForm(this);
    mnuOntop_Click();
    setWindowTitle(session().MsgTitle + QStringLiteral(": 1."));
    m_drill.load();
}

void M10d1::Command1_Click() {
    beginRun(m_drill.start());
}

// When the drill starts no run for these items, the controls stay untouched and the caller gets
// false.
bool M10d1::startPractice(const Drill::ItemKeys& items) {
    const Drill::ModalFormsDrill::Step step = m_drill.practise(items);
    if (!step.runStarted)
        return false;
    beginRun(step);
    return true;
}

void M10d1::beginRun(const Drill::ModalFormsDrill::Step& step) {
    // Pressed from the answer box (Alt+S, Alt+R), the focus stays where it is and says
    // nothing of the new item: it is announced.
    const bool boxHadFocus = Text1->hasFocus();
    Command2->setEnabled(true);
    Text3->setText(QString());
    Label3->show();
    recordStep(step);
    Label3->setText(suffixText());
    Label7->setText(numberText());
    Label2->setText(TaskText);
    showNext(step);
    Text1->setFocus();
    Command1->setEnabled(false);
    // A practice run says what it is, how many items it asks and the first, wherever the
    // focus was.
    if (step.practice && step.screen)
        announceStep(
            Drill::Messages::practiceAnnouncement(m_drill.total(), QString(), step.screen->description));
    else if (boxHadFocus && step.screen)
        announceStep(step.screen->description);
}

// A step carries either the end of the run or a screen. The screen is dereferenced without a test,
// so a step without an end must have one.
void M10d1::showNext(const Drill::ModalFormsDrill::Step& step) {
    if (step.end) {
        finishRun(*step.end);
        return;
    }
    const Drill::ModalFormsDrill::Screen& item = *step.screen;
    Label8->setText(item.prompt);
    // The answer box carries the prompt, so that a screen reader says it with the box;
    // the box takes the focus before its text changes, and the text comes with the caret
    // at its end, so that a screen reader hears the focus and no caret move before it.
    Text1->setAccessibleDescription(item.description);
    Text1->setFocus();
    Text1->setTextCaretAtEnd(item.answerBox);
}

void M10d1::finishRun(const Drill::RunEnd& end) {
    // The item is gone: a screen reader must not read it out with the box any more.
    Text1->setAccessibleDescription(QString());
    showRunEnd(end);
    Command2->setEnabled(false);
    // Enabling has to come before the setFocus below, since a disabled button cannot take the
    // focus.
    Command1->setEnabled(true);
    offerRestart(Command1);
    Command1->setFocus();
}

void M10d1::Command2_Click() {
    if (session().exerciseKind() == Lesson::Kind::Forms)
        contr();
    Text1->setFocus();
}

// Has the drill judge the typed text and follows one of three paths. A wrong answer is reported
// and leaves the item and the typed text for another try. A right one is written to the transcript
// and followed by the next item, or, if it was the last, by the end of the run.
void M10d1::contr() {
    // Created first, before message boxes and showNext can move the focus, and handed to the
    // announcement at the end.
    const BoxFocus focus(Text1);
    const Drill::ModalFormsDrill::Step step = m_drill.answer(Text1->text());
    recordStep(step);
    if (step.wrong()) {
        showWrongAnswer(*step.verdict);
        return;
    }
    // The answer is said and written down, the boxes emptied, the next item shown.
    takeAnswer(step.spoken, step.transcript, Text3);
    // At the end of a run showNext goes to finishRun, which does not touch these two texts, so the
    // last prompt and answer would stay on view. With an item to follow, showNext overwrites both.
    if (step.end) {
        Text1->setText(QString());
        Label8->setText(QString());
    }
    showNext(step);
    // After the last answer the step has no screen, so an empty description is passed instead of
    // dereferencing it.
    announceStep(step.announcement, focus, step.screen ? step.screen->description : QString());
}

// Taken from the drill and not from the prompt label, so it follows the state of the run whatever
// the label shows.
QString M10d1::spokenItem() const {
    return m_drill.spokenItem();
}

void M10d1::Command4_Click() {
    showSolution(QMessageBox::Warning, m_drill.solution());
}

// Change has to come first: it shows the hint and the Plus button again, which are then hidden
// here, and it enables Command1, which could not take the focus otherwise.
void M10d1::Command9_Click() {
    Change();
    m_drill.plus();
    Label5->hide();
    Command9->hide();
    Command1->setFocus();
    announceStep(Drill::Messages::plusAnnouncement(VerbTables::ItemCount));
}

// Puts the window back to its look before a run: Start is available under its first caption, and
// prompt, answer and transcript are empty. The accessible description is cleared along with the
// prompt, or a screen reader would still read out the old item.
void M10d1::Change() {
    Command1->setEnabled(true);
    Controls::setCaption(Command1, StartCaption);
    Label5->show();
    Command9->show();
    Text1->setText(QString());
    Label8->setText(QString());
    Text1->setAccessibleDescription(QString());
    Text3->setText(QString());
}

void M10d1::Command12_Click() {
    Module1::MsgBox(this, QMessageBox::Information, session().MsgTitle, Drill::Messages::HelpOfExercise1);
}

void M10d1::Command11_Click() {
    // Works as a switch: a second click hides the legend and leaves the focus alone, while showing
    // it returns the focus to the answer box so that typing can go on. isHidden tells whether the
    // label itself was hidden, whereas isVisible would also be false while the window is not on
    // screen.
    if (!Label6->isHidden()) {
        Label6->hide();
        return;
    }
    showKeyLegend(*Label6, true);
    if (!Text1->isHidden())
        Text1->setFocus();
}

void M10d1::Command3_Click() {
    navigator().backToMainMenu(this);
}

void M10d1::Command5_Click() {
    navigator().moveTo(session().numberOf(Lesson::Kind::Questions), this);
}

void M10d1::Command6_Click() {
    navigator().moveTo(session().numberOf(Lesson::Kind::Sentences), this);
}

void M10d1::Command8_Click() {
    navigator().moveTo(session().numberOf(Lesson::Kind::Text), this);
}

// In showNext this runs before the new text is set and so acts on the old one; setTextCaretAtEnd
// then places the caret for the new text.
void M10d1::Text1_GotFocus() {
    Text1->moveCaretToEnd();
}

// Runs on every change of the transcript, so the caret ends up behind the newest entry.
void M10d1::Text3_Change() {
    Text3->moveCaretToEnd();
}

int M10d1::practiceLeft() const {
    return m_drill.practising() ? m_drill.total() - m_drill.done() : -1;
}
