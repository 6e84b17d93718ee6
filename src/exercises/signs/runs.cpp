// The run cycle: Start and Restart, the answer check of Next with its two outcomes, the
// end of an exercise-3 run, Solution and Plus.

#include <exercises/signs/m10d4.h>

#include <drill/cleanup.h>
#include <drill/messages.h>
#include <drill/session.h>
#include <widgets/cleanup.h>
#include <widgets/module1.h>
#include <widgets/textbox.h>

#include <QLabel>
#include <QPushButton>

void M10d4::Command1_Click() {
    Command2->setEnabled(true);
    setDefaultButton(Command2);
    if (m_session.ExerciseNo == 2) {
        kerdlista();
        kulcslista();
        kulcs2lista();
        Count = 0;
        if (Mode == 0) {
            Total = 7;
            DrawItem(0, 6);
            kepek();
            Label1->show();
            Plus->show();
            Label3->setText(slotText(Questions, Pick));
        } else {
            Total = 21;
            DrawItem(0, 20);
            randa(0, 1);
            kepek();
            showSign();
            Label3->setText(slotText(Questions, Pick));
        }
        szemely();
    } else if (m_session.ExerciseNo == 3) {
        mond1lista();
        mond2lista();
        kerd1lista();
        kerd2lista();
        Count = 0;
        if (Mode == 0) {
            Total = 14;
            DrawItem(0, 13);
            Label1->show();
            Plus->show();
        } else {
            Text4->setText(QString());
            Total = 33;
            DrawItem(0, 32);
        }
    }
    Text1->setFocus();
    Command1->setEnabled(false);
}

QString M10d4::keyOnScreen() const {
    if (m_session.ExerciseNo == 2)
        return Mode == 1 && Sign == 1 ? slotText(ForbiddenKeys, Pick) : slotText(AllowedKeys, Pick);
    if (m_session.ExerciseNo == 3)
        return slotText(GapKeys, Pick);
    return QString();
}

void M10d4::Command2_Click() {
    if (m_session.ExerciseNo == 2) {
        Module1::SingleSpaces(*Text1);
        Module1::CapitalFirst(*Text1, m_session);
        Module1::FullStop(*Text1, m_session);
        const QString answer = Drill::trimBlanks(Text1->text());
        if (answer == keyOnScreen())
            RightAnswer(answer);
        else
            WrongAnswer();
    } else if (m_session.ExerciseNo == 3) {
        // Where the gap opens the sentence the answer needs its capital.
        if (Text2->text().isEmpty())
            Module1::CapitalFirst(*Text1, m_session);
        const QString answer = Drill::trimBlanks(Text1->text());
        const bool right = Pick == 10 || Pick == 16
                               ? answer == QStringLiteral("Neki") || answer == QStringLiteral("Önnek")
                               : answer == slotText(GapKeys, Pick);
        if (right)
            RightAnswer(answer);
        else
            WrongAnswer();
    }
}

void M10d4::WrongAnswer() {
    Module1::Beep(this);
    Module1::MsgBox(this, QMessageBox::Warning, m_session.MsgTitle, m_session.MsgWrong);
    Text1->moveCaretToEnd();
}

void M10d4::RightAnswer(const QString& answer) {
    if (m_session.ExerciseNo == 2) {
        if (Pick < Total) {
            appendToTranscript(answer);
            Count += 1;
            uj();
        } else {
            // Plus has abandoned the run on screen.
            vege();
        }
    } else if (m_session.ExerciseNo == 3) {
        const QString ending = slotText(Endings, Pick);
        const QString written = ending == QStringLiteral(".") || ending == QStringLiteral("?")
                                    ? ending
                                    : QStringLiteral(" ") + ending;
        appendToTranscript(slotText(Openings, Pick) + QStringLiteral(" ") + answer + written);
        Endings[std::size_t(Pick)].clear();
        if (Count < Total)
            DrawItem(0, Mode == 0 ? 13 : 32);
        else
            vege();
    }
}

void M10d4::vege() {
    Module1::Beep(this);
    setDefaultButton(nullptr);
    Command2->setEnabled(false);
    Module1::MsgBox(this, QMessageBox::Critical, m_session.MsgTitle, Drill::Messages::AccomplishedNoBlank);
    Command1->setEnabled(true);
    Command1->setText(QStringLiteral("&Restart"));
    for (TextBox* box : {Text2, Text1, Text3})
        box->setText(QString());
    Label3->clear();
    Command1->setFocus();
}

void M10d4::Command8_Click() {
    Module1::MsgBox(this, QMessageBox::Information, m_session.MsgTitle,
                    Drill::Messages::SolutionPrefix + keyOnScreen());
    Text1->setFocus();
}

void M10d4::Plus_Click() {
    Mode = 1;
    Total = 0;
    Count = 0;
    for (TextBox* box : {Text4, Text1, Text2, Text3})
        box->setText(QString());
    Label3->clear();
    Label1->hide();
    kepek();
    Command1->setEnabled(true);
    Plus->hide();
}
