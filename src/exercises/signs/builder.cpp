// The question builder: draws the next open item of the run and puts it on screen,
// with the person picture and, in Plus mode of exercise 2, the sign.

#include <exercises/signs/m10d4.h>

#include <drill/messages.h>
#include <drill/session.h>
#include <widgets/module1.h>
#include <widgets/picture.h>
#include <widgets/textbox.h>

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

// The sentences of exercise 3 whose gap holds a noun stem, shown as the hint.
constexpr std::array<int, 19> stemSlots{0, 1, 2, 3, 4, 5, 6, 14, 17, 18, 19, 20, 21, 22, 25, 26, 27, 28, 29};

} // namespace

void M10d4::DrawItem(qint16 lo, qint16 hi) {
    if (Count >= Total) {
        runAccomplished();
        return;
    }
    if (m_session.ExerciseNo == 2) {
        const int slot = Drill::drawOpenSlot(m_session.random, lo, hi,
                                             [this](int s) { return !slotText(Questions, s).isEmpty(); });
        // No open question left in the range: the run is over, whatever the counters
        // say (they carry over an in-place switch of the exercise).
        if (slot < 0) {
            runAccomplished();
            return;
        }
        Pick = slot;
        Text1->setText(QStringLiteral(" "));
        Label3->setText(Questions[std::size_t(Pick)]);
    } else if (m_session.ExerciseNo == 3) {
        const int slot = Drill::drawOpenSlot(m_session.random, lo, hi,
                                             [this](int s) { return !slotText(Endings, s).isEmpty(); });
        if (slot < 0) {
            runAccomplished();
            return;
        }
        Pick = slot;
        const auto at = std::size_t(Pick);
        Text2->setText(Openings[at]);
        Text3->setText(QStringLiteral(" ") + Endings[at]);
        Text1->setText(QStringLiteral(" ") + Stems[at]);
        Text1->moveCaretToEnd();
        Label3->setText(Stems[at]);
        if (std::find(stemSlots.begin(), stemSlots.end(), Pick) != stemSlots.end())
            Label3->setText(QStringLiteral("  ") + Stems[at] + QStringLiteral("..."));
        Count += 1;
    }
    Text1->setFocus();
}

void M10d4::runAccomplished() {
    // No beep here, and Next stays the default button.
    Module1::MsgBox(this, QMessageBox::Critical, m_session.MsgTitle, Drill::Messages::Accomplished);
    Command2->setEnabled(false);
    Count = 0;
    Total = 0;
    Command1->setEnabled(true);
    Command1->setText(QStringLiteral("&Restart"));
    Command1->setFocus();
}

void M10d4::randa(qint16 lo, qint16 hi) {
    Sign = qint16(Drill::drawOpenSlot(m_session.random, lo, hi, [](int) { return true; }));
}

void M10d4::szemely() {
    if (Pick >= 0 && Pick < Signs::QuestionSlots)
        Image1[std::size_t(Signs::questionRows[std::size_t(Pick)].addressee)]->show();
}

void M10d4::kepek() {
    for (Picture* picture : Image1)
        picture->hide();
}

void M10d4::showSign() {
    if (Sign == 0)
        Image1[6]->show();
    else if (Sign == 1)
        Image1[7]->show();
}

void M10d4::uj() {
    if (Pick >= 0 && Pick < Signs::QuestionSlots)
        Questions[std::size_t(Pick)].clear();
    kepek();
    if (Mode == 0) {
        DrawItem(0, 6);
        Label3->setText(slotText(Questions, Pick));
    } else {
        DrawItem(0, 20);
        randa(0, 1);
        showSign();
        Label3->setText(slotText(Questions, Pick));
    }
    szemely();
}
