// The question builder: puts the item the drill draws on screen, with the person picture
// and, in Plus mode of exercise 2, the sign.

#include <exercises/signs/m10d4.h>

#include <controls/picture.h>
#include <controls/textbox.h>

#include <QLabel>
#include <QPushButton>

void M10d4::DrawItem(const Step& step) {
    if (step.end) {
        runAccomplished(*step.end);
        return;
    }
    if (!step.screen)
        return;
    const Screen& screen = *step.screen;
    // The answer box carries the item before it takes the focus, and its text with the
    // caret at the end comes after: a screen reader hears the focus with the item, and
    // no caret move before it.
    switch (m_engine.exercise()) {
    case Exercise::Signs:
        Label3->setText(screen.question);
        describeItem(screen.description);
        Text1->setFocus();
        Text1->setTextCaretAtEnd(screen.box);
        break;
    case Exercise::Gaps:
        Text2->setText(screen.opening);
        Text3->setText(screen.ending);
        Label3->setText(screen.hint);
        describeItem(screen.description);
        Text1->setFocus();
        Text1->setTextCaretAtEnd(screen.box);
        break;
    case Exercise::None:
    case Exercise::ModalForms:
    case Exercise::Cloze:
        break;
    }
    Text1->setFocus();
}

void M10d4::runAccomplished(const Drill::RunEnd& end) {
    // No beep here, and Next stays the default button.
    describeItem(QString());
    showRunEnd(end);
    Command2->setEnabled(false);
    Command1->setEnabled(true);
    offerRestart(Command1);
    Command1->setFocus();
}

void M10d4::szemely(int person) {
    if (person >= 0)
        Image1[std::size_t(person)]->show();
}

void M10d4::kepek() {
    for (Picture* picture : Image1)
        picture->hide();
}

void M10d4::showSign(int sign) {
    if (sign == 0)
        Image1[6]->show();
    else if (sign == 1)
        Image1[7]->show();
}

void M10d4::showAddressee(const Screen& screen) {
    Label3->setText(screen.question);
    szemely(screen.person);
    describeItem(screen.description);
}

void M10d4::uj(const Step& step) {
    kepek();
    DrawItem(step);
    if (step.screen) {
        showSign(step.screen->sign);
        showAddressee(*step.screen);
    }
}
