#pragma once

#include <drill/clozetext.h>
#include <widgets/formwindow.h>

#include <QComboBox>
#include <QHash>
#include <QPointer>

#include <array>

class Navigator;
class QLabel;
class QPushButton;
class TextBox;
namespace Drill {
class Session;
}

// The person list of the cloze window: an editable combo box whose person is chosen
// from its list (the drop-down, or moving through the items with the arrow keys or the
// wheel). A name typed into its field chooses nothing, even when it spells an item.
class PersonCombo : public QComboBox {
    Q_OBJECT

public:
    explicit PersonCombo(QWidget* parent = nullptr);

    void showPopup() override;
    void hidePopup() override;

signals:
    // An item of the list has been chosen; the combo text is that item.
    void itemChosen();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // True while a choice from the list is under way.
    bool m_fromList = false;
};

// Exercise 5: the cloze text. The text stands in six lines of small text boxes, 24 gaps
// the learner rewrites for the chosen person and 19 fixed pieces between them. A gap
// is compared with its answer when the learner confirms it (Enter, Next) and when the
// learner leaves it for another gap after typing in it.
class D5 : public FormWindow {
    Q_OBJECT

public:
    D5(Drill::Session& session, Navigator& navigator);
    ~D5() override;

    // The tab position of a control of the window (the gap n has the position n), or
    // -1 for anything else.
    int tabIndexOf(const QWidget* control) const;

    // The state the window keeps while it is closed.
    int gap() const { return Gap; }
    int rightCount() const { return RightCount; }
    int person() const { return Person; }
    int typed() const { return Typed; }
    const std::array<QString, Cloze::GapCount>& answers() const { return Answers; }
    // Start has been pressed since the window last opened.
    bool startedSinceOpening() const { return m_startedSinceOpening; }

protected:
    void createControls(QWidget* client) override;
    void formLoad() override;

private:
    // Handlers.
    void Combo1_Click();
    void Command1_Click();  // Start, and Restart
    void Command2_Click();  // Next
    void Command4_Click();  // Solution
    void Command9_Click();  // Help
    void Command10_Click(); // Char
    void Command3_Click();  // Exit
    void Command5_Click();  // go to exercise 1
    void Command6_Click();  // go to exercise 2
    void Command7_Click();  // go to exercise 3
    void Text1_GotFocus(int index, bool movedByComparison);
    void Text1_KeyDown(int index);

    // Procedures.
    void Next();
    void Oke();
    void Hiba();
    void dodo();
    void sp(const QString& search);
    void alap1lista();
    void ige1lista();
    void ige2lista();
    void ige3lista();

    // Puts the focus into a gap on behalf of the comparison (dodo, Hiba).
    void focusGapForComparison(int index);
    // Every change of the application's focus, as it happens.
    void focusChanged(QWidget* now);
    // The control of this window that holds `widget` (the combo box for its field).
    QWidget* controlOf(QWidget* widget) const;
    int gapNumber(const QWidget* control) const;

    // Window state, kept while the window is closed.
    int Gap = 0;
    int RightCount = 0;
    int Person = 0;
    int Typed = 0;
    std::array<QString, Cloze::GapCount> BaseWords;
    std::array<QString, Cloze::GapCount> ThirdPerson;
    std::array<QString, Cloze::GapCount> FirstPerson;
    std::array<QString, Cloze::GapCount> SecondPerson;
    std::array<QString, Cloze::GapCount> Answers;
    bool m_startedSinceOpening = false;

    // Focus bookkeeping. The holder is the control of this window that last got the
    // focus; a gap that gets the focus while it is the holder (its window active again
    // after a message box, a menu closed) has not been entered. The target is the gap
    // into which the comparison itself has just put the focus: entering it starts no
    // comparison.
    QPointer<QWidget> m_focusHolder;
    QPointer<QWidget> m_comparisonTarget;
    // True while a comparison runs, its message boxes included.
    bool m_comparing = false;
    // The window follows every focus change of the application until it is destroyed;
    // the watch is dropped first, so that the focus changes its own closing causes never
    // reach a half-destroyed window.
    QMetaObject::Connection m_focusWatch;

    Drill::Session& m_session;
    Navigator& m_navigator;

    // The controls, valid while the window is open.
    std::array<TextBox*, Cloze::GapCount> Text1{};
    std::array<TextBox*, Cloze::PieceCount> Text2{};
    PersonCombo* Combo1 = nullptr;
    QPushButton* Command1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QHash<const QWidget*, int> m_tabIndex;
};
