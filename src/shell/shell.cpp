#include <shell/shell.h>

#include <exercises/cloze/d5.h>
#include <exercises/modal_forms/m10d1.h>
#include <exercises/signs/m10d4.h>
#include <progress/progressopener.h>
#include <record/writer.h>
#include <shell/openings.h>
#include <speech/espeakspeaker.h>
#include <widgets/exercisewindow.h>
#include <widgets/formwindow.h>
#include <widgets/module1.h>
#include <widgets/programstyle.h>
#include <windows/alap.h>
#include <windows/hatter.h>
#include <windows/sobre.h>

#include <QCoreApplication>

Shell::Shell() : m_speaker(std::make_unique<Speech::EspeakSpeaker>()) {
    QCoreApplication::setApplicationName(QStringLiteral("Mondó"));
    // Before the first window: the menu bars are built through it.
    ProgramStyle::install();
    Module1::installFontSubstitutions();
    // The learner's choices of the last run; written again only when the learner changes one.
    m_session.options.load(Drill::Options::settingsFile());
    m_record = std::make_unique<Record::Writer>();
    m_record->setKeeping(m_session.options.keepProgress());
}

Shell::~Shell() = default;

void Shell::setSpeaker(std::unique_ptr<Speech::Speaker> speaker) {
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

// Exercises 2 and 3 share one window: both codes name it by 2.
int windowKey(int exerciseNo) {
    return exerciseNo == 3 ? 2 : exerciseNo;
}

std::unique_ptr<ExerciseWindow> createExerciseWindow(int key, Drill::Session& session, Navigator& navigator) {
    switch (key) {
    case 1:
        return std::make_unique<M10d1>(session, navigator);
    case 2:
        return std::make_unique<M10d4>(session, navigator);
    case 5:
        return std::make_unique<D5>(session, navigator);
    default:
        return nullptr;
    }
}

} // namespace

FormWindow* Shell::exerciseWindow(int exerciseNo) {
    const int key = windowKey(exerciseNo);
    auto found = m_exercises.find(key);
    if (found == m_exercises.end()) {
        std::unique_ptr<ExerciseWindow> window = createExerciseWindow(key, m_session, *this);
        if (!window)
            return nullptr;
        window->setSpeaker(m_speaker.get());
        window->setRecord(m_record.get());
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
    applyAdjustments(target,
                     Openings::forMove(exerciseNo, source ? source->window()->objectName() : QString()));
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
        m_progress = std::make_unique<ProgressOpener>(*m_record);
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

void Shell::about() {
    sobre()->open();
    sobre()->forceAboutMode();
}

void Shell::end() {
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
