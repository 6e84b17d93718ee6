/*
 * Keeps four on/off choices in memory and passes their changes to a background writer. load names
 * the file, puts the defaults back and lets the file override them one by one. The setters go
 * through setChoice, which updates memory first and then hands the change to the writer, if there
 * is one. The file is read only in load, so an edit another program makes to it later is not seen.
 */
#include <drill/options.h>

#include <drill/settingswriter.h>

#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

#include <optional>

namespace Drill {

namespace {

const QString ExplainKey = QStringLiteral("Options/explainMistakes");
const QString SpeakKey = QStringLiteral("Options/speakAnswers");
const QString KeepProgressKey = QStringLiteral("Options/keepProgress");
const QString ShowPracticeKey = QStringLiteral("Options/showPractice");

// A choice as the file holds it: only a boolean, or the words QSettings writes for one,
// count; anything else is no choice at all.
std::optional<bool> readChoice(const QSettings& settings, const QString& key) {
    // An INI file yields text, so the usual path is the word comparison below: "TRUE" counts as
    // true, while "1" or "yes" is no choice, although QVariant::toBool would take both as true.
    const QVariant value = settings.value(key);
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString word = value.toString().trimmed();
    if (word.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (word.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

} // namespace

Options::Options() = default;

// Defined here, where SettingsWriter is a complete type, because unique_ptr needs that to delete
// it.
Options::~Options() = default;

Options::Options(Options&&) noexcept = default;

Options& Options::operator=(Options&&) noexcept = default;

QString Options::settingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/mondo.ini");
}

void Options::load(const QString& file) {
    m_file = file;
    m_explainMistakes = false;
    m_speakAnswers = false;
    m_keepProgress = true;
    m_showPractice = false;
    // Destroying an earlier writer waits, within its limit, for its pending write, so loading the
    // same file again reads the newest choices if that write got through.
    m_writer.reset();
    if (file.isEmpty())
        return;
    // The writer is made even if the reading below is refused, so later changes are still tried
    // and lastWriteFailed can report them.
    m_writer = std::make_unique<SettingsWriter>(file);
    // A FIFO or a device is never opened: its reading could wait for good, or never end.
    if (!SettingsWriter::usable(file))
        return;
    const QSettings settings(file, QSettings::IniFormat);
    // A file that does not parse is not trusted, whatever it seems to hold.
    if (settings.status() != QSettings::NoError)
        return;
    if (const std::optional<bool> explain = readChoice(settings, ExplainKey))
        m_explainMistakes = *explain;
    if (const std::optional<bool> speak = readChoice(settings, SpeakKey))
        m_speakAnswers = *speak;
    if (const std::optional<bool> keep = readChoice(settings, KeepProgressKey))
        m_keepProgress = *keep;
    if (const std::optional<bool> show = readChoice(settings, ShowPracticeKey))
        m_showPractice = *show;
}

void Options::setExplainMistakes(bool on) {
    setChoice(m_explainMistakes, ExplainKey, on);
}

void Options::setSpeakAnswers(bool on) {
    setChoice(m_speakAnswers, SpeakKey, on);
}

void Options::setKeepProgress(bool on) {
    setChoice(m_keepProgress, KeepProgressKey, on);
}

void Options::setShowPractice(bool on) {
    setChoice(m_showPractice, ShowPracticeKey, on);
}

bool Options::waitForWrites(std::chrono::milliseconds timeout) const {
    return !m_writer || m_writer->waitForWrites(timeout);
}

bool Options::lastWriteFailed() const {
    return m_writer && m_writer->lastWriteFailed();
}

void Options::setChoice(bool& choice, const QString& key, bool on) {
    // Choosing the value already held writes nothing: switching "Keep progress" on while it is on
    // by default adds no entry to the file.
    if (on == choice)
        return;
    choice = on;
    if (m_writer)
        m_writer->write(key, on);
}

QString Options::explanation(const Verdict& verdict) const {
    if (!m_explainMistakes || verdict.right)
        return {};
    return verdict.reason;
}

} // namespace Drill
