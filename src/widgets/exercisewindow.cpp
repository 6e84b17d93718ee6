#include <widgets/exercisewindow.h>

#include <drill/keyboard.h>
#include <drill/session.h>
#include <widgets/controls.h>
#include <widgets/module1.h>
#include <widgets/navigator.h>
#include <widgets/textbox.h>

#include <QMenu>
#include <QMenuBar>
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
    // The exercise windows have a Help button (Alt+H) and no Help menu: the progress
    // window is the last entry of their Options menu.
    auto* options = menuBar()->findChild<QMenu*>(QStringLiteral("mnuOptions"));
    options->addSeparator();
    QAction* progress = options->addAction(QStringLiteral("P&rogress…"));
    progress->setObjectName(QStringLiteral("mnuProgress"));
    connect(progress, &QAction::triggered, this, [this] { m_navigator.openProgress(this); });
}
