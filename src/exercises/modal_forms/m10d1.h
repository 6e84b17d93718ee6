#pragma once

#include <drill/verbtables.h>
#include <widgets/formwindow.h>

#include <QString>

class Navigator;
class QLabel;
class QPushButton;
class TextBox;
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
// The object lives until the program ends and keeps the tables and the counters below;
// every opening builds the controls anew and resets only Done and Pick.
class M10d1 : public FormWindow {
    Q_OBJECT

public:
    M10d1(Drill::Session& session, Navigator& navigator);

    // Read-only views of the drill's state, for checks from outside the window.
    int done() const { return Done; }
    int total() const { return Total; }
    int mode() const { return Mode; }
    const VerbTables::Table& baseForms() const { return BaseForms; }
    const QString& expected() const { return Expected; }
    int pick() const { return Pick; }

protected:
    void createControls(QWidget* client) override;
    void formLoad() override;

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

    // Draws and shows the next item of the slots lo..hi still to do, or ends the run.
    void DrawItem(int lo, int hi);
    // DrawItem over the range of the current Mode.
    void Randi();
    // Checks the answer box.
    void contr();
    void WrongAnswer();
    void RightAnswer();
    // Back to the state before Start, standard exercise.
    void Change();
    // The end of a run: the message, Next disabled, Start offered as Restart.
    void finishRun();

    Drill::Session& m_session;
    Navigator& m_navigator;

    // The controls, valid only while the window is open.
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command9 = nullptr;
    QPushButton* Command11 = nullptr;
    QPushButton* Command12 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    TextBox* Text1 = nullptr;
    TextBox* Text3 = nullptr;

    // The verb tables. An emptied slot of BaseForms marks an item of the run as done.
    VerbTables::Table BaseForms;
    VerbTables::Table Prompts;
    VerbTables::Table Solutions;

    int Pick = 0;   // slot of the item on screen
    int Done = 0;   // items of the run answered right at the first try
    int Total = 0;  // items in the run: 19 or 78, 0 while no run is under way
    int Missed = 0; // 1 from a wrong answer until the next right one
    int Mode = 0;   // 0 standard exercise, 1 extended exercise
    QString Expected;
    QString Answer;
};
