// The question builder: puts the item the drill draws on screen, with the person picture
// and, in Plus mode of exercise 2, the sign.

#include <exercises/signs/m10d4.h>

#include <drill/messages.h>
#include <drill/session.h>
#include <widgets/controls.h>
#include <widgets/module1.h>
#include <widgets/picture.h>
#include <widgets/textbox.h>

#include <QLabel>
#include <QPushButton>

// Turns the item the drill has drawn into texts, pictures and a description of the answer box, and
// ends the run when the draw finds nothing. After a right answer uj retires the question, hides
// the pictures and only then draws, so that no person or sign of the last item stays beside the
// new one. DrawItem fills the boxes by exercise and leaves the pictures to its caller.
void M10d4::DrawItem() {
    if (!m_engine.DrawItem()) {
        runAccomplished();
        return;
    }
    switch (m_engine.exercise()) {
    case Exercise::Signs:
        Text1->setText(QStringLiteral(" "));
        Label3->setText(m_engine.question());
        break;
    case Exercise::Gaps:
        Text2->setText(m_engine.opening());
        Text3->setText(QStringLiteral(" ") + m_engine.ending());
        Text1->setText(QStringLiteral(" ") + m_engine.stem());
        Text1->moveCaretToEnd();
        Label3->setText(m_engine.hint());
        describeItem(true);
        break;
    case Exercise::None:
    case Exercise::ModalForms:
    case Exercise::Cloze:
        break;
    }
    Text1->setFocus();
}

void M10d4::runAccomplished() {
    // No beep here, and Next stays the default button.
    describeItem(false);
    Module1::MsgBox(this, QMessageBox::Critical, m_session.MsgTitle, Drill::Messages::Accomplished);
    Command2->setEnabled(false);
    m_engine.runAccomplished();
    // Start has to be enabled before it is given the focus, since Qt gives none to a disabled
    // button.
    Command1->setEnabled(true);
    Controls::setCaption(Command1, QStringLiteral("&Restart"));
    Command1->setFocus();
}

// A negative addressee shows nobody; 0 to 5 pick a person, as slots 6 and 7 hold the signs.
void M10d4::szemely() {
    if (const int person = m_engine.addressee(); person >= 0)
        Image1[std::size_t(person)]->show();
}

void M10d4::kepek() {
    for (Picture* picture : Image1)
        picture->hide();
}

void M10d4::showSign() {
    if (m_engine.sign() == 0)
        Image1[6]->show();
    else if (m_engine.sign() == 1)
        Image1[7]->show();
}

void M10d4::uj() {
    m_engine.retireQuestion();
    kepek();
    DrawItem();
    if (m_engine.mode() == Drill::SignsDrill::RunMode::Plus) {
        m_engine.randa();
        showSign();
    }
    Label3->setText(m_engine.question());
    szemely();
    describeItem(true);
}
