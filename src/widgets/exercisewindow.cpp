#include <widgets/exercisewindow.h>

#include <drill/keyboard.h>
#include <drill/messages.h>
#include <drill/session.h>
#include <widgets/controls.h>
#include <widgets/module1.h>
#include <widgets/textbox.h>

#include <QApplication>
#include <QPushButton>

ExerciseWindow::ExerciseWindow(const QString& name, QSize clientTwips, Drill::Session& session,
                               Navigator& navigator)
    : FormWindow(name, clientTwips), m_session(session), m_navigator(navigator) {}

void ExerciseWindow::applyCorrections(TextBox& box, const Drill::Corrections& corrections) {
    for (const Drill::Correction& correction : corrections) {
        if (!correction.warning) {
            box.setText(correction.text);
            continue;
        }
        switch (*correction.warning) {
        case Drill::Warning::Capital:
            box.setText(correction.text);
            Module1::Beep(&box);
            Module1::MsgBox(&box, QMessageBox::Warning, m_session.MsgTitle, m_session.MsgCapital);
            break;
        case Drill::Warning::FullStop:
            // The warning comes first; the full stop appears in the box once it is closed.
            Module1::MsgBox(&box, QMessageBox::Warning, m_session.MsgTitle, m_session.MsgFullStop);
            box.setText(correction.text);
            break;
        }
    }
}

void ExerciseWindow::showWrongAnswer(const Drill::Verdict& verdict) {
    Module1::Beep(this);
    Module1::MsgBox(this, QMessageBox::Warning, m_session.MsgTitle, m_session.MsgWrong,
                    m_session.options.explanation(verdict));
}

void ExerciseWindow::takeAnswer(const QString& spoken, const std::optional<QString>& line,
                                TextBox* transcript) {
    speakAnswer(spoken);
    if (line && transcript)
        transcript->append(*line);
}

void ExerciseWindow::speakAnswer(const QString& text) {
    if (m_session.options.speakAnswers())
        say(text);
}

void ExerciseWindow::showRunEnd(const Drill::RunEnd& end) {
    if (end.beep)
        Module1::Beep(this);
    Module1::MsgBox(this, QMessageBox::Critical, m_session.MsgTitle, end.message);
}

void ExerciseWindow::offerRestart(QPushButton* start) {
    Controls::setCaption(start, QStringLiteral("&Restart"));
}

void ExerciseWindow::showSolution(QMessageBox::Icon icon, const QString& text) {
    Module1::MsgBox(this, icon, m_session.MsgTitle, text);
}

void ExerciseWindow::announceStep(const QString& text) {
    if (!text.isEmpty())
        announce(text);
}

ExerciseWindow::BoxFocus::BoxFocus(QWidget* box)
    : m_box(box), m_held(box->hasFocus() && box->window()->isActiveWindow()) {
    m_watch = QObject::connect(qApp, &QApplication::focusChanged, box, [this](QWidget* old, QWidget*) {
        if (old == m_box)
            m_held = false;
    });
}

ExerciseWindow::BoxFocus::~BoxFocus() {
    QObject::disconnect(m_watch);
}

bool ExerciseWindow::BoxFocus::held() const {
    return m_held && m_box && m_box->hasFocus() && m_box->window()->isActiveWindow();
}

void ExerciseWindow::announceStep(const QString& text, const BoxFocus& focus, const QString& nextItem) {
    disconnect(m_waitingAnnouncement);
    if (focus.held() || !focus.box()) {
        announceStep(text);
        return;
    }
    const QString rest = Drill::Messages::withoutNextItem(text, nextItem);
    auto* box = qobject_cast<TextBox*>(focus.box());
    if (!box || (box->hasFocus() && box->window()->isActiveWindow())) {
        // The focus arrived during the step, and the box has been read with the item.
        announceStep(rest);
        return;
    }
    // The focus is on its way back (the window is activated again once a message box has
    // closed): the rest is said once it is there.
    m_waitingAnnouncement = connect(box, &TextBox::gotFocus, this, [this, rest] {
        disconnect(m_waitingAnnouncement);
        announceStep(rest);
    });
}

void ExerciseWindow::showKeyLegend(QWidget& legend, bool show) {
    legend.setVisible(show);
    if (show)
        announce(Drill::KeyLegend);
}

void ExerciseWindow::describeChar(QPushButton& button) {
    button.setAccessibleDescription(Drill::KeyLegend);
}

void ExerciseWindow::addOptionsMenu() {
    addOnTopMenu(m_session.options);
}
