#include <drill/options.h>

#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

#include <optional>

namespace Drill {

namespace {

const QString ExplainKey = QStringLiteral("Options/explainMistakes");
const QString SpeakKey = QStringLiteral("Options/speakAnswers");

// A choice as the file holds it: only a boolean, or the words QSettings writes for one,
// count; anything else is no choice at all.
std::optional<bool> readChoice(const QSettings& settings, const QString& key) {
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

QString Options::settingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/mondo.ini");
}

void Options::load(const QString& file) {
    m_file = file;
    m_explainMistakes = false;
    m_speakAnswers = false;
    if (file.isEmpty())
        return;
    const QSettings settings(file, QSettings::IniFormat);
    // A file that does not parse is not trusted, whatever it seems to hold.
    if (settings.status() != QSettings::NoError)
        return;
    if (const std::optional<bool> explain = readChoice(settings, ExplainKey))
        m_explainMistakes = *explain;
    if (const std::optional<bool> speak = readChoice(settings, SpeakKey))
        m_speakAnswers = *speak;
}

void Options::setExplainMistakes(bool on) {
    setChoice(m_explainMistakes, ExplainKey, on);
}

void Options::setSpeakAnswers(bool on) {
    setChoice(m_speakAnswers, SpeakKey, on);
}

void Options::setChoice(bool& choice, const QString& key, bool on) {
    if (on == choice)
        return;
    choice = on;
    if (m_file.isEmpty())
        return;
    QSettings settings(m_file, QSettings::IniFormat);
    settings.setValue(key, on);
    settings.sync();
}

QString Options::explanation(const Verdict& verdict) const {
    if (!m_explainMistakes || verdict.right)
        return {};
    return verdict.reason;
}

} // namespace Drill
