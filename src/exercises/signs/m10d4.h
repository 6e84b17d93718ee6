#pragma once

#include <drill/signtables.h>
#include <widgets/formwindow.h>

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

// The window of exercises 2 and 3. The session's ExerciseNo says which of the two it runs;
// its go-to buttons "&2" and "&3" switch between them without reopening the window.
//
// Exercise 2 asks for permission ("Elmehetek moziba?"); the learner answers in the
// person the picture shows, granting or, after Plus when the forbidden sign is shown,
// refusing. Exercise 3 shows a sentence with one gap to fill.
//
// The exercise state (the seven lists, Pick, Count, Total, Mode, Sign) belongs to the
// window object and survives closing and reopening; the controls are rebuilt from the
// layout at every opening.
class M10d4 : public FormWindow {
    Q_OBJECT

public:
    M10d4(Drill::Session& session, Navigator& navigator);

    // Read-only views of the run's state, for checks from outside the window.
    int count() const { return Count; }
    int total() const { return Total; }
    const std::array<QString, Signs::QuestionSlots>& questions() const { return Questions; }
    const std::array<QString, Signs::SentenceSlots>& endings() const { return Endings; }
    // The key of the item on screen, as Next and Solution use it.
    QString keyOnScreen() const;

protected:
    void createControls(QWidget* client) override;
    void formLoad() override;

private:
    // The lists, filled at every Start of their exercise.
    void kerdlista();
    void kulcslista();
    void kulcs2lista();
    void mond1lista();
    void mond2lista();
    void kerd1lista();
    void kerd2lista();

    // The question builder.
    void DrawItem(qint16 lo, qint16 hi);
    void runAccomplished(); // the end branch of DrawItem
    void randa(qint16 lo, qint16 hi);
    void szemely();
    void kepek();
    void uj();
    void showSign();

    // The run cycle.
    void Command1_Click(); // Start and Restart
    void Command2_Click(); // Next
    void WrongAnswer();
    void RightAnswer(const QString& answer);
    void vege();
    void Command8_Click(); // Solution
    void Plus_Click();

    // The rest of the window.
    void Command3_Click();  // Exit
    void Command4_Click();  // Help
    void Command5_Click();  // "&1"
    void Command6_Click();  // "&2"
    void Command7_Click();  // "&3"
    void Command9_Click();  // Char
    void Command11_Click(); // "&5"
    void Change();
    void Enabl();
    void appendToTranscript(const QString& line);

    // The text of a slot, or the empty text for a slot the list does not have (after an
    // exercise-3 run, Pick can name a slot above 20 while exercise 2 is selected).
    template <std::size_t N> static QString slotText(const std::array<QString, N>& list, int slot) {
        return slot >= 0 && slot < int(N) ? list[std::size_t(slot)] : QString();
    }

    // Exercise 2 lists, slots 0 to 20. An answered question is emptied for the rest of
    // the run.
    std::array<QString, Signs::QuestionSlots> Questions;
    std::array<QString, Signs::QuestionSlots> AllowedKeys;
    std::array<QString, Signs::QuestionSlots> ForbiddenKeys;
    // Exercise 3 lists, slots 0 to 32. An answered sentence has its ending emptied.
    std::array<QString, Signs::SentenceSlots> Openings;
    std::array<QString, Signs::SentenceSlots> Stems;
    std::array<QString, Signs::SentenceSlots> Endings;
    std::array<QString, Signs::SentenceSlots> GapKeys;

    int Pick = 0;    // slot of the item on screen
    int Count = 0;   // exercise 2: right answers so far; exercise 3: sentences shown so far
    int Total = 0;   // items of the run; 0 when no run is prepared
    int Mode = 0;    // 0 standard, 1 Plus
    qint16 Sign = 0; // Plus in exercise 2: 0 the action is allowed, 1 forbidden

    Drill::Session& m_session;
    Navigator& m_navigator;

    // The controls, valid while the window is open.
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* Command9 = nullptr;
    QPushButton* Command10 = nullptr;
    QPushButton* Command11 = nullptr;
    QPushButton* Command12 = nullptr;
    QPushButton* Command13 = nullptr;
    QPushButton* Command14 = nullptr;
    QPushButton* Plus = nullptr;
    TextBox* Text1 = nullptr;
    TextBox* Text2 = nullptr;
    TextBox* Text3 = nullptr;
    TextBox* Text4 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    std::array<Picture*, 8> Image1{};
};
