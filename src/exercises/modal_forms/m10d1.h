#pragma once

#include <controls/textbox.h>
#include <drill/modalforms.h>
#include <widgets/exercisewindow.h>

#include <QLabel>
#include <QPointer>
#include <QPushButton>

class Navigator;
namespace Drill {
class Session;
}

// The window of exercise 1: write the "-hat/-het" form of a conjugated verb.
//
// It shows one item of the verb tables at a time: the conjugated verb as the task and
// its dictionary form already written into the answer box. A wrong answer is reported
// and the item stays; a right one goes into the transcript and the next item is drawn
// among those still to do. An item is done only when it is answered right without a
// wrong answer before it. The standard run has 19 items, the run after Plus 78.
//
// The drill itself (the tables, the run state, the checks) is the engine's; the window
// performs the step the engine answers each action with, and keeps the focus.
// The object lives until the program ends and keeps its engine; every opening builds
// the controls anew and resets only Done and Pick.
class M10d1 : public ExerciseWindow {
    Q_OBJECT

public:
    M10d1(Drill::Session& session, Navigator& navigator);

    // What Start writes beside the task and the answer box; a move from another window
    // writes them too.
    static QString numberText() { return QStringLiteral("1."); }
    static QString suffixText() { return QStringLiteral("-hat/-het"); }

    // The drill's state, read-only, for checks from outside the window.
    const Drill::ModalFormsDrill& engine() const { return m_drill; }

protected:
    void createControls(QWidget* client) override;
    void formLoad() override;
    QString spokenItem() const override;
    Drill::Exercise exercise() const override { return Drill::Exercise::ModalForms; }
    bool startPractice(const Drill::ItemKeys& items) override;
    int practiceLeft() const override;

private:
    // Event handlers, named after control and event.
    void Command1_Click();  // Start, and Restart once a run has ended
    void Command2_Click();  // Next; Enter presses it as the default button
    void Command3_Click();  // Exit
    void Command4_Click();  // Solution
    void Command5_Click();  // go to exercise 2
    void Command6_Click();  // go to exercise 3
    void Command8_Click();  // go to exercise 5
    void Command9_Click();  // Plus
    void Command11_Click(); // Char
    void Command12_Click(); // Help
    void Text1_GotFocus();
    void Text3_Change();

    // Start, Restart and a practice run: the run's first item shown, or its end.
    void beginRun(const Drill::ModalFormsDrill::Step& step);
    // contr: checks the answer box and reports a wrong answer or takes a right one.
    void contr();
    // Shows the item a step has drawn, or ends the run.
    void showNext(const Drill::ModalFormsDrill::Step& step);
    // Change: back to the state before Start, standard exercise (the window's part of Plus).
    void Change();
    // The end of a run: the message, Next disabled, Start offered as Restart.
    void finishRun(const Drill::RunEnd& end);

    Drill::ModalFormsDrill m_drill;

    // The controls the handlers use; null while the window is closed.
    QPointer<QPushButton> Command1;
    QPointer<QPushButton> Command2;
    QPointer<QPushButton> Command9;
    QPointer<QPushButton> Command11;
    QPointer<QPushButton> Command12;
    QPointer<QLabel> Label2;
    QPointer<QLabel> Label3;
    QPointer<QLabel> Label5;
    QPointer<QLabel> Label6;
    QPointer<QLabel> Label7;
    QPointer<QLabel> Label8;
    QPointer<TextBox> Text1;
    QPointer<TextBox> Text3;
};
