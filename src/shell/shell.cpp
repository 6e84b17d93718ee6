#include <shell/shell.h>

#include <controls/module1.h>
#include <controls/programstyle.h>
#include <drill/messages.h>
#include <drill/registry.h>
#include <exercises/cloze/d5.h>
#include <exercises/modal_forms/m10d1.h>
#include <exercises/signs/m10d4.h>
#include <progress/progressopener.h>
#include <record/writer.h>
#include <shell/openings.h>
#include <speech/espeakspeaker.h>
#include <widgets/exercisewindow.h>
#include <widgets/formwindow.h>
#include <windows/alap.h>
#include <windows/hatter.h>
#include <windows/sobre.h>

#include <QCoreApplication>

#include <array>

Shell::Shell() : m_speaker(std::make_unique<Speech::EspeakSpeaker>()) {
    // Comes before the settings and the record, whose folders take the application's name.
    QCoreApplication::setApplicationName(QStringLiteral("Mondó"));
    // Before the first window: the menu bars are built through it.
    ProgramStyle::install();
    Module1::installFontSubstitutions();
    // The learner's choices of the last run; written again only when the learner changes one.
    m_session.options.load(Drill::Options::settingsFile());
    m_record = std::make_unique<Record::Writer>();
    // Needs the options loaded above, so that the learner's last choice holds from the start.
    m_record->setKeeping(m_session.options.keepProgress());
}

// Defined here, where the window classes are complete: the header only declares them, and
// unique_ptr needs the full type to delete.
Shell::~Shell() = default;

void Shell::setSpeaker(std::unique_ptr<Speech::Speaker> speaker) {
    // The windows switch over before the assignment below destroys the old speaker, so none keeps
    // a dangling pointer.
    for (const auto& [key, window] : m_exercises)
        window->setSpeaker(speaker.get());
    m_speaker = std::move(speaker);
}

void Shell::start() {
    sobre()->open();
}

Sobre* Shell::sobre() {
    if (!m_sobre) {
        m_sobre = std::make_unique<Sobre>(m_session);
        connect(m_sobre.get(), &Sobre::mainMenuDue, this, [this] { alap()->open(); });
        // Closing About gives the keyboard back to the main menu, also where no window
        // manager activates the next window.
        connect(m_sobre.get(), &FormWindow::closed, this, [this] {
            if (m_alap && m_alap->isOpen() && m_alap->isVisible())
                m_alap->activateWindow();
        });
    }
    return m_sobre.get();
}

Hatter* Shell::hatter() {
    if (!m_hatter)
        m_hatter = std::make_unique<Hatter>();
    return m_hatter.get();
}

Alap* Shell::alap() {
    if (!m_alap) {
        m_alap = std::make_unique<Alap>(m_session, *this);
        connect(m_alap.get(), &Alap::loading, this, [this] { hatter()->open(); });
        connect(m_alap.get(), &Alap::aboutChosen, this, &Shell::about);
        connect(m_alap.get(), &Alap::endChosen, this, &Shell::end);
    }
    return m_alap.get();
}

namespace {

// The window of each kind of exercise (the engines are the drill's registry, drill/registry.h).
// The design's exercises 2 and 3, answers to a person and sentences with a gap, share one
// window: a kind names the window it opens in, and exercises of kinds with the same window
// open the one window.
struct WindowRow {
    Lesson::Kind kind;
    const char* window;
    std::unique_ptr<ExerciseWindow> (*make)(Drill::Session&, Navigator&);
};

template <typename Window>
std::unique_ptr<ExerciseWindow> make(Drill::Session& session, Navigator& navigator) {
    return std::make_unique<Window>(session, navigator);
}

// clang-format off
constexpr std::array<WindowRow, 4> Windows{{
    {Lesson::Kind::Forms,     "m10d1", &make<M10d1>},
    {Lesson::Kind::Questions, "m10d4", &make<M10d4>},
    {Lesson::Kind::Sentences, "m10d4", &make<M10d4>},
    {Lesson::Kind::Text,      "d5",    &make<D5>},
}};
// clang-format on
static_assert(Windows.size() == Lesson::KindCount, "every kind of exercise has its window");

const WindowRow* windowOf(std::optional<Lesson::Kind> kind) {
    for (const WindowRow& row : Windows)
        if (kind && row.kind == *kind)
            return &row;
    return nullptr;
}

} // namespace

FormWindow* Shell::exerciseWindow(int exerciseNo) {
    const WindowRow* row = windowOf(Drill::kindOf(m_session.lesson(), exerciseNo));
    if (!row)
        return nullptr;
    const QString key = QLatin1String(row->window);
    auto found = m_exercises.find(key);
    if (found == m_exercises.end()) {
        std::unique_ptr<ExerciseWindow> window = row->make(m_session, *this);
        window->setSpeaker(m_speaker.get());
        window->setRecord(m_record.get());
        // After Forget, a progress window on screen shows the emptied record.
        connect(window.get(), &ExerciseWindow::progressForgotten, this, [this](bool done) {
            if (done && m_progress)
                m_progress->refresh();
        });
        // The record's thread starts as the first exercise window opens, not with its first answer.
        m_record->prepare();
        found = m_exercises.emplace(key, std::move(window)).first;
    }
    return found->second.get();
}

void Shell::moveTo(int exerciseNo, QWidget* source) {
    m_session.ExerciseNo = exerciseNo;
    FormWindow* target = exerciseWindow(exerciseNo);
    if (!target)
        return;
    target->open();
    applyAdjustments(target, Openings::forMove(m_session.exerciseKind(),
                                               source ? source->window()->objectName() : QString()));
    if (source && source->window() != target)
        source->window()->close();
}

void Shell::backToMainMenu(QWidget* source) {
    alap()->open();
    if (source && source->window() != alap())
        source->window()->close();
}

void Shell::openProgress(QWidget* source) {
    if (!m_progress)
        m_progress = std::make_unique<ProgressOpener>(*m_record, m_session.lesson());
    // It opens on the tab of the exercise it is opened from, and above that window.
    const auto* from = source ? qobject_cast<const ExerciseWindow*>(source->window()) : nullptr;
    const bool onTop = source && source->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (!m_progress->open(from ? int(from->currentExercise()) : 0, onTop,
                          source ? source->window() : nullptr))
        Module1::MsgBox(source ? source->window() : nullptr, QMessageBox::Critical,
                        QStringLiteral("Progress"), m_progress->errorString());
}

QWidget* Shell::progressWindow() const {
    return m_progress ? m_progress->window() : nullptr;
}

// If the splash is still up, the second call stops its timer and turns it into the About window.
void Shell::about() {
    sobre()->open();
    sobre()->forceAboutMode();
}

bool Shell::keepHeldBackAnswers() {
    // Long enough for the record's wait for a lock, and for a burst of answers.
    constexpr auto Wait = std::chrono::seconds(10);
    // Only the exercise windows answer: without one nothing was asked of the record, and
    // End loads nothing for it.
    if (m_exercises.empty())
        return true;
    m_record->waitForWrites(Wait);
    for (int left = m_record->heldBack(); left > 0;) {
        left = m_record->retryHeldBack(Wait);
        if (left == 0)
            break;
        if (!Module1::AskRetry(m_alap.get(), m_session.MsgTitle, Drill::Messages::answersNotKept(left),
                               QStringLiteral("&End without them")))
            return false;
        left = m_record->heldBack();
    }
    return true;
}

void Shell::end() {
    // Answers the record could not take yet are not lost without a word.
    keepHeldBackAnswers();
    if (m_hatter)
        m_hatter->close();
    for (QWidget* window : QList<QWidget*>{m_sobre.get(), m_alap.get()}) {
        if (window)
            window->close();
    }
    for (const auto& [key, window] : m_exercises)
        window->close();
    if (QWidget* progress = progressWindow())
        progress->close();
    emit ended();
    QCoreApplication::exit(0);
}
