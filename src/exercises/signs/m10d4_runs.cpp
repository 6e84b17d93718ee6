// The run cycle: Start and Restart, the answer check of Next with its two outcomes, the
// end of an exercise-3 run, Solution and Plus.

#include <exercises/signs/m10d4.h>

#include <controls/controls.h>
#include <controls/picture.h>
#include <controls/textbox.h>
#include <drill/messages.h>
#include <drill/session.h>
#include <drill/signtables.h>

#include <QLabel>
#include <QPushButton>

void M10d4::Command1_Click() {
    beginRun(m_engine.start());
}

bool M10d4::startPractice(const Drill::ItemKeys& items) {
    const Step step = m_engine.practise(items);
    if (!step.runStarted)
        return false;
    beginRun(step);
    return true;
}

// Exercise 2 counts the questions answered, exercise 3 the sentences shown (the one on
// screen among them).
int M10d4::practiceLeft() const {
    if (!m_engine.practising())
        return -1;
    return m_engine.exercise() == Exercise::Gaps ? m_engine.total() - m_engine.count() + 1
                                                 : m_engine.total() - m_engine.count();
}

void M10d4::beginRun(const Step& step) {
    // Pressed from the answer box (Alt+S, Alt+R), the focus stays where it is and says
    // nothing of the new item: it is announced.
    const bool boxHadFocus = Text1->hasFocus();
    Command2->setEnabled(true);
    setDefaultButton(Command2);
    recordStep(step);
    switch (m_engine.exercise()) {
    case Exercise::Signs:
        DrawItem(step);
        kepek();
        if (step.screen) {
            showSign(step.screen->sign);
            if (step.screen->plusOffered) {
                Label1->show();
                Plus->show();
            }
            showAddressee(*step.screen);
        }
        break;
    case Exercise::Gaps:
        if (step.screen && step.screen->transcriptEmptied)
            Text4->setText(QString());
        DrawItem(step);
        if (step.screen && step.screen->plusOffered) {
            Label1->show();
            Plus->show();
        }
        break;
    case Exercise::None:
    case Exercise::ModalForms:
    case Exercise::Cloze:
        break;
    }
    Text1->setFocus();
    Command1->setEnabled(false);
    // A practice run says what it is, how many items it asks and the first, wherever the
    // focus was.
    if (step.practice && step.screen)
        announceStep(
            Drill::Messages::practiceAnnouncement(m_engine.total(), QString(), step.screen->description));
    else if (boxHadFocus && step.screen)
        announceStep(step.screen->description);
}

void M10d4::Command2_Click() {
    const BoxFocus focus(Text1);
    const Step step = m_engine.answer(Text1->text());
    recordStep(step);
    applyCorrections(*Text1, step.corrections);
    if (!step.verdict)
        return;
    if (step.wrong()) {
        showWrongAnswer(*step.verdict);
        Text1->moveCaretToEnd();
        return;
    }
    RightAnswer(step, focus);
}

void M10d4::RightAnswer(const Step& step, const BoxFocus& focus) {
    takeAnswer(step.spoken, step.transcript, Text4);
    if (step.end && step.end->message == Drill::SignsDrill::vegeEnd().message) {
        vege(*step.end);
        return;
    }
    if (m_engine.exercise() == Exercise::Signs)
        uj(step);
    else
        DrawItem(step);
    // A screen reader hears the answer accepted and the next item, while the run goes on
    // (its end has its message box).
    announceStep(step.announcement, focus, step.screen ? step.screen->description : QString());
}

void M10d4::vege(const Drill::RunEnd& end) {
    setDefaultButton(nullptr);
    Command2->setEnabled(false);
    describeItem(QString());
    showRunEnd(end);
    Command1->setEnabled(true);
    offerRestart(Command1);
    for (TextBox* box : {Text2.data(), Text1.data(), Text3.data()})
        box->setText(QString());
    Label3->clear();
    Command1->setFocus();
}

QString M10d4::spokenItem() const {
    return m_engine.spokenItem();
}

void M10d4::Command8_Click() {
    showSolution(QMessageBox::Information, m_engine.solution());
    Text1->setFocus();
}

void M10d4::Plus_Click() {
    const Step step = m_engine.plus();
    if (step.screen)
        clearScreen(*step.screen);
    Label1->hide();
    kepek();
    Command1->setEnabled(true);
    Plus->hide();
    announceStep(Drill::Messages::plusAnnouncement(
        m_engine.exercise() == Exercise::Signs ? Signs::QuestionSlots : Signs::SentenceSlots));
}
