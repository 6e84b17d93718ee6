#include <drill/options.h>

#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

#include <optional>

namespace Drill {

namespace {

const QString ExplainKey = QStringLiteral("Options/explainMistakes");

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
    if (file.isEmpty())
        return;
    const QSettings settings(file, QSettings::IniFormat);
    // A file that does not parse is not trusted, whatever it seems to hold.
    if (settings.status() != QSettings::NoError)
        return;
    if (const std::optional<bool> explain = readChoice(settings, ExplainKey))
        m_explainMistakes = *explain;
}

void Options::setExplainMistakes(bool on) {
    if (on == m_explainMistakes)
        return;
    m_explainMistakes = on;
    if (m_file.isEmpty())
        return;
    QSettings settings(m_file, QSettings::IniFormat);
    settings.setValue(ExplainKey, on);
    settings.sync();
}

QString Options::explanation(const Verdict& verdict) const {
    if (!m_explainMistakes || verdict.right)
        return {};
    return verdict.reason;
}

} // namespace Drill
