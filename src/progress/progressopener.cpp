#include <progress/progressopener.h>

#include <drill/itemname.h>
#include <drill/misskind.h>
#include <drill/registry.h>
#include <modules/modules.h>
#include <progress/source.h>
#include <record/writer.h>

#include <QMetaObject>
#include <QRect>
#include <QWidget>

// The record, as the window's module reads it.
struct ProgressOpener::Source : ProgressSource {
    Source(Record::Writer& record, const Lesson::Lesson& lesson) : record(record), lesson(lesson) {}
    QList<Tab> tabs() override {
        QList<Tab> tabs;
        for (const Lesson::Exercise& exercise : lesson.exercises)
            tabs.append({exercise.number, Drill::itemHeading(exercise)});
        return tabs;
    }
    Record::Progress progress(int exercise, int top) override {
        Record::Progress figures = record.progress(exercise, top, lesson.number);
        for (Record::MissCount& miss : figures.commonMisses)
            miss.kind = Drill::missLabel(miss.kind);
        return figures;
    }
    QList<Record::Answer> answers() override { return record.answers(); }
    std::optional<QString> takeSetAside() override { return record.takeSetAside(); }
    QString itemShown(const Record::ItemKey& item) override {
        return Drill::itemShown(Drill::engineExercise(lesson, item.exercise), item.slot, item.context);
    }
    Record::Writer& record;
    const Lesson::Lesson& lesson;
};

ProgressOpener::ProgressOpener(Record::Writer& record, const Lesson::Lesson& lesson)
    : ProgressOpener(record, Modules::folders(), lesson) {}

ProgressOpener::ProgressOpener(Record::Writer& record, QStringList moduleFolders,
                               const Lesson::Lesson& lesson)
    : m_source(std::make_unique<Source>(record, lesson)), m_moduleFolders(std::move(moduleFolders)) {}

// The window goes before the source it reads. The module stays loaded to the end of the
// process (QLibrary never unloads it), so its code outlives the window.
ProgressOpener::~ProgressOpener() {
    delete m_window.data();
}

void ProgressOpener::refresh() {
    if (m_window && m_window->isVisible())
        QMetaObject::invokeMethod(m_window, "refresh");
}

QWidget* ProgressOpener::open(int exercise, bool onTop, QWidget* from) {
    if (!m_window) {
        QString error;
        const auto make = reinterpret_cast<MakeProgressWindow>(Modules::resolve(
            QStringLiteral("mondo_progress_window"), MONDO_PROGRESS_ENTRY, m_moduleFolders, error));
        if (!make) {
            m_error = QStringLiteral("The progress window could not be loaded (%1).").arg(error);
            return nullptr;
        }
        m_window = make(m_source.get());
        m_error.clear();
    }
    // Above a window that stays on top of the others, it stays on top too: else it would
    // open under it, and a click would not bring it up. (Changing the flag hides a window
    // shown: opening shows it again, where it was.)
    if (m_window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != onTop) {
        const QRect geometry = m_window->geometry();
        const bool shown = m_window->isVisible();
        m_window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
        if (shown)
            m_window->setGeometry(geometry);
    }
    QMetaObject::invokeMethod(m_window, "open", Q_ARG(int, exercise), Q_ARG(QWidget*, from));
    return m_window;
}
