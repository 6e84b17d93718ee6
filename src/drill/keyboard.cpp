#include <drill/keyboard.h>

#include <array>
#include <utility>

namespace Drill {

const QString KeyLegend = QStringLiteral(
    "á  ( ' );  é ( ; );  í ( ` );  ó ( = );  ö ( 0 );  ő ( [ );  ú ( ] );  ü ( - );  ű ( \\ )");

namespace {

// Unshifted keys give the small letters, the same keys with Shift the capitals.
constexpr std::array<std::pair<char16_t, char16_t>, 18> keyMap{{
    // clang-format off
    {u'\'', u'á'}, {u';', u'é'}, {u'`', u'í'}, {u'\\', u'ű'}, {u'[', u'ő'},
    {u'-', u'ü'}, {u'0', u'ö'}, {u']', u'ú'}, {u'=', u'ó'},
    {u'"', u'Á'}, {u':', u'É'}, {u'~', u'Í'}, {u'|', u'Ű'}, {u'{', u'Ő'},
    {u'_', u'Ü'}, {u')', u'Ö'}, {u'}', u'Ú'}, {u'+', u'Ó'},
    // clang-format on
}};

} // namespace

void HunKey(QChar& key) {
    for (const auto& [typed, letter] : keyMap) {
        if (key.unicode() == typed) {
            key = QChar(letter);
            return;
        }
    }
}

QString HunKey(const QString& typed) {
    if (typed.size() != 1)
        return typed;
    QChar key = typed.front();
    HunKey(key);
    return QString(key);
}

} // namespace Drill
