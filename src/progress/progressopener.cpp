#include <progress/progressopener.h>

#include <drill/misskind.h>
#include <progress/source.h>
#include <record/writer.h>

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QMetaObject>
#include <QWidget>

namespace {

QString& chosenFolder() {
    static QString folder;
    return folder;
}

} // namespace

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

ProgressOpener::ProgressOpener(Record::Writer& record) : m_source(std::make_unique<Source>(record)) {}

// The window goes before the source it reads. The module stays loaded to the end of the
// process (QLibrary never unloads it), so its code outlives the window.
ProgressOpener::~ProgressOpener() {
    delete m_window.data();
}

QStringList ProgressOpener::moduleFolders() {
    const QDir program(QCoreApplication::applicationDirPath());
    QStringList folders;
    if (!chosenFolder().isEmpty())
        folders << chosenFolder();
    folders << QDir::cleanPath(program.filePath(QStringLiteral("../lib/mondo/modules")))
            << program.filePath(QStringLiteral("modules"));
    return folders;
}

void ProgressOpener::setModuleFolder(const QString& folder) {
    chosenFolder() = folder;
}

QWidget* ProgressOpener::open() {
    if (!m_window) {
        MakeProgressWindow make = nullptr;
        QStringList tried;
        for (const QString& folder : moduleFolders()) {
            QLibrary module(QDir(folder).filePath(QStringLiteral("mondo_progress_window")));
            if (!module.load()) {
                tried << module.errorString();
                continue;
            }
            make = reinterpret_cast<MakeProgressWindow>(module.resolve(MONDO_PROGRESS_ENTRY));
            if (make)
                break;
            tried << module.errorString();
        }
        if (!make) {
            m_error = QStringLiteral("The progress window could not be loaded (%1).")
                          .arg(tried.join(QStringLiteral("; ")));
            return nullptr;
        }
        m_window = make(m_source.get());
        m_error.clear();
    }
    QMetaObject::invokeMethod(m_window, "open");
    return m_window;
}
