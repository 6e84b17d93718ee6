#include <controls/fontpreload.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <QThread>

#ifdef MONDO_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <future>
#include <system_error>

namespace {

// The reading of the font configuration while it runs. Joined, and emptied, by the first
// FontPreload or by waitForConfiguration before the application object goes: it holds
// nothing after that.
std::future<void>& configurationRead() {
    static std::future<void> read;
    return read;
}

} // namespace

void FontPreload::readConfiguration() {
#ifdef MONDO_FONTCONFIG
    std::future<void>& read = configurationRead();
    if (read.valid())
        return;
    try {
        read = std::async(std::launch::async, [] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to be had: Qt reads the configuration itself when it needs it.
    }
#endif
    // Without fontconfig (a build with MONDO_FONTCONFIG off, as on Windows and macOS) there
    // is nothing to read ahead: Qt asks the platform for its fonts when it first needs them.
}

void FontPreload::waitForConfiguration() {
    if (configurationRead().valid())
        configurationRead().get();
}

FontPreload::FontPreload(const QList<QFont>& fonts) {
    // Qt reads the configuration itself when it first needs fonts; reading it twice at
    // the same time would do the whole work twice.
    waitForConfiguration();
    // Plain strings cross the thread boundary, not the fonts themselves.
    QStringList descriptions;
    for (const QFont& font : fonts)
        descriptions << font.toString();
    m_worker.reset(QThread::create([descriptions] {
        QFontDatabase::families(); // lists the fonts once for the process
        for (const QString& description : descriptions) {
            QFont font;
            font.fromString(description);
            QFontInfo(font).family(); // matches the family, as drawing text would
        }
    }));
    m_worker->setObjectName(QStringLiteral("font preload"));
    m_worker->start();
}

FontPreload::~FontPreload() {
    wait();
}

void FontPreload::wait() {
    m_worker->wait();
}
