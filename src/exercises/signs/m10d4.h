#pragma once

#include <drill/signsdrill.h>
#include <widgets/exercisewindow.h>

#include <QPointer>
#include <QString>

#include <array>

class Navigator;
class QLabel;
class QPushButton;
class Picture;
class TextBox;
namespace Drill {
class Session;
}

// The window of exercises 2 and 3. Its load step tells the drill which of the two the
// session's ExerciseNo names; its go-to buttons "&2" and "&3" switch between them without
// reopening the window.
//
// Exercise 2 asks for permission ("Elmehetek moziba?"); the learner answers in the
// person the picture shows, granting or, after Plus when the forbidden sign is shown,
// refusing. Exercise 3 shows a sentence with one gap to fill.
//
// The run state belongs to the drill, a member of the window object, and so survives
// closing and reopening; the controls are rebuilt from the layout at every opening. Each
// handler passes the learner's action to the drill and carries out the step it answers
// with: the window shows the item (texts, pictures, the description of the answer box),
// and gives the message boxes, beeps and focus moves in the order of its handlers.
class M10d4 : public ExerciseWindow {
    Q_OBJECT

public:
    M10d4(Drill::Session& session, Navigator& navigator);

    // The task line of exercise 3; a move from exercise 1 writes it too.
    static QString exercise3Title() { return QStringLiteral("3. Put in the missing word or suffix."); }

    // The run state, for checks from outside the window.
    const Drill::SignsDrill& engine() const { return m_engine; }

protected:
    void createControls(QWidget* client) override;
    void formLoad() override;
    QString spokenItem() const override;
    Drill::Exercise exercise() const override { return m_engine.exercise(); }
    bool startPractice(const Drill::ItemKeys& items) override;
    int practiceLeft() const override;

private:
    using Exercise = Drill::SignsDrill::Exercise;
    using Screen = Drill::SignsDrill::Screen;
    using Step = Drill::SignsDrill::Step;

    // The question builder: what a step puts on screen.
    void DrawItem(const Step& step);                // the item drawn, or the end the draw found
    void runAccomplished(const Drill::RunEnd& end); // the end found by the draw
    void szemely(int person);                       // shows the person to answer
    void kepek();                                   // hides every picture
    void showSign(int sign);                        // the sign of a Plus run of exercise 2
    void showAddressee(const Screen& screen);       // the question, its person, its description
    void uj(const Step& step);                      // after a right answer of exercise 2

    // The run cycle.
    void Command1_Click(); // Start and Restart
    // Start, Restart and a practice run: the run's first item shown, or its end.
    void beginRun(const Step& step);
    void Command2_Click(); // Next
    void RightAnswer(const Step& step, const BoxFocus& focus);
    void vege(const Drill::RunEnd& end); // ends a run of exercise 3, or one abandoned by Plus
    void Command8_Click();               // Solution
    void Plus_Click();

    // The rest of the window.
    void Command3_Click();  // Exit
    void Command4_Click();  // Help
    void Command5_Click();  // "&1"
    void Command6_Click();  // "&2"
    void Command7_Click();  // "&3"
    void Command9_Click();  // Char
    void Command11_Click(); // "&5"
    // The reset of "&2" and "&3": empty boxes, Start again.
    void Change(const Step& step);
    void Enabl(); // enables every go-to button
    // A screen reader hears the exercise now chosen by "&2" or "&3", and what stays on
    // screen from before: the window's title, which keeps the number it opened with, and
    // the pictures still shown (a hidden one is never named).
    void announceSwitch(const QString& title);
    // The screen emptied by Plus and the go-to buttons.
    void clearScreen(const Screen& screen);
    // The answer box carries the item on screen, or nothing, so that a screen reader says
    // the item with the box and announces the next one.
    void describeItem(const QString& description);

    Drill::SignsDrill m_engine;

    // The controls, while the window is open.
    QPointer<QPushButton> Command1;
    QPointer<QPushButton> Command2;
    QPointer<QPushButton> Command3;
    QPointer<QPushButton> Command4;
    QPointer<QPushButton> Command5;
    QPointer<QPushButton> Command6;
    QPointer<QPushButton> Command7;
    QPointer<QPushButton> Command8;
    QPointer<QPushButton> Command9;
    QPointer<QPushButton> Command10;
    QPointer<QPushButton> Command11;
    QPointer<QPushButton> Command12;
    QPointer<QPushButton> Command13;
    QPointer<QPushButton> Command14;
    QPointer<QPushButton> Plus;
    QPointer<TextBox> Text1;
    QPointer<TextBox> Text2;
    QPointer<TextBox> Text3;
    QPointer<TextBox> Text4;
    QPointer<QLabel> Label1;
    QPointer<QLabel> Label2;
    QPointer<QLabel> Label3;
    QPointer<QLabel> Label4;
    QPointer<QLabel> Label5;
    std::array<QPointer<Picture>, 8> Image1;
};
