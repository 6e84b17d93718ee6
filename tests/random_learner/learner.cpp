#include "learner.h"

#include "hearing.h"

#include <controls/module1.h>
#include <controls/picture.h>
#include <controls/textbox.h>
#include <drill/cleanup.h>
#include <drill/keyboard.h>
#include <drill/messages.h>
#include <drill/session.h>
#include <exercises/cloze/d5.h>
#include <exercises/modal_forms/m10d1.h>
#include <exercises/signs/m10d4.h>
#include <morphology/analyser.h>
#include <record/writer.h>
#include <shell/shell.h>
#include <speech/espeakspeaker.h>
#include <support/recordingspeaker.h>
#include <support/testsupport.h>
#include <widgets/exercisewindow.h>
#include <widgets/formwindow.h>
#include <windows/alap.h>
#include <windows/hatter.h>
#include <windows/sobre.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

// ---- ActionLog ----------------------------------------------------------------

void ActionLog::add(const QString& action) {
    std::lock_guard lock(m_mutex);
    m_actions.push_back(action);
    while (m_actions.size() > m_keep)
        m_actions.pop_front();
}

QStringList ActionLog::last() const {
    std::lock_guard lock(m_mutex);
    return QStringList(m_actions.begin(), m_actions.end());
}

void ActionLog::print(std::FILE* file) const {
    std::unique_lock lock(m_mutex, std::try_to_lock);
    if (!lock.owns_lock())
        return;
    for (const QString& action : m_actions)
        std::fprintf(file, "  %s\n", action.toLocal8Bit().constData());
}

// ---- Watchdog -----------------------------------------------------------------

Watchdog::Watchdog(quint32 seed, const ActionLog& log, int limitSeconds) {
    m_thread = std::thread([this, seed, &log, limitSeconds] {
        quint64 seen = m_beats;
        auto lastBeat = std::chrono::steady_clock::now();
        while (!m_stop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (m_beats != seen) {
                seen = m_beats;
                lastBeat = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - lastBeat > std::chrono::seconds(limitSeconds)) {
                std::fprintf(stderr,
                             "HANG: the event loop has not come back for %d s. Seed %u. Last actions:\n",
                             limitSeconds, seed);
                for (const QString& action : log.last())
                    std::fprintf(stderr, "  %s\n", qPrintable(action));
                std::fflush(stderr);
                std::_Exit(3);
            }
        }
    });
}

Watchdog::~Watchdog() {
    m_stop = true;
    m_thread.join();
}

// ---- LearnerStats -------------------------------------------------------------

QString LearnerStats::summary() const {
    auto join = [](const QMap<QString, int>& counts) {
        QStringList parts;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            parts << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        return parts.isEmpty() ? QStringLiteral("none") : parts.join(QStringLiteral(", "));
    };
    QList<int> lengths = sessionLengths;
    std::sort(lengths.begin(), lengths.end());
    const QString median =
        lengths.isEmpty() ? QStringLiteral("-") : QString::number(lengths.at(lengths.size() / 2));
    return QStringLiteral("  actions: %1\n  steps in: %2\n  completed runs: %3\n  end messages without a "
                          "run: %7\n  sessions: %4 ended (median length %5 steps): %6\n  steps with "
                          "\"Explain mistakes\" on: %8\n  wrong-answer warnings: %9\n  steps with \"Speak "
                          "answers\" on: %10, texts spoken to their end: %11\n  accepted answers heard said "
                          "once (recording speaker): %12, announcements heard about the item on screen: %13")
               .arg(join(actions), join(stepsIn), join(completedRuns))
               .arg(lengths.size())
               .arg(median, join(sessionEnds), join(endsWithoutRun))
               .arg(stepsExplaining)
               .arg(join(warnings))
               .arg(stepsSpeaking)
               .arg(spoken)
               .arg(answersHeard)
               .arg(announcementsHeard) +
           QStringLiteral("\n  practise mistakes: %1\n  answers in the record at the last fresh start: %2\n  "
                          "progress window opened and closed: %3")
               .arg(join(practice))
               .arg(recorded)
               .arg(progressOpened);
}

// ---- Learner ------------------------------------------------------------------

namespace {

// Text a learner may paste: very long, only blanks, line breaks and tabs, control
// characters, combining marks, right-to-left text, emoji.
QStringList hostileTexts() {
    QString longText;
    longText.reserve(100000);
    for (int i = 0; i < 100000; ++i)
        longText += i % 7 == 3 ? QChar(' ') : QChar(u'a' + i % 26);
    QString controls;
    for (char16_t c = 1; c < 32; ++c)
        controls += QChar(c);
    controls += QChar(0x7f);
    return {longText,
            QString(5000, ' '),
            QStringLiteral("a\r\nb\tc\r\n\r\n\t"),
            controls,
            QStringLiteral("e\u0301 o\u0308\u030b u\u0304\u0301\u0302"),
            QStringLiteral("שלום עולם مرحبا بالعالم"),
            QStringLiteral("😀👍🏽🇭🇺 ő😀ű"),
            QStringLiteral("Elmehetsz."),
            QStringLiteral("  a  feje  ")};
}

// What a text box holds after `text` is pasted into it: a line break of any kind (CR
// LF, CR, LF) becomes one line break, every other character stays as it is.
QString asPasted(const QString& text) {
    QString result = text;
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

struct Key {
    int key;
    Qt::KeyboardModifiers modifiers;
    char text; // 0 for keys that insert nothing
};

QList<Key> keys() {
    QList<Key> result;
    for (char c = 'a'; c <= 'z'; ++c)
        result.append({Qt::Key_A + (c - 'a'), Qt::NoModifier, c});
    for (char c = 'A'; c <= 'Z'; ++c)
        result.append({Qt::Key_A + (c - 'A'), Qt::ShiftModifier, c});
    for (char c = '1'; c <= '9'; ++c)
        result.append({Qt::Key_1 + (c - '1'), Qt::NoModifier, c});
    // The eighteen keys of the keyboard map, unshifted and shifted.
    const QList<std::pair<int, char>> plain{
        {Qt::Key_Apostrophe, '\''}, {Qt::Key_Semicolon, ';'},    {Qt::Key_QuoteLeft, '`'},
        {Qt::Key_Backslash, '\\'},  {Qt::Key_BracketLeft, '['},  {Qt::Key_Minus, '-'},
        {Qt::Key_0, '0'},           {Qt::Key_BracketRight, ']'}, {Qt::Key_Equal, '='}};
    const QList<std::pair<int, char>> shifted{
        {Qt::Key_QuoteDbl, '"'},   {Qt::Key_Colon, ':'},      {Qt::Key_AsciiTilde, '~'},
        {Qt::Key_Bar, '|'},        {Qt::Key_BraceLeft, '{'},  {Qt::Key_Underscore, '_'},
        {Qt::Key_ParenRight, ')'}, {Qt::Key_BraceRight, '}'}, {Qt::Key_Plus, '+'}};
    for (const auto& [key, text] : plain)
        result.append({key, Qt::NoModifier, text});
    for (const auto& [key, text] : shifted)
        result.append({key, Qt::ShiftModifier, text});
    for (int i = 0; i < 6; ++i)
        result.append({Qt::Key_Space, Qt::NoModifier, ' '});
    for (int i = 0; i < 6; ++i)
        result.append({Qt::Key_Return, Qt::NoModifier, 0});
    for (int key : {Qt::Key_Tab, Qt::Key_Backspace, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
                    Qt::Key_Tab, Qt::Key_Backspace, Qt::Key_Home, Qt::Key_End, Qt::Key_Delete})
        result.append({key, Qt::NoModifier, 0});
    result.append({Qt::Key_Backtab, Qt::ShiftModifier, 0});
    result.append({Qt::Key_Backtab, Qt::ShiftModifier, 0});
    // The access keys of the captions and menus, and Escape.
    for (int key : {Qt::Key_S, Qt::Key_O, Qt::Key_E, Qt::Key_H, Qt::Key_N, Qt::Key_P, Qt::Key_C, Qt::Key_L,
                    Qt::Key_R, Qt::Key_T, Qt::Key_A, Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_5})
        result.append({key, Qt::AltModifier, 0});
    result.append({Qt::Key_Escape, Qt::NoModifier, 0});
    // "Say it again".
    result.append({Qt::Key_F5, Qt::NoModifier, 0});
    return result;
}

// The key that types each Hungarian letter through the keyboard map.
const QHash<QChar, char>& keyOfLetter() {
    static const QHash<QChar, char> keys = [] {
        QHash<QChar, char> result;
        for (char key = 32; key < 127; ++key) {
            QChar letter = QLatin1Char(key);
            Drill::HunKey(letter);
            if (letter != QLatin1Char(key))
                result.insert(letter, key);
        }
        return result;
    }();
    return keys;
}

QString describe(QWidget* widget) {
    if (!widget)
        return QStringLiteral("(none)");
    return widget->window()->objectName() + "/" + widget->objectName();
}

template <typename T> QList<T*> usable(QWidget* window) {
    QList<T*> result;
    for (T* widget : window->findChildren<T*>()) {
        if (widget->isVisible() && widget->isEnabled())
            result.append(widget);
    }
    return result;
}

// The box that holds the answer the window compares now, if the learner can type
// into it, and that answer.
std::pair<TextBox*, QString> answerBox(QWidget* window) {
    TextBox* box = nullptr;
    QString answer;
    if (auto* drill = qobject_cast<M10d1*>(window)) {
        box = TestSupport::control<TextBox>(window, QStringLiteral("Text1"));
        answer = drill->engine().expected();
    } else if (auto* signs = qobject_cast<M10d4*>(window)) {
        box = TestSupport::control<TextBox>(window, QStringLiteral("Text1"));
        answer = signs->engine().key();
    } else if (auto* cloze = qobject_cast<D5*>(window)) {
        const int gap = cloze->engine().gap();
        box = TestSupport::control<TextBox>(window, QStringLiteral("Text1(%1)").arg(gap));
        answer = cloze->engine().answers()[std::size_t(gap)];
    }
    if (!box || !box->isVisible() || !box->isEnabled() || box->isReadOnly())
        return {nullptr, QString()};
    return {box, answer};
}

// A person chosen from the list of the cloze window takes effect in the window at
// once (Person; it is used at the next Start).
QString personChosen(QWidget* window, int index) {
    auto* cloze = qobject_cast<D5*>(window);
    if (!cloze || cloze->engine().person() == index)
        return {};
    return QStringLiteral("choosing item %1 of the person list left Person at %2")
        .arg(index)
        .arg(cloze->engine().person());
}

bool completionText(const QString& text) {
    return text.startsWith(QStringLiteral("The exercise has been accomplished.")) ||
           text.startsWith(QStringLiteral("You have completed the exercise."));
}

} // namespace

Learner::Learner(quint32 seed) : m_seed(seed), m_random(seed) {
    // A gap locks when it is accepted: a right answer where it had an answer in force (the
    // gaps a practice run locks as it starts, the ones it does not practise, are not
    // reported).
    m_hearing = std::make_unique<Hearing>();
    m_hearing->whenGapLocked = [this](const D5& d5, int gap) {
        if (m_shell && m_shell->session().options.keepProgress() && !d5.engine().answers()[gap].isEmpty())
            m_given.append({5, true, {}});
    };
    m_boxes = std::make_unique<TestSupport::MessageBoxes>(0);
    m_boxes->whenShown = [this](QMessageBox* box) {
        if (m_trace)
            std::printf("  box \"%s\" \"%s\"\n", qPrintable(box->text().left(70)),
                        qPrintable(box->informativeText()));
        checkShownBox(box);
        if (!completionText(box->text()))
            return;
        QWidget* window = box->parentWidget() ? box->parentWidget()->window() : nullptr;
        QString where = window ? window->objectName() : QStringLiteral("?");
        // A whole run, or an end message without one (Next before the first Start): as
        // things stood before the step, since the drill ends the run (Total = 0) before
        // its window shows the message.
        const bool run =
            window && window->objectName() == m_runBefore.first ? m_runBefore.second : runUnderWay(window);
        if (qobject_cast<M10d4*>(window))
            where += QStringLiteral(" (%1)").arg(m_shell->session().ExerciseNo);
        ++(run ? m_stats.completedRuns : m_stats.endsWithoutRun)[where];
    };
    freshStart(true);
}

Learner::~Learner() = default;

LearnerStats Learner::stats() const {
    LearnerStats stats = m_stats;
    if (m_speaker)
        stats.spoken += m_speaker->finished();
    stats.answersHeard = m_hearing->answersHeard();
    stats.announcementsHeard = m_hearing->announcementsHeard();
    return stats;
}

void Learner::addCheck(const QString& windowName, Check check) {
    m_checks.append({windowName, std::move(check)});
}

int Learner::pick(int size) {
    return std::uniform_int_distribution<int>(0, size - 1)(m_random);
}

void Learner::freshStart(bool throughSplash) {
    if (m_freshStarts > 0) {
        m_stats.sessionLengths.append(m_sessionSteps);
        ++m_stats.sessionEnds[m_sessionEnd.isEmpty() ? QStringLiteral("other") : m_sessionEnd];
    }
    m_sessionSteps = 0;
    // One program in four is used by a diligent learner.
    m_diligent = pick(4) == 0;
    // A new start of the program: new window objects, shared state as at start-up.
    if (m_speaker)
        m_stats.spoken += m_speaker->finished();
    m_speaker = nullptr;
    m_shell.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // End asks the application to quit. Outside a running application loop that only
    // marks the thread as quitting, and from then on every modal loop (each message
    // box) would return at once. A new program starts unmarked: running the
    // application loop once, and leaving it, clears the mark.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    m_boxes->clear();
    m_shell = std::make_unique<Shell>();
    // Every answer given in the programs before this one is in the record, as given.
    if (m_freshStarts > 0)
        checkRecord();
    // Every other start the real synthesiser, its sound going nowhere: the learner turns
    // speech on and off through the menu entries and F5 and hears nothing. In between a
    // recording speaker, which hears what the program says.
    m_recording = nullptr;
    if (m_freshStarts % 2 == 0) {
        auto speaker =
            std::make_unique<Speech::EspeakSpeaker>(QString(), Speech::EspeakSpeaker::Output::Nowhere);
        m_speaker = speaker.get();
        m_shell->setSpeaker(std::move(speaker));
    } else {
        auto speaker = std::make_unique<TestSupport::RecordingSpeaker>();
        speaker->succeed();
        m_recording = speaker.get();
        m_shell->setSpeaker(std::move(speaker));
    }
    m_shell->session().random.seed(m_seed + quint32(m_freshStarts));
    ++m_freshStarts;
    m_log.add(QStringLiteral("-- fresh start %1").arg(m_freshStarts));
    if (throughSplash) {
        m_shell->start();
        QTRY_VERIFY_WITH_TIMEOUT(m_shell->alap()->isVisible(), 5000);
    } else {
        // The splash has done its part once; a fresh start then shows the main menu.
        m_shell->session().AboutSeen = 1;
        m_shell->alap()->open();
    }
}

const Drill::Session& Learner::session() const {
    return m_shell->session();
}

QWidget* Learner::activeWindow() {
    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<FormWindow*>(widget) && widget->isVisible() && widget->objectName() != "hatter")
            windows.append(widget);
    }
    if (windows.isEmpty())
        return nullptr;
    // Mostly the window the learner is in; now and then another one on screen.
    QWidget* active = QApplication::activeWindow();
    if (active && windows.contains(active) && pick(10) != 0)
        return active;
    return windows.at(pick(int(windows.size())));
}

QString Learner::step() {
    m_analysisReadyAtStep = Morphology::Analyser::state() == Morphology::State::Ready;
    QWidget* window = activeWindow();
    if (!window) {
        freshStart(false);
        window = activeWindow();
    }
    if (window->objectName() != m_lastWindow) {
        // A new window: how long will the learner stay with it?
        static const int patience[] = {1, 5, 25, 125};
        m_patience = patience[pick(4)];
        m_lastWindow = window->objectName();
    }
    // Before anything of the step runs: the focus notifications it delivers can compare a
    // gap left earlier.
    const AnswerWatch before = watchAnswers(window);
    TestSupport::reactivate(window);
    QCoreApplication::processEvents();
    m_pending.clear();
    m_boxBroken.clear();
    m_runEndingAnswer.reset();
    m_runBefore = {window->objectName(), runUnderWay(window)};
    m_hearing->before(m_recording, m_shell->session().options.speakAnswers());
    const QString action = act(window);
    if (action.endsWith(QStringLiteral("/mnuPractise")))
        ++m_stats.practice[!m_boxes->shown.isEmpty() &&
                                   m_boxes->shown.last().text == Drill::Messages::NothingToPractise
                               ? QStringLiteral("nothing to practise")
                               : QStringLiteral("runs started")];
    // Progress… opens the progress window over the record; the learner closes
    // it again.
    QString progressBroken;
    if (action.endsWith(QStringLiteral("/mnuProgress"))) {
        QCoreApplication::processEvents();
        QWidget* progress = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == QLatin1String("progress") && top->isVisible())
                progress = top;
        }
        if (progress) {
            ++m_stats.progressOpened;
            progress->close();
        } else {
            progressBroken = QStringLiteral("Progress… showed no progress window");
        }
    }
    // Exercises 2 and 3 leave their transcript open to typing: a change the learner typed
    // or pasted there is no answer (Enter there is, and so is Next's access key Alt+N: the
    // window takes both as Next).
    if (!action.contains(QStringLiteral("m10d4/Text4")) || action.contains(QStringLiteral("key Return")) ||
        action.contains(QStringLiteral("key Alt+N ")))
        noteRightAnswer(window, before);
    if (m_shell->session().options.explainMistakes())
        ++m_stats.stepsExplaining;
    if (m_shell->session().options.speakAnswers())
        ++m_stats.stepsSpeaking;
    m_log.add(action);
    ++m_stats.actions[m_lastKind];
    ++m_stats.stepsIn[window->objectName()];
    ++m_sessionSteps;
    if (m_trace)
        std::printf("%s\n", qPrintable(action));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // How the session would end if nothing is left on screen now.
    if (action.contains(QStringLiteral(" alap/Command1")))
        m_sessionEnd = QStringLiteral("End");
    else if (action.startsWith(QStringLiteral("close ")))
        m_sessionEnd = QStringLiteral("closed from the title bar");
    else
        m_sessionEnd = QStringLiteral("other");
    if (!m_recordBroken.isEmpty())
        return m_recordBroken;
    if (!progressBroken.isEmpty())
        return progressBroken;
    if (m_shell) {
        if (const QString heard = m_hearing->after(m_shell->session().options.speakAnswers());
            !heard.isEmpty())
            return heard;
    }
    return invariants();
}

bool Learner::runUnderWay(QWidget* window) {
    if (auto* drill = qobject_cast<M10d1*>(window))
        return drill->engine().total() > 0;
    if (auto* signs = qobject_cast<M10d4*>(window))
        return signs->engine().total() > 0;
    if (auto* cloze = qobject_cast<D5*>(window))
        return cloze->startedSinceOpening();
    return false;
}

Learner::AnswerWatch Learner::watchAnswers(QWidget* window) const {
    AnswerWatch watch;
    if (!window)
        return watch;
    watch.window = window->objectName();
    if (auto* m10d1 = qobject_cast<M10d1*>(window)) {
        if (auto* transcript = TestSupport::control<TextBox>(window, QStringLiteral("Text3")))
            watch.transcript = transcript->text();
        watch.itemShown = m10d1->engine().screen().has_value();
    } else if (auto* m10d4 = qobject_cast<M10d4*>(window)) {
        if (auto* transcript = TestSupport::control<TextBox>(window, QStringLiteral("Text4")))
            watch.transcript = transcript->text();
        watch.itemShown = !m10d4->engine().spokenItem().isEmpty();
    } else if (auto* d5 = qobject_cast<D5*>(window)) {
        const Drill::ClozeDrill& drill = d5->engine();
        watch.itemShown = !drill.answers()[drill.gap()].isEmpty() && !drill.isAccepted(drill.gap());
    }
    return watch;
}

void Learner::noteRightAnswer(QWidget* window, const AnswerWatch& before) {
    if (!m_shell->session().options.keepProgress())
        return;
    const AnswerWatch after = watchAnswers(window);
    // The cloze window's right answers are counted as its gaps lock (whenGapLocked).
    if (!before.itemShown)
        return;
    if (after.window != before.window)
        return;
    Given given{0, true, {}};
    if (auto* m10d4 = qobject_cast<M10d4*>(window)) {
        if (after.transcript.size() <= before.transcript.size() ||
            !after.transcript.startsWith(before.transcript)) {
            // No line: a right answer that ended the run (with Pick at or above Total: after
            // Plus, or with the counters an in-place switch carried over), seen as its end
            // box came.
            if (m_runEndingAnswer && int(m10d4->engine().exercise()) == 2)
                m_given.append({2, true, *m_runEndingAnswer});
            return;
        }
        given.exercise = int(m10d4->engine().exercise());
        // Exercise 2 writes the answer as its line; exercise 3 the whole sentence.
        if (given.exercise == 2)
            given.answer = after.transcript.mid(before.transcript.size()).trimmed();
    } else if (qobject_cast<M10d1*>(window)) {
        if (after.transcript.size() <= before.transcript.size() ||
            !after.transcript.startsWith(before.transcript))
            return;
        given.exercise = 1;
        // The answer, then "; " ("*; " after a miss).
        given.answer = after.transcript.mid(before.transcript.size());
        for (const QString& end : {QStringLiteral("; "), QStringLiteral("*")}) {
            if (given.answer.endsWith(end))
                given.answer.chop(end.size());
        }
    } else {
        return;
    }
    // A step that gave a right answer and a wrong one (leaving a gap typed in compares it,
    // then the gap entered is compared in turn) gave the right one first.
    m_given.append(given);
}

void Learner::checkRecord() {
    const QList<Record::Answer> recorded = m_shell->record().answers();
    m_stats.recorded = int(recorded.size());
    // Compared as collections: where one step gives two answers (a gap left after typing
    // in it is compared as the next one is entered), the learner cannot tell their order.
    // The text of a right answer of exercises 3 and 5 is not compared: the learner does
    // not see it apart from its sentence.
    const auto key = [](int exercise, bool right, const QString& answer) {
        const bool textKnown = !right || exercise == 1 || exercise == 2;
        return QStringLiteral("exercise %1, %2: \"%3\"")
            .arg(exercise)
            .arg(right ? "right" : "wrong", textKnown ? answer.left(200) : QStringLiteral("…"));
    };
    QStringList kept;
    for (const Record::Answer& answer : recorded)
        kept << key(answer.item.exercise, answer.right, answer.answer);
    QStringList given;
    for (const Given& answer : m_given)
        given << key(answer.exercise, answer.right, answer.answer);
    kept.sort();
    given.sort();
    if (kept == given)
        return;
    qsizetype n = 0;
    while (n < kept.size() && n < given.size() && kept[n] == given[n])
        ++n;
    m_recordBroken = QStringLiteral("the record holds %1 answers, the learner gave %2; in order, the record "
                                    "has %3 where the learner gave %4")
                         .arg(recorded.size())
                         .arg(m_given.size())
                         .arg(n < kept.size() ? kept[n] : QStringLiteral("nothing more"),
                              n < given.size() ? given[n] : QStringLiteral("nothing more"));
}

QString Learner::act(QWidget* window) {
    // The main menu's Help > About now and then.
    if (window->objectName() == QLatin1String("alap") && pick(10) == 0)
        return triggerMenu(window);
    // A diligent learner answers right most of the time, so that runs of every exercise
    // (exercise 1's 19 items too) come to their end.
    if (m_diligent && qobject_cast<ExerciseWindow*>(window) && pick(10) < 6)
        return answerRight(window, pick(10) == 0);
    const int roll = pick(100);
    if (roll < 25)
        return clickButton(window);
    if (roll < 35)
        return clickTextBox(window);
    if (roll < 70)
        return pressKey(window);
    if (roll < 75)
        return paste(window);
    if (roll < 79)
        return chooseCombo(window);
    if (roll < 82)
        return triggerMenu(window);
    if (roll < 84)
        return clickPicture(window);
    if (roll < 86)
        return pick(m_patience) == 0 ? closeWindow(window) : pressKey(window);
    return answerRight(window, pick(4) == 0);
}

bool Learner::disruptive(QWidget* window, QAbstractButton* button) const {
    const QString name = button->objectName();
    const QString text = button->text();
    // The go-to buttons, Exit, End, and the buttons of the main menu that leave it.
    if (QStringList{"&1", "&2", "&3", "&5", "&Exit", "&End"}.contains(text))
        return true;
    // Plus resets the run; in the cloze window Start is enabled during a run and
    // starts it again.
    if (name == QLatin1String("Command9") && qobject_cast<M10d1*>(window))
        return true;
    if (name == QLatin1String("Plus"))
        return true;
    if (auto* cloze = qobject_cast<D5*>(window); cloze && name == QLatin1String("Command1"))
        return cloze->startedSinceOpening() && cloze->engine().rightCount() < Cloze::GapCount;
    return false;
}

QString Learner::clickButton(QWidget* window) {
    m_lastKind = QStringLiteral("click button");
    const QList<QAbstractButton*> buttons = usable<QAbstractButton>(window);
    if (buttons.isEmpty())
        return pressKey(window);
    // In the main menu the learner chooses an exercise far more often than End.
    QList<int> weights;
    int sum = 0;
    for (QAbstractButton* button : buttons) {
        int weight = disruptive(window, button) ? 1 : m_patience;
        if (window->objectName() == QLatin1String("alap"))
            weight = button->objectName() == QLatin1String("Command1") ? 1 : 10;
        weights.append(weight);
        sum += weight;
    }
    int roll = pick(sum);
    int index = 0;
    while (roll >= weights.at(index))
        roll -= weights.at(index++);
    QAbstractButton* button = buttons.at(index);
    const QString name = describe(button);
    TestSupport::click(button);
    return QStringLiteral("click %1").arg(name);
}

QString Learner::clickTextBox(QWidget* window) {
    m_lastKind = QStringLiteral("click into box");
    const QList<TextBox*> boxes = usable<TextBox>(window);
    if (boxes.isEmpty())
        return pressKey(window);
    TextBox* box = boxes.at(pick(int(boxes.size())));
    QWidget* target = box->viewport();
    const QPoint at(pick(qMax(1, target->width())), pick(qMax(1, target->height())));
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
    return QStringLiteral("click into %1 at %2,%3").arg(describe(box)).arg(at.x()).arg(at.y());
}

QString Learner::clickPicture(QWidget* window) {
    m_lastKind = QStringLiteral("click picture");
    const QList<Picture*> pictures = usable<Picture>(window);
    if (pictures.isEmpty())
        return pressKey(window);
    Picture* picture = pictures.at(pick(int(pictures.size())));
    TestSupport::click(picture);
    return QStringLiteral("click picture %1").arg(describe(picture));
}

QString Learner::triggerMenu(QWidget* window) {
    m_lastKind = QStringLiteral("menu");
    QList<QAction*> actions;
    for (QAction* action : window->findChildren<QAction*>()) {
        if (!action->objectName().isEmpty() && action->isEnabled() && action->isVisible() && !action->menu())
            actions.append(action);
    }
    if (actions.isEmpty())
        return pressKey(window);
    QAction* action = actions.at(pick(int(actions.size())));
    if (action->objectName() == QLatin1String("mnuPractise"))
        m_hearing->startingPractice([action] { action->trigger(); });
    else
        action->trigger();
    return QStringLiteral("menu %1/%2").arg(window->objectName(), action->objectName());
}

QString Learner::chooseCombo(QWidget* window) {
    m_lastKind = QStringLiteral("combo choice");
    const QList<QComboBox*> combos = usable<QComboBox>(window);
    if (combos.isEmpty())
        return pressKey(window);
    QComboBox* combo = combos.at(pick(int(combos.size())));
    if (combo->count() == 0)
        return pressKey(window);
    const int index = pick(combo->count());
    const QString item = combo->itemText(index);
    if (pick(4) == 0) {
        // Through the keyboard: into the field, then an arrow key moves through the list.
        QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(4, combo->height() / 2));
        const bool down = pick(2) == 0;
        const int before = combo->currentIndex();
        QTest::keyClick(combo, down ? Qt::Key_Down : Qt::Key_Up);
        if (combo->currentIndex() != before)
            m_pending = personChosen(window, combo->currentIndex());
        return QStringLiteral("arrow %1 in %2").arg(down ? "down" : "up", describe(combo));
    }
    // The drop-down list: opened, an item picked, or now and then closed without a pick.
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    if (pick(8) == 0) {
        QTest::keyClick(list, Qt::Key_Escape);
        if (list->isVisible())
            combo->hidePopup();
        return QStringLiteral("open and close the list of %1").arg(describe(combo));
    }
    list->setCurrentIndex(list->model()->index(index, 0));
    QTest::keyClick(list, Qt::Key_Return);
    if (list->isVisible())
        combo->hidePopup();
    m_pending = personChosen(window, index);
    return QStringLiteral("choose %1 in %2").arg(item, describe(combo));
}

QString Learner::pressKey(QWidget* window) {
    m_lastKind = QStringLiteral("key");
    static const QList<Key> all = keys();
    Key key = all.at(pick(int(all.size())));
    // The access keys of the buttons that leave the window or reset its run (Exit, End,
    // the go-to buttons, Plus, Start and Restart) weigh like those buttons.
    auto leavesOrResets = [](const Key& key) {
        return key.modifiers == Qt::AltModifier && QList<int>{Qt::Key_E, Qt::Key_1, Qt::Key_2, Qt::Key_3,
                                                              Qt::Key_5, Qt::Key_P, Qt::Key_S, Qt::Key_R}
                                                       .contains(key.key);
    };
    while (leavesOrResets(key) && pick(m_patience) != 0)
        key = all.at(pick(int(all.size())));
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != window)
        target = window;
    auto* box = qobject_cast<TextBox*>(target);
    QString before;
    int from = 0; // the selection, or the caret
    int to = 0;
    const bool inserts = box && key.text && !box->isReadOnly();
    if (inserts) {
        before = box->text();
        from = box->textCursor().selectionStart();
        to = box->textCursor().selectionEnd();
    }
    const QPointer<TextBox> guard(box);
    const QString targetName = describe(target);
    if (key.text)
        QTest::keyClick(target, key.text, key.modifiers);
    else
        QTest::keyClick(target, Qt::Key(key.key), key.modifiers);
    if (inserts && guard) {
        // A typed character lands at the caret in place of the selection, mapped where
        // the box has the keyboard map.
        const QString typed(QChar(key.text));
        // A box that holds the most it takes (TextBox::MaxTyped) adds nothing.
        const QString mapped = guard->hunKeys() ? Drill::HunKey(typed) : typed;
        const QString expected = before.size() - (to - from) + mapped.size() > TextBox::MaxTyped
                                     ? before
                                     : QString(before).replace(from, to - from, mapped);
        if (guard->text() != expected)
            m_pending = QStringLiteral("typing '%1' into %2 gave \"%3\", expected \"%4\"")
                            .arg(QChar(key.text))
                            .arg(describe(guard), guard->text().left(80), expected.left(80));
    }
    const QString text = key.text ? QString(QChar(key.text)) : QKeySequence(key.key).toString();
    const QString modifier = key.modifiers & Qt::AltModifier     ? QStringLiteral("Alt+")
                             : key.modifiers & Qt::ShiftModifier ? QStringLiteral("Shift+")
                                                                 : QString();
    return QStringLiteral("key %1%2 to %3").arg(modifier, text, targetName);
}

QString Learner::paste(QWidget* window) {
    m_lastKind = QStringLiteral("paste");
    static const QStringList texts = hostileTexts();
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != window)
        return pressKey(window);
    const int which = pick(int(texts.size()));
    auto* box = qobject_cast<TextBox*>(target);
    QString before;
    int from = 0;
    int to = 0;
    if (box) {
        before = box->text();
        from = box->textCursor().selectionStart();
        to = box->textCursor().selectionEnd();
    }
    const QPointer<TextBox> guard(box);
    const QString targetName = describe(target);
    QApplication::clipboard()->setText(texts.at(which));
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    if (box && guard) {
        // A paste puts the text at the caret in place of the selection, unmapped, as far
        // as the box takes it (TextBox::MaxTyped, without halving a surrogate pair); a
        // locked box keeps what it holds.
        QString inserted = asPasted(texts.at(which));
        const qsizetype room = TextBox::MaxTyped - (before.size() - (to - from));
        if (inserted.size() > room) {
            inserted.truncate(std::max<qsizetype>(0, room));
            if (!inserted.isEmpty() && inserted.back().isHighSurrogate())
                inserted.chop(1);
        }
        const QString expected =
            box->isReadOnly() ? before : QString(before).replace(from, to - from, inserted);
        if (guard->text() != expected)
            m_pending = QStringLiteral("pasting text %1 into %2 gave \"%3\" (%4 characters), expected \"%5\" "
                                       "(%6 characters)")
                            .arg(which)
                            .arg(describe(guard), guard->text().left(80))
                            .arg(guard->text().size())
                            .arg(expected.left(80))
                            .arg(expected.size());
    }
    return QStringLiteral("paste text %1 (%2 characters) into %3")
        .arg(which)
        .arg(texts.at(which).size())
        .arg(targetName);
}

QString Learner::closeWindow(QWidget* window) {
    m_lastKind = QStringLiteral("close window");
    // The close button of the title bar. The splash and About window has none; now and
    // then the learner closes the background window instead.
    if (pick(10) == 0) {
        if (QWidget* background = TestSupport::window(QStringLiteral("hatter"));
            background && background->isVisible()) {
            background->close();
            return QStringLiteral("close hatter from its title bar");
        }
    }
    if (window->objectName() == QLatin1String("sobre"))
        return pressKey(window);
    const QString name = window->objectName();
    window->close();
    return QStringLiteral("close %1 from its title bar").arg(name);
}

void Learner::typeThroughKeyboardMap(TextBox* box, const QString& text) {
    for (const QChar ch : text) {
        if (const auto key = keyOfLetter().constFind(ch); key != keyOfLetter().cend())
            QTest::keyClick(box, *key,
                            QChar(*key).isUpper() || QStringLiteral("\"~|{_)}+:").contains(QChar(*key))
                                ? Qt::ShiftModifier
                                : Qt::NoModifier);
        else if (ch.unicode() >= 32 && ch.unicode() < 127)
            QTest::keyClick(box, char(ch.unicode()), ch.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), {});
    }
}

QString Learner::slip(const QString& answer) {
    QList<int> letters;
    for (int i = 0; i < answer.size(); ++i) {
        if (answer[i].isLetter())
            letters.append(i);
    }
    if (letters.isEmpty())
        return answer + QLatin1Char('x');
    QString slipped = answer;
    switch (pick(3)) {
    case 0:
        // The first accented letter without its accent.
        for (int i : letters) {
            const QString parts = answer[i].decomposition();
            if (!parts.isEmpty() && parts[0].isLetter()) {
                slipped[i] = parts[0];
                return slipped;
            }
        }
        [[fallthrough]];
    case 1: {
        const int i = letters.at(pick(int(letters.size())));
        slipped[i] = answer[i].isUpper() ? answer[i].toLower() : answer[i].toUpper();
        if (slipped != answer)
            return slipped;
        [[fallthrough]];
    }
    default:
        slipped.remove(letters.at(pick(int(letters.size()))), 1);
        return slipped;
    }
}

void Learner::checkShownBox(QMessageBox* box) {
    if (!m_boxBroken.isEmpty() || !m_shell)
        return;
    const Drill::Session& session = m_shell->session();
    const bool explaining = session.options.explainMistakes();
    const QString line = box->informativeText();
    // Exercise 2's end without a line, after a right answer: the answer as the drill
    // compares it, read while the box is on screen (the window empties the answer box
    // once it is closed).
    if (box->text() == Drill::Messages::AccomplishedNoBlank) {
        QWidget* owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
        if (auto* signs = qobject_cast<M10d4*>(owner);
            signs && signs->engine().exercise() == Drill::Exercise::Signs) {
            if (auto* text = TestSupport::control<TextBox>(owner, QStringLiteral("Text1"))) {
                const Drill::Verdict verdict = signs->engine().check(text->text());
                if (verdict.right)
                    m_runEndingAnswer = verdict.answer;
            }
        }
    }
    if (box->icon() != QMessageBox::Warning || box->text() != session.MsgWrong) {
        // The end of a practice run says below its message how many items are left.
        static const QRegularExpression leftToPractise(
            QStringLiteral("^(Nothing is|1 item is|[0-9]+ items are) left to practise in this exercise\\.$"));
        // Its message says what comes next: Practise mistakes again only while items are left.
        const bool nothingLeft = line.startsWith(QStringLiteral("Nothing is"));
        const bool practiceEnd = box->text() == Drill::Messages::practiceEnd(nothingLeft ? 0 : 1);
        const bool runEnd = box->text() == Drill::Messages::Accomplished ||
                            box->text() == Drill::Messages::AccomplishedNoBlank ||
                            box->text() == Drill::Messages::Completed || practiceEnd;
        if (practiceEnd && !leftToPractise.match(line).hasMatch())
            m_boxBroken = QStringLiteral("the end of a practice run \"%1\" says no count").arg(box->text());
        else if (!line.isEmpty() && !(runEnd && leftToPractise.match(line).hasMatch()))
            m_boxBroken =
                QStringLiteral("the box \"%1\" has the line \"%2\"").arg(box->text().left(60), line);
        return;
    }
    ++m_stats.warnings[!explaining      ? QStringLiteral("option off")
                       : line.isEmpty() ? QStringLiteral("no rule applied")
                                        : QStringLiteral("explained")];
    if (!explaining && !line.isEmpty()) {
        m_boxBroken = QStringLiteral("the warning is explained (\"%1\") with the option off").arg(line);
        return;
    }
    for (const QChar ch : line) {
        if (ch == u'\n' || ch == u'\r' || ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator) {
            m_boxBroken = QStringLiteral("the explanation \"%1\" has more than one line").arg(line);
            return;
        }
    }
    // The answer the window compared, and what its drill makes of it.
    QWidget* window = box->parentWidget() ? box->parentWidget()->window() : nullptr;
    QString typed;
    bool right = false;
    std::optional<QString> reason;
    if (auto* drill = qobject_cast<M10d1*>(window)) {
        if (auto* text = TestSupport::control<TextBox>(window, QStringLiteral("Text1")))
            typed = text->text();
        right = Drill::trimBlanks(typed) == drill->engine().expected();
    } else if (auto* signs = qobject_cast<M10d4*>(window)) {
        if (auto* text = TestSupport::control<TextBox>(window, QStringLiteral("Text1")))
            typed = text->text();
        const Drill::Verdict verdict = signs->engine().check(typed);
        right = verdict.right;
        reason = verdict.reason;
    } else if (auto* cloze = qobject_cast<D5*>(window)) {
        const QString name = QStringLiteral("Text1(%1)").arg(cloze->engine().gap());
        if (auto* text = TestSupport::control<TextBox>(window, name))
            typed = text->text();
        // The drill's answer to it, taken by a copy so that the window's drill stays as it is.
        Drill::ClozeDrill drill = cloze->engine();
        const Drill::Verdict verdict = *drill.answer(typed).verdict;
        right = verdict.right;
        reason = verdict.reason;
    }
    if (right) {
        m_boxBroken = QStringLiteral("the wrong-answer warning came for the right answer \"%1\"").arg(typed);
        return;
    }
    // A wrong answer given to an item on screen is kept in the record.
    if (m_shell->session().options.keepProgress()) {
        const AnswerWatch now = watchAnswers(window);
        int exercise = 0;
        if (qobject_cast<M10d1*>(window))
            exercise = 1;
        else if (auto* signs = qobject_cast<M10d4*>(window))
            exercise = int(signs->engine().exercise());
        else if (qobject_cast<D5*>(window))
            exercise = 5;
        if (now.itemShown && exercise != 0)
            m_given.append({exercise, false, Drill::trimBlanks(typed)});
    }
    const bool analysisLoadedMeanwhile =
        !m_analysisReadyAtStep && Morphology::Analyser::state() == Morphology::State::Ready;
    if (explaining && reason && *reason != line && !analysisLoadedMeanwhile)
        m_boxBroken = QStringLiteral("the warning for \"%1\" says \"%2\" where the drill's reason is \"%3\"")
                          .arg(typed, line, *reason);
}

QString Learner::answerRight(QWidget* window, bool nearMiss) {
    m_lastKind = nearMiss ? QStringLiteral("near miss") : QStringLiteral("right answer");
    auto [box, key] = answerBox(window);
    if (!box)
        return pressKey(window);
    const QString answer = nearMiss ? slip(key) : key;
    const QPointer<TextBox> guard(box);
    // Into the box (entering a gap may compare the gap that was left first), everything
    // in it selected and deleted, the answer typed.
    if (QApplication::focusWidget() != box) {
        TestSupport::click(box->viewport());
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    if (!guard || QApplication::focusWidget() != box)
        return QStringLiteral("right answer: the focus did not come into %1").arg(describe(guard));
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    typeThroughKeyboardMap(box, answer);
    if (guard && guard->text() != answer)
        m_pending = QStringLiteral("typing the answer \"%1\" into %2 gave \"%3\"")
                        .arg(answer, describe(guard), guard->text().left(80));
    const QString what = nearMiss ? QStringLiteral("near miss") : QStringLiteral("right answer");
    if (!guard || pick(4) == 0)
        return QStringLiteral("type the %1 \"%2\" into %3").arg(what, answer, describe(guard));
    QTest::keyClick(box, Qt::Key_Return);
    return QStringLiteral("type the %1 \"%2\" into %3 and Enter").arg(what, answer, describe(guard));
}

QString Learner::invariants() {
    if (!m_pending.isEmpty())
        return m_pending;
    if (!m_boxBroken.isEmpty())
        return m_boxBroken;

    // The lesson suffix is in the title exactly once from the first main menu on.
    const int suffixes = int(m_shell->session().MsgTitle.count(QStringLiteral(" --- 10. lecke")));
    if (suffixes > 1 ||
        (!m_shell->session().MsgTitle.isEmpty() && m_shell->session().MsgTitle != "  Mondó! --- 10. lecke"))
        return QStringLiteral("MsgTitle is \"%1\"").arg(m_shell->session().MsgTitle);

    // The focus never rests in a disabled control, in the active window or any other.
    if (QWidget* focus = QApplication::focusWidget(); focus && !focus->isEnabled())
        return QStringLiteral("the focus rests in the disabled control %1").arg(describe(focus));
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (QWidget* focus = top->isVisible() ? top->focusWidget() : nullptr; focus && !focus->isEnabled())
            return QStringLiteral("the focus of %1 rests in the disabled control %2")
                .arg(top->objectName(), describe(focus));
    }

    for (const auto& [name, check] : m_checks) {
        if (name.isEmpty()) {
            if (const QString broken = check(nullptr); !broken.isEmpty())
                return broken;
            continue;
        }
        QWidget* window = TestSupport::window(name);
        if (!window || !window->isVisible())
            continue;
        const QString broken = check(window);
        if (!broken.isEmpty())
            return QStringLiteral("%1: %2").arg(name, broken);
    }
    return {};
}
