/*
 * Tells whether a display is named at all, and turns Qt's failure to start its platform into one
 * line on standard error. PlatformGuard installs a message handler that stores what Qt says. If
 * the platform fails, the handler prints the first stored reason and ends the process; otherwise
 * the destructor restores the old handler and replays the stored messages in their order.
 */
#include <shell/display.h>

#include <QList>
#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// What to try, the same in both lines.
constexpr const char* Hint =
    "start it in a desktop session, set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to a "
    "running display, or try: xvfb-run mondo";

// The category is copied as text because the context given to a message handler need not outlive
// the call; file, line and function are dropped.
struct Held {
    QtMsgType type;
    QString category;
    QString text;
};

// One variable serves one guard at a time: a nested guard would store holdOrFail here and make it
// call itself.
QtMessageHandler previousHandler = nullptr;
QList<Held>& held() {
    static QList<Held> messages;
    return messages;
}

// The first line of the first message Qt gave before it failed: its reason, where it gave one
// ("could not connect to display :9").
QString qtReason() {
    for (const Held& message : held()) {
        QString line = message.text.section(QLatin1Char('\n'), 0, 0).trimmed();
        if (!line.isEmpty())
            return line;
    }
    return QStringLiteral("no platform plugin could be started");
}

void holdOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const bool platformFailed = type == QtFatalMsg && text.contains(QLatin1String("platform plugin"));
    if (!platformFailed) {
        // Qt aborts after a fatal message, so the guard's destructor would not get to replay this
        // one.
        if (type == QtFatalMsg)
            previousHandler(type, context, text);
        held().append({type, QString::fromUtf8(context.category ? context.category : ""), text});
        return;
    }
    std::fprintf(stderr, "mondo: cannot open a window on the display: %s; %s\n", qUtf8Printable(qtReason()),
                 Hint);
    std::fflush(stderr);
    // Nothing else is to run: no window was made, and a thread may still read the fonts.
    std::_Exit(DisplayCheck::NoDisplayStatus);
}

} // namespace

namespace DisplayCheck {

bool named(const QStringList& arguments) {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    Q_UNUSED(arguments);
    return true;
#else
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
           qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || arguments.contains(QLatin1String("-platform"));
#endif
}

void reportNone() {
    std::fprintf(stderr,
                 "mondo: no display to open the windows on (DISPLAY and WAYLAND_DISPLAY are not set); %s\n",
                 Hint);
}

PlatformGuard::PlatformGuard() {
    held().clear();
    previousHandler = qInstallMessageHandler(holdOrFail);
}

PlatformGuard::~PlatformGuard() {
    // Restored first, so that anything logged during the replay goes straight out instead of being
    // held again.
    qInstallMessageHandler(previousHandler);
    const QList<Held> messages = std::exchange(held(), {});
    for (const Held& message : messages) {
        const QByteArray category = message.category.toUtf8();
        // The context keeps only the pointer, so category has to live until the handler returns.
        const QMessageLogContext context(nullptr, 0, nullptr,
                                         category.isEmpty() ? "default" : category.constData());
        previousHandler(message.type, context, message.text);
    }
}

} // namespace DisplayCheck
