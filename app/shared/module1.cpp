/*
 * Holds the values, texts and small services that the windows share. The message texts start empty
 * and get their wording from SetMessages. Both HunKey overloads use one key table, the string
 * version handing its single character to the other. drawOpenSlot takes its number from Rnd, which
 * asks a replacement source first and the built-in generator otherwise, so draws can be replayed
 * or scripted.
 */
#include "app/shared/module1.h"

#include <QFont>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QScreen>
#include <QWidget>

#include <array>
#include <utility>

namespace Module1 {

int ExerciseNo = 0;
int AboutSeen = 0;

const QString NewLine = QStringLiteral("\r\n");

QString MsgTitle;
QString MsgWrong;
QString MsgCapital;
QString MsgFullStop;

// Lists the nine unshifted pairs of keyMap, so a change to that table has to be made here too.
const QString KeyLegend = QStringLiteral(
    "á  ( ' );  é ( ; );  í ( ` );  ó ( = );  ö ( 0 );  ő ( [ );  ú ( ] );  ü ( - );  ű ( \\ )");

// The random source keeps its seed and any replacement.
void resetState() {
    ExerciseNo = 0;
    AboutSeen = 0;
    MsgTitle.clear();
    MsgWrong.clear();
    MsgCapital.clear();
    MsgFullStop.clear();
}

void SetMessages() {
    MsgWrong = QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");
    MsgTitle = QStringLiteral("  Mondó!");
    MsgCapital = QStringLiteral("Attention to capital letters!");
    MsgFullStop = QStringLiteral("Don't forget to use a full stop at the end of the sentence.");
}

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
        // Compares one UTF-16 unit and stops at the first match, so a letter just put in is not
        // looked up again.
        if (key.unicode() == typed) {
            key = QChar(letter);
            return;
        }
    }
}

QString HunKey(const QString& typed) {
    // Empty or longer text passes through: "[" becomes "ő", but "[[" stays as it is.
    if (typed.size() != 1)
        return typed;
    QChar key = typed.front();
    HunKey(key);
    return QString(key);
}

// Qt tries the substitutes in list order when the requested family is not installed.
void installFontSubstitutions() {
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    const QStringList serif{QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
    QFont::insertSubstitutions(QStringLiteral("MS Serif"), serif);
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), serif);
}

void CenterForm(QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize outer = window->frameGeometry().size();
    // The cast to int below drops the fraction: an outer width of 801 on a screen 1920 wide gives
    // 559.5, so 559. A window larger than the screen gets a negative offset.
    const float left = (float(area.width()) - float(outer.width())) / 2.0f;
    const float top = (float(area.height()) - float(outer.height())) / 2.0f;
    // The screen's own origin is added because a second screen need not start at 0, 0.
    window->move(area.x() + int(left), area.y() + int(top));
}

void setTopmost(QWidget* window, bool topmost) {
    // Leaving early spares a visible window the hiding and showing again when nothing changes.
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == topmost)
        return;
    // Changing a window flag hides a visible window and may forget its place:
    // keep the geometry and show it again where it was.
    const bool wasVisible = window->isVisible();
    const QRect geometry = window->geometry();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
    window->setGeometry(geometry);
    if (wasVisible)
        window->show();
}

void MsgBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) {
    // A caller may pass a control, such as an answer box; the message box then belongs to its
    // top-level window.
    QWidget* owner = parent ? parent->window() : nullptr;
    QMessageBox box(icon, title, text, QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("MsgBox"));
    box.exec();
    // Give the activation back to the window the box belongs to, as the system does
    // for an owned dialog, so that the keyboard goes on working in that window.
    if (owner && owner->isVisible())
        owner->activateWindow();
}

namespace {

QRandomGenerator& generator() {
    // Seeded once, from the system's entropy source.
    static QRandomGenerator instance(QRandomGenerator::system()->generate());
    return instance;
}

// Kept in a function so that it is constructed on first use; empty means that no replacement is
// set.
std::function<double()>& replacement() {
    static std::function<double()> source;
    return source;
}

} // namespace

double Rnd() {
    if (const auto& source = replacement())
        return source();
    return generator().generateDouble();
}

// Has no effect on the numbers while a replacement source is set.
void seedRandom(quint32 seed) {
    generator().seed(seed);
}

void setRandomSource(std::function<double()> source) {
    replacement() = std::move(source);
}

int drawOpenSlot(int lo, int hi, const std::function<bool(int)>& isOpen) {
    QList<int> open;
    for (int slot = lo; slot <= hi; ++slot) {
        if (isOpen(slot))
            open.append(slot);
    }
    // No random number is used up here. A range with lo above hi also ends this way.
    if (open.isEmpty())
        return -1;
    const double r = Rnd();
    // With slots 2, 4 and 5 open, r = 0.5 gives 1.5, cut to index 1, which is slot 4. The bound
    // keeps the index inside the list even if a replacement source returns 1 or more.
    const auto index = qBound(qsizetype(0), qsizetype(r * double(open.size())), open.size() - 1);
    return open.at(index);
}

} // namespace Module1
