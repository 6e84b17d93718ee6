// The run cycle: Start and Restart, the answer check of Next with its two outcomes, the
// end of an exercise-3 run, Solution and Plus.

#include <exercises/signs/m10d4.h>

#include <drill/messages.h>
#include <drill/session.h>
#include <widgets/cleanup.h>
#include <widgets/controls.h>
#include <widgets/module1.h>
#include <widgets/textbox.h>

#include <QLabel>
#include <QPushButton>

// Begins a run for the current exercise. Only outside Plus mode are Label1 and the Plus button
// shown, so Plus is not offered to someone already in it.
void M10d4::Command1_Click() {
    Command2->setEnabled(true);
    setDefaultButton(Command2);
    const bool plus = m_engine.mode() == Drill::SignsDrill::RunMode::Plus;
    switch (m_engine.exercise()) {
    case Exercise::Signs:
        m_engine.Start();
        DrawItem();
        if (plus)
            m_engine.randa();
        // kepek hides the pictures, so it has to come before showSign and szemely, which bring up
        // the ones of the new item.
        kepek();
        if (plus) {
            showSign();
        } else {
            Label1->show();
            Plus->show();
        }
        Label3->setText(m_engine.question());
        szemely();
        describeItem(true);
        break;
    case Exercise::Gaps:
        m_engine.Start();
        if (m_engine.startEmptiesTranscript())
            Text4->setText(QString());
        DrawItem();
        if (!plus) {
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
    // Text1 has taken the focus by now: Qt moves the focus on by itself from a widget that is
    // disabled while it holds it.
    Command1->setEnabled(false);
}

// The Module1 calls work on the box itself and Text1 is read only after them, so check gets the
// text as they left it, and the learner sees that same text.
void M10d4::Command2_Click() {
    switch (m_engine.exercise()) {
    case Exercise::Signs:
        Module1::SingleSpaces(*Text1);
        Module1::CapitalFirst(*Text1, m_session);
        Module1::FullStop(*Text1, m_session);
        break;
    case Exercise::Gaps:
        // Where the gap opens the sentence the answer needs its capital.
        if (Text2->text().isEmpty())
            Module1::CapitalFirst(*Text1, m_session);
        break;
    case Exercise::None:
    case Exercise::ModalForms:
    case Exercise::Cloze:
        // Returns rather than breaks, so that check does not run for an exercise without an answer
        // here.
        return;
    }
    const Drill::Verdict verdict = m_engine.check(Text1->text());
    if (verdict.right)
        RightAnswer(verdict.answer);
    else
        WrongAnswer(verdict);
}

// The engine is not moved on and the box keeps its text: the learner corrects the same item, with
// the caret at its end.
void M10d4::WrongAnswer(const Drill::Verdict& verdict) {
    Module1::Beep(this);
    Module1::MsgBox(this, QMessageBox::Warning, m_session.MsgTitle, m_session.MsgWrong,
                    m_session.options.explanation(verdict));
    Text1->moveCaretToEnd();
}

// The engine takes the answer first, and its Progress decides the rest: what is spoken, whether a
// line joins the transcript, and whether a question, a sentence or the end follows.
void M10d4::RightAnswer(const QString& answer) {
    const Drill::SignsDrill::Progress progress = m_engine.RightAnswer(answer);
    speakAnswer(progress.spoken);
    if (progress.line)
        appendToTranscript(*progress.line);
    switch (progress.then) {
    case Drill::SignsDrill::Then::NextQuestion:
        uj();
        announceNext(answer);
        break;
    case Drill::SignsDrill::Then::NextSentence:
        DrawItem();
        announceNext(answer);
        break;
    case Drill::SignsDrill::Then::End:
        vege();
        break;
    }
}

// A screen reader hears the answer accepted and the next item, while the run goes on
// (its end has its message box).
void M10d4::announceNext(const QString& answer) {
    // The next item is read from the box's accessible description, so callers draw it before they
    // call this. With no items or no description nothing is announced.
    if (m_engine.total() > 0 && !Text1->accessibleDescription().isEmpty())
        announce(Drill::Messages::acceptedAnnouncement(answer, Text1->accessibleDescription()));
}

void M10d4::vege() {
    Module1::Beep(this);
    setDefaultButton(nullptr);
    Command2->setEnabled(false);
    describeItem(false);
    Module1::MsgBox(this, QMessageBox::Critical, m_session.MsgTitle, Drill::Messages::AccomplishedNoBlank);
    // Enabled before the setFocus below, since a disabled button cannot take the focus.
    Command1->setEnabled(true);
    Controls::setCaption(Command1, QStringLiteral("&Restart"));
    // Text4, the transcript, is not in this list: the finished run stays readable.
    for (TextBox* box : {Text2.data(), Text1.data(), Text3.data()})
        box->setText(QString());
    Label3->clear();
    Command1->setFocus();
}

QString M10d4::spokenItem() const {
    return m_engine.spokenItem();
}

void M10d4::Command8_Click() {
    Module1::MsgBox(this, QMessageBox::Information, m_session.MsgTitle, m_engine.solutionText());
    Text1->setFocus();
}

// Clears the screen, the transcript in Text4 included, but draws no item: the next run waits for a
// click on Command1, enabled here.
void M10d4::Plus_Click() {
    m_engine.Plus();
    for (TextBox* box : {Text4.data(), Text1.data(), Text2.data(), Text3.data()})
        box->setText(QString());
    Label3->clear();
    describeItem(false);
    Label1->hide();
    kepek();
    Command1->setEnabled(true);
    Plus->hide();
}
