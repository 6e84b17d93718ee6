#include <progress/progressopener.h>

#include <drill/misskind.h>
#include <modules/modules.h>
#include <progress/source.h>
#include <record/writer.h>

#include <QMetaObject>
#include <QWidget>

// The record, as the window's module reads it.
struct ProgressOpener::Source : ProgressSource {
    explicit Source(Record::Writer& record) : record(record) {}
    Record::Progress progress(int exercise, int top) override {
        Record::Progress figures = record.progress(exercise, top);
        for (Record::MissCount& miss : figures.commonMisses)
            miss.kind = Drill::missLabel(miss.kind);
        return figures;
    }
    QList<Record::Answer> answers() override { return record.answers(); }
    std::optional<QString> takeSetAside() override { return record.takeSetAside(); }
    Record::Writer& record;
};

ProgressOpener::ProgressOpener(Record::Writer& record) : ProgressOpener(record, Modules::folders()) {}

ProgressOpener::ProgressOpener(Record::Writer& record, QStringList moduleFolders)
    : m_source(std::make_unique<Source>(record)), m_moduleFolders(std::move(moduleFolders)) {}

// The window goes before the source it reads. The module stays loaded to the end of the
// process (QLibrary never unloads it), so its code outlives the window.
ProgressOpener::~ProgressOpener() {
    delete m_window.data();
}

void ProgressOpener::refresh() {
    if (m_window && m_window->isVisible())
        QMetaObject::invokeMethod(m_window, "refresh");
}

QWidget* ProgressOpener::open() {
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
    QMetaObject::invokeMethod(m_window, "open");
    return m_window;
}
