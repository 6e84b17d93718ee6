#include <widgets/exercisewindow.h>
#include <widgets/recordadapter.h>

#include <controls/controls.h>
#include <controls/module1.h>
#include <controls/textbox.h>
#include <drill/explain.h>
#include <drill/keyboard.h>
#include <drill/messages.h>
#include <drill/options.h>
#include <drill/session.h>
#include <morphology/analyser.h>
#include <record/writer.h>
#include <speech/speaker.h>
#include <widgets/navigator.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>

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
    // A practice run ends with how many items are left to practise, its own answers
    // counted (the query waits for them to be written).
    // Its message says what comes next, where the usual run's asks for Restart; how many
    // are left is unknown where the record could not be read, and then nothing is said of it.
    if (end.practice && m_record) {
        bool read = false;
        const RecordAdapter::ExerciseOfLesson of = RecordAdapter::exerciseOf(m_session.lesson(), exercise());
        const qsizetype count = m_record->practiceItems(of.number, &read, of.lesson).size();
        const int left = read ? int(count) : 0;
        Module1::MsgBox(this, QMessageBox::Critical, m_session.MsgTitle, Drill::Messages::practiceEnd(left),
                        read ? Drill::Messages::leftToPractise(left) : QString());
        return;
    }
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

// A checkable entry of `menu` for one of the learner's choices. The choice belongs to the
// options, not to the window: the check mark is read from them when the menu is built and
// again whenever it drops down, so that every window shows the same; choosing the entry
// sets the choice.
QAction* ExerciseWindow::addChoiceEntry(QMenu* menu, const QString& caption, const QString& name,
                                        Drill::Options& options, bool (Drill::Options::*get)() const,
                                        void (Drill::Options::*set)(bool)) {
    QAction* entry = menu->addAction(caption);
    entry->setObjectName(name);
    entry->setCheckable(true);
    entry->setChecked((options.*get)());
    QObject::connect(menu, &QMenu::aboutToShow, entry,
                     [entry, &options, get] { entry->setChecked((options.*get)()); });
    QObject::connect(entry, &QAction::triggered, entry,
                     [&options, set](bool checked) { (options.*set)(checked); });
    return entry;
}

// "Explain mistakes", the learner's choice in `options`.
void ExerciseWindow::addExplainEntry(QMenu* menu, Drill::Options& options) {
    QAction* explain =
        addChoiceEntry(menu, QStringLiteral("&Explain mistakes"), QStringLiteral("mnuExplain"), options,
                       &Drill::Options::explainMistakes, &Drill::Options::setExplainMistakes);
    // The word analysis behind the explanations loads on its own thread once it is needed:
    // a window opening with the option on, or the option ticked. Where it cannot be loaded
    // the entry stays usable, the rules explaining without it, and says in its own text
    // that the analysis is missing, where the mouse, the keyboard and a screen reader all
    // meet it. Whether the dictionary is installed at all is looked at when the menu drops
    // down, so that this shows before the entry is ticked.
    const QString caption = explain->text();
    const auto showAnalysis = [explain, caption] {
        const QString reason = Morphology::Analyser::missingReason();
        explain->setText(reason.isEmpty() ? caption
                                          : caption + QStringLiteral(" \u2014 without the word analysis (") +
                                                reason + u')');
        explain->setStatusTip(reason);
    };
    const auto requestAnalysis = [explain, showAnalysis] {
        Drill::Explain::requestAnalysis();
        Morphology::Analyser::whenLoadEnds(explain, showAnalysis);
    };
    if (options.explainMistakes())
        requestAnalysis();
    else
        showAnalysis();
    connect(explain, &QAction::triggered, this, [requestAnalysis](bool checked) {
        if (checked)
            requestAnalysis();
    });
    connect(menu, &QMenu::aboutToShow, explain, [showAnalysis] {
        Morphology::Analyser::checkInstalled();
        showAnalysis();
    });
}

void ExerciseWindow::setSpeaker(Speech::Speaker* speaker) {
    m_speaker = speaker;
    followSpeaker();
}

void ExerciseWindow::addSpeechEntries(QMenu* menu, Drill::Options& options) {
    if (!m_speaker)
        return;
    QAction* speak = addChoiceEntry(menu, QStringLiteral("&Speak answers"), QStringLiteral("mnuSpeak"),
                                    options, &Drill::Options::speakAnswers, &Drill::Options::setSpeakAnswers);
    // Speech is loaded when the learner asks for it, so that a failure shows at once.
    connect(speak, &QAction::triggered, this, [this](bool checked) {
        if (checked && m_speaker)
            m_speaker->prepare();
    });
    QAction* again = menu->addAction(QStringLiteral("Say it &again"));
    again->setObjectName(QStringLiteral("mnuSayAgain"));
    again->setShortcut(Qt::Key_F5);
    connect(again, &QAction::triggered, this, &ExerciseWindow::sayItAgain);
    m_speak = speak;
    m_sayAgain = again;
    m_speakCaption = speak->text();
    followSpeaker();
    // Whether speech can work is found out when the menu first drops down, so that the
    // entries are not offered as working when they cannot work.
    connect(menu, &QMenu::aboutToShow, speak, [this] {
        if (m_speaker && m_speaker->state() == Speech::Speaker::State::Unknown)
            m_speaker->prepare();
    });
    // With the choice remembered on, speech is in use from this window on: loading it now
    // shows a failure before the first answer.
    if (options.speakAnswers())
        m_speaker->prepare();
}

void ExerciseWindow::followSpeaker() {
    disconnect(m_availability);
    // A speaker that cannot speak leaves both entries disabled, the first one saying why in
    // its text, where the mouse, the keyboard and a screen reader all meet it.
    const auto showAvailability = [this] {
        const bool available = !m_speaker || m_speaker->isAvailable();
        const QString reason = available ? QString() : m_speaker->unavailableReason();
        if (m_speak)
            m_speak->setText(available ? m_speakCaption
                                       : m_speakCaption + QStringLiteral(" \u2014 ") + reason);
        for (QAction* entry : {m_speak.data(), m_sayAgain.data()}) {
            if (!entry)
                continue;
            entry->setEnabled(available);
            entry->setStatusTip(reason);
        }
    };
    showAvailability();
    if (m_speaker)
        m_availability = connect(m_speaker, &Speech::Speaker::availabilityKnown, this, showAvailability);
}

void ExerciseWindow::sayItAgain() {
    const QString item = spokenItem();
    if (m_speaker && m_speaker->isAvailable() && !item.isEmpty())
        m_speaker->say(item);
}

void ExerciseWindow::say(const QString& text) {
    if (m_speaker && !text.isEmpty())
        m_speaker->say(text);
}

void ExerciseWindow::addOptionsMenu() {
    QMenu* options = addOnTopMenu();
    addExplainEntry(options, m_session.options);
    addSpeechEntries(options, m_session.options);
    QAction* keep =
        addChoiceEntry(options, QStringLiteral("Keep &progress"), QStringLiteral("mnuKeepProgress"),
                       m_session.options, &Drill::Options::keepProgress, &Drill::Options::setKeepProgress);
    connect(keep, &QAction::triggered, this, [this](bool checked) {
        if (m_record)
            m_record->setKeeping(checked);
    });
    QAction* forget = options->addAction(QStringLiteral("&Forget progress\u2026"));
    forget->setObjectName(QStringLiteral("mnuForget"));
    connect(forget, &QAction::triggered, this, &ExerciseWindow::forgetProgress);
    // Beyond what the windows show by design: off until the learner ticks it.
    QAction* showPractice =
        addChoiceEntry(options, QStringLiteral("Show practice &count"), QStringLiteral("mnuShowPractice"),
                       m_session.options, &Drill::Options::showPractice, &Drill::Options::setShowPractice);
    connect(showPractice, &QAction::triggered, this, [this] { showPracticeLine(); });

    // The exercise windows have a Help button (Alt+H) and no Help menu: the progress
    // window is the last entry of their Options menu.
    options->addSeparator();
    QAction* progress = options->addAction(QStringLiteral("P&rogress…"));
    progress->setObjectName(QStringLiteral("mnuProgress"));
    connect(progress, &QAction::triggered, this, [this] { m_navigator.openProgress(this); });

    // A menu of its own: the P of "Practise" is Plus's in two windows and Keep progress's
    // in the Options menu; no window uses M.
    QMenu* mistakes = menuBar()->addMenu(QStringLiteral("&Mistakes"));
    mistakes->setObjectName(QStringLiteral("mnuMistakes"));
    QAction* practise = mistakes->addAction(QStringLiteral("&Practise mistakes"));
    practise->setObjectName(QStringLiteral("mnuPractise"));
    connect(practise, &QAction::triggered, this, &ExerciseWindow::practiseMistakes);
}

void ExerciseWindow::recordAnswer(bool runStarted, const Drill::Answered* answered,
                                  const Drill::Verdict* verdict, bool runEnded) {
    if (runStarted) {
        m_run = Record::Writer::newRun();
        m_runAnswered = false;
    }
    if (answered)
        m_runAnswered = !runEnded;
    else if (runEnded)
        m_runAnswered = false;
    if (!answered || !verdict || !m_record || !m_session.options.keepProgress())
        return;
    if (m_run == 0) // the cloze text takes answers as it opens, before any Start
        m_run = Record::Writer::newRun();
    m_record->append(RecordAdapter::answerOf(m_session.lesson(), m_run, *answered, *verdict));
}

void ExerciseWindow::showPracticeLine() {
    const int left = m_practiceRun ? practiceLeft() : -1;
    const bool shown = m_session.options.showPractice() && left >= 0;
    auto* line = findChild<QLabel*>(QStringLiteral("practiceLine"));
    if (!shown) {
        if (line)
            statusBar()->hide();
        return;
    }
    if (!line) {
        line = new QLabel(statusBar());
        line->setObjectName(QStringLiteral("practiceLine"));
        statusBar()->setSizeGripEnabled(false);
        statusBar()->addWidget(line, 1);
    }
    line->setText(Drill::Messages::practiceLine(left, exercise() == Drill::Exercise::Cloze));
    statusBar()->show();
}

void ExerciseWindow::practiseMistakes() {
    Drill::ItemKeys items;
    bool read = true;
    if (m_record && exercise() != Drill::Exercise::None) {
        const RecordAdapter::ExerciseOfLesson of = RecordAdapter::exerciseOf(m_session.lesson(), exercise());
        items = RecordAdapter::itemsOf(exercise(), m_record->practiceItems(of.number, &read, of.lesson));
    }
    if (!read) {
        Module1::MsgBox(this, QMessageBox::Warning, m_session.MsgTitle, Drill::Messages::MistakesNotRead);
        return;
    }
    // A run with answers under way is given up only when the learner says so.
    if (!items.isEmpty() && m_runAnswered &&
        !Module1::Ask(this, m_session.MsgTitle, Drill::Messages::PractiseLeavesRun))
        return;
    if (items.isEmpty() || !startPractice(items))
        Module1::MsgBox(this, QMessageBox::Information, m_session.MsgTitle,
                        Drill::Messages::NothingToPractise);
}

void ExerciseWindow::forgetProgress() {
    if (!m_record || !Module1::Ask(this, m_session.MsgTitle, Drill::Messages::ForgetProgressQuestion))
        return;
    // Done on the record's thread (a lock may keep it up to its wait); the box says what
    // came of it once it is known, and the window answers meanwhile.
    QPointer<ExerciseWindow> window(this);
    m_record->forget([window](Record::Store::Forgot forgot) {
        QMetaObject::invokeMethod(
            qApp,
            [window, forgot] {
                if (window)
                    window->tellForgotten(forgot);
            },
            Qt::QueuedConnection);
    });
}

void ExerciseWindow::tellForgotten(Record::Store::Forgot forgot) {
    using Forgot = Record::Store::Forgot;
    const QString* text = nullptr;
    switch (forgot) {
    case Forgot::Done:
        text = &Drill::Messages::ProgressForgotten;
        break;
    case Forgot::Locked:
        text = &Drill::Messages::ForgetLocked;
        break;
    case Forgot::CannotWrite:
        text = &Drill::Messages::ForgetCannotWrite;
        break;
    case Forgot::DiskFull:
        text = &Drill::Messages::ForgetDiskFull;
        break;
    case Forgot::Unavailable:
        text = &Drill::Messages::ForgetUnavailable;
        break;
    case Forgot::Failed:
        text = &Drill::Messages::ForgetFailed;
        break;
    }
    Module1::MsgBox(this, forgot == Forgot::Done ? QMessageBox::Information : QMessageBox::Warning,
                    m_session.MsgTitle, *text);
    emit progressForgotten(forgot == Forgot::Done);
}
