#include "tests/random_learner/learner.h"

#include "app/alap.h"
#include "app/hatter.h"
#include "app/shared/formwindow.h"
#include "app/shared/module1.h"
#include "app/shared/picture.h"
#include "app/shared/textbox.h"
#include "app/shell.h"
#include "app/sobre.h"
#include "tests/support/testsupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <cstdlib>

// ---- ActionLog ----------------------------------------------------------------

void ActionLog::add(const QString& action) {
    std::lock_guard lock(m_mutex);
    m_actions.push_back(action);
    while (m_actions.size() > m_keep)
        m_actions.pop_front();
}

QStringList ActionLog::last() const {
    std::lock_guard lock(m_mutex);
    return QStringList(m_actions.begin(), m_actions.end());
}

// ---- Watchdog -----------------------------------------------------------------

Watchdog::Watchdog(quint32 seed, const ActionLog& log, int limitSeconds) {
    m_thread = std::thread([this, seed, &log, limitSeconds] {
        quint64 seen = m_beats;
        auto lastBeat = std::chrono::steady_clock::now();
        while (!m_stop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (m_beats != seen) {
                seen = m_beats;
                lastBeat = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - lastBeat > std::chrono::seconds(limitSeconds)) {
                std::fprintf(stderr,
                             "HANG: the event loop has not come back for %d s. Seed %u. Last actions:\n",
                             limitSeconds, seed);
                for (const QString& action : log.last())
                    std::fprintf(stderr, "  %s\n", qPrintable(action));
                std::fflush(stderr);
                std::_Exit(3);
            }
        }
    });
}

Watchdog::~Watchdog() {
    m_stop = true;
    m_thread.join();
}

// ---- Learner ------------------------------------------------------------------

namespace {

// Text a learner may paste: very long, only blanks, line breaks and tabs, control
// characters, combining marks, right-to-left text, emoji.
QStringList hostileTexts() {
    QString longText;
    longText.reserve(100000);
    for (int i = 0; i < 100000; ++i)
        longText += i % 7 == 3 ? QChar(' ') : QChar(u'a' + i % 26);
    QString controls;
    for (char16_t c = 1; c < 32; ++c)
        controls += QChar(c);
    controls += QChar(0x7f);
    return {longText,
            QString(5000, ' '),
            QStringLiteral("a\r\nb\tc\r\n\r\n\t"),
            controls,
            QStringLiteral("e\u0301 o\u0308\u030b u\u0304\u0301\u0302"),
            QStringLiteral("שלום עולם مرحبا بالعالم"),
            QStringLiteral("😀👍🏽🇭🇺 ő😀ű"),
            QStringLiteral("Elmehetsz."),
            QStringLiteral("  a  feje  ")};
}

struct Key {
    int key;
    Qt::KeyboardModifiers modifiers;
    char text; // 0 for keys that insert nothing
};

QList<Key> keys() {
    QList<Key> result;
    for (char c = 'a'; c <= 'z'; ++c)
        result.append({Qt::Key_A + (c - 'a'), Qt::NoModifier, c});
    for (char c = 'A'; c <= 'Z'; ++c)
        result.append({Qt::Key_A + (c - 'A'), Qt::ShiftModifier, c});
    for (char c = '1'; c <= '9'; ++c)
        result.append({Qt::Key_1 + (c - '1'), Qt::NoModifier, c});
    // The eighteen keys of the keyboard map, unshifted and shifted.
    const QList<std::pair<int, char>> plain{
        {Qt::Key_Apostrophe, '\''}, {Qt::Key_Semicolon, ';'},    {Qt::Key_QuoteLeft, '`'},
        {Qt::Key_Backslash, '\\'},  {Qt::Key_BracketLeft, '['},  {Qt::Key_Minus, '-'},
        {Qt::Key_0, '0'},           {Qt::Key_BracketRight, ']'}, {Qt::Key_Equal, '='}};
    const QList<std::pair<int, char>> shifted{
        {Qt::Key_QuoteDbl, '"'},   {Qt::Key_Colon, ':'},      {Qt::Key_AsciiTilde, '~'},
        {Qt::Key_Bar, '|'},        {Qt::Key_BraceLeft, '{'},  {Qt::Key_Underscore, '_'},
        {Qt::Key_ParenRight, ')'}, {Qt::Key_BraceRight, '}'}, {Qt::Key_Plus, '+'}};
    for (const auto& [key, text] : plain)
        result.append({key, Qt::NoModifier, text});
    for (const auto& [key, text] : shifted)
        result.append({key, Qt::ShiftModifier, text});
    for (int i = 0; i < 6; ++i)
        result.append({Qt::Key_Space, Qt::NoModifier, ' '});
    for (int i = 0; i < 6; ++i)
        result.append({Qt::Key_Return, Qt::NoModifier, 0});
    for (int key : {Qt::Key_Tab, Qt::Key_Backspace, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
                    Qt::Key_Tab, Qt::Key_Backspace})
        result.append({key, Qt::NoModifier, 0});
    result.append({Qt::Key_Backtab, Qt::ShiftModifier, 0});
    return result;
}

QString describe(QWidget* widget) {
    if (!widget)
        return QStringLiteral("(none)");
    return widget->window()->objectName() + "/" + widget->objectName();
}

template <typename T> QList<T*> usable(QWidget* window) {
    QList<T*> result;
    for (T* widget : window->findChildren<T*>()) {
        if (widget->isVisible() && widget->isEnabled())
            result.append(widget);
    }
    return result;
}

} // namespace

Learner::Learner(quint32 seed) : m_seed(seed), m_random(seed) {
    m_boxes = std::make_unique<TestSupport::MessageBoxes>(0);
    freshStart(true);
}

Learner::~Learner() = default;

void Learner::addCheck(const QString& windowName, Check check) {
    m_checks.append({windowName, std::move(check)});
}

int Learner::pick(int size) {
    return std::uniform_int_distribution<int>(0, size - 1)(m_random);
}

void Learner::freshStart(bool throughSplash) {
    // A new start of the program: new window objects, shared state as at start-up.
    m_shell.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Module1::resetState();
    Module1::seedRandom(m_seed + quint32(m_freshStarts));
    m_shell = std::make_unique<Shell>();
    ++m_freshStarts;
    m_log.add(QStringLiteral("-- fresh start %1").arg(m_freshStarts));
    if (throughSplash) {
        m_shell->start();
        QTRY_VERIFY_WITH_TIMEOUT(m_shell->alap()->isVisible(), 5000);
    } else {
        // The splash has done its part once; a fresh start then shows the main menu.
        Module1::AboutSeen = 1;
        m_shell->alap()->open();
    }
}

QWidget* Learner::activeWindow() {
    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<FormWindow*>(widget) && widget->isVisible() && widget->objectName() != "hatter")
            windows.append(widget);
    }
    if (windows.isEmpty())
        return nullptr;
    // Mostly the window the learner is in; now and then another one on screen.
    QWidget* active = QApplication::activeWindow();
    if (active && windows.contains(active) && pick(10) != 0)
        return active;
    return windows.at(pick(int(windows.size())));
}

QString Learner::step() {
    QWidget* window = activeWindow();
    if (!window) {
        freshStart(false);
        window = activeWindow();
    }
    TestSupport::reactivate(window);
    QCoreApplication::processEvents();
    m_pending.clear();
    const QString action = act(window);
    m_log.add(action);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return invariants();
}

QString Learner::act(QWidget* window) {
    const int roll = pick(100);
    if (roll < 30)
        return clickButton(window);
    if (roll < 40)
        return clickTextBox(window);
    if (roll < 80)
        return pressKey(window);
    if (roll < 85)
        return paste(window);
    if (roll < 90)
        return chooseCombo(window);
    if (roll < 94)
        return triggerMenu(window);
    if (roll < 96)
        return clickPicture(window);
    if (roll < 97)
        return closeWindow(window);
    return pressKey(window);
}

QString Learner::clickButton(QWidget* window) {
    const QList<QAbstractButton*> buttons = usable<QAbstractButton>(window);
    if (buttons.isEmpty())
        return pressKey(window);
    QAbstractButton* button = buttons.at(pick(int(buttons.size())));
    const QString name = describe(button);
    TestSupport::click(button);
    return QStringLiteral("click %1").arg(name);
}

QString Learner::clickTextBox(QWidget* window) {
    const QList<TextBox*> boxes = usable<TextBox>(window);
    if (boxes.isEmpty())
        return pressKey(window);
    TextBox* box = boxes.at(pick(int(boxes.size())));
    QWidget* target = box->viewport();
    const QPoint at(pick(qMax(1, target->width())), pick(qMax(1, target->height())));
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
    return QStringLiteral("click into %1 at %2,%3").arg(describe(box)).arg(at.x()).arg(at.y());
}

QString Learner::clickPicture(QWidget* window) {
    const QList<Picture*> pictures = usable<Picture>(window);
    if (pictures.isEmpty())
        return pressKey(window);
    Picture* picture = pictures.at(pick(int(pictures.size())));
    TestSupport::click(picture);
    return QStringLiteral("click picture %1").arg(describe(picture));
}

QString Learner::triggerMenu(QWidget* window) {
    QList<QAction*> actions;
    for (QAction* action : window->findChildren<QAction*>()) {
        if (!action->objectName().isEmpty() && action->isEnabled() && action->isVisible() && !action->menu())
            actions.append(action);
    }
    if (actions.isEmpty())
        return pressKey(window);
    QAction* action = actions.at(pick(int(actions.size())));
    action->trigger();
    return QStringLiteral("menu %1/%2").arg(window->objectName(), action->objectName());
}

QString Learner::chooseCombo(QWidget* window) {
    const QList<QComboBox*> combos = usable<QComboBox>(window);
    if (combos.isEmpty())
        return pressKey(window);
    QComboBox* combo = combos.at(pick(int(combos.size())));
    if (combo->count() == 0)
        return pressKey(window);
    // What the drop-down list does when the learner picks an entry.
    const int index = pick(combo->count());
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    emit combo->textActivated(combo->itemText(index));
    return QStringLiteral("choose %1 in %2").arg(combo->itemText(index), describe(combo));
}

QString Learner::pressKey(QWidget* window) {
    static const QList<Key> all = keys();
    const Key key = all.at(pick(int(all.size())));
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != window)
        target = window;
    auto* box = qobject_cast<TextBox*>(target);
    QString before;
    int caret = 0;
    const bool inserts = box && key.text && !box->isReadOnly() && !box->textCursor().hasSelection();
    if (inserts) {
        before = box->text();
        caret = box->textCursor().position();
    }
    const QPointer<TextBox> guard(box);
    if (key.text)
        QTest::keyClick(target, key.text, key.modifiers);
    else
        QTest::keyClick(target, Qt::Key(key.key), key.modifiers);
    if (inserts && guard && key.key != Qt::Key_Return) {
        // A typed character lands at the caret, mapped where the box has the keyboard map.
        const QString typed(QChar(key.text));
        const QString expected =
            QString(before).insert(caret, guard->hunKeys() ? Module1::HunKey(typed) : typed);
        if (guard->text() != expected)
            m_pending = QStringLiteral("typing '%1' into %2 gave \"%3\", expected \"%4\"")
                            .arg(QChar(key.text))
                            .arg(describe(guard), guard->text().left(80), expected.left(80));
    }
    const QString text = key.text ? QString(QChar(key.text)) : QKeySequence(key.key).toString();
    return QStringLiteral("key %1%2 to %3")
        .arg(key.modifiers & Qt::ShiftModifier ? "Shift+" : "", text, describe(target));
}

QString Learner::paste(QWidget* window) {
    static const QStringList texts = hostileTexts();
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != window)
        return pressKey(window);
    const int which = pick(int(texts.size()));
    QApplication::clipboard()->setText(texts.at(which));
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    return QStringLiteral("paste text %1 (%2 characters) into %3")
        .arg(which)
        .arg(texts.at(which).size())
        .arg(describe(target));
}

QString Learner::closeWindow(QWidget* window) {
    // The close button of the title bar; the splash window has none.
    if (window->objectName() == "sobre" && TestSupport::control(window, "Command1") &&
        !TestSupport::control(window, "Command1")->isVisible())
        return pressKey(window);
    const QString name = window->objectName();
    window->close();
    return QStringLiteral("close %1 from its title bar").arg(name);
}

QString Learner::invariants() {
    if (!m_pending.isEmpty())
        return m_pending;

    // The lesson suffix is in the title exactly once from the first main menu on.
    const int suffixes = int(Module1::MsgTitle.count(QStringLiteral(" --- 10. lecke")));
    if (suffixes > 1 || (!Module1::MsgTitle.isEmpty() && Module1::MsgTitle != "  Mondó! --- 10. lecke"))
        return QStringLiteral("MsgTitle is \"%1\"").arg(Module1::MsgTitle);

    // The focus never rests in a disabled control.
    if (QWidget* focus = QApplication::focusWidget(); focus && !focus->isEnabled())
        return QStringLiteral("the focus rests in the disabled control %1").arg(describe(focus));

    for (const auto& [name, check] : m_checks) {
        QWidget* window = TestSupport::window(name);
        if (!window || !window->isVisible())
            continue;
        const QString broken = check(window);
        if (!broken.isEmpty())
            return QStringLiteral("%1: %2").arg(name, broken);
    }
    return {};
}
