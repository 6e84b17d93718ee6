#include "hearing.h"

#include <controls/announcer.h>
#include <controls/controls.h>
#include <controls/textbox.h>
#include <drill/keyboard.h>
#include <drill/messages.h>
#include <exercises/cloze/d5.h>
#include <support/recordingspeaker.h>
#include <support/testsupport.h>
#include <widgets/formwindow.h>

#include <QAction>
#include <QApplication>
#include <QEvent>

namespace {

const QString NextPrefix = QStringLiteral(" Next: ");

TextBox* box(QWidget* window, const QString& name) {
    return TestSupport::control<TextBox>(window, name);
}

} // namespace

Hearing::Hearing() {
    qApp->installEventFilter(this);
}

Hearing::~Hearing() {
    if (qApp)
        qApp->removeEventFilter(this);
}

bool Hearing::eventFilter(QObject* watched, QEvent* event) {
    // An announcement is the announcer shown anew with its text.
    if (event->type() == QEvent::Show) {
        if (auto* announcer = qobject_cast<Announcer*>(watched))
            m_announced.append({announcer->window(), announcer->lastAnnouncement()});
    }
    // A gap of the cloze window locks as it is accepted, with the text it was accepted
    // with. Watched as it happens: the comparison that runs as the window opens (the gap
    // typed in when it was closed) locks a gap of an opening that was not on screen
    // before the step.
    if (event->type() == QEvent::EnabledChange && !m_startingPractice) {
        auto* gap = qobject_cast<TextBox*>(watched);
        if (!gap || gap->isEnabled() || !gap->objectName().startsWith(QStringLiteral("Text1(")))
            return false;
        if (const auto* d5 = qobject_cast<const D5*>(gap->window())) {
            m_gapsLocked << gap->text().trimmed();
            if (whenGapLocked)
                whenGapLocked(*d5, gap->objectName().mid(6).chopped(1).toInt());
        }
    }
    return false;
}

Hearing::Seen Hearing::seen(const char* name) const {
    Seen seen;
    auto* window = qobject_cast<FormWindow*>(TestSupport::window(QLatin1String(name)));
    if (!window || !window->isOpen() || !window->isVisible())
        return seen;
    seen.client = window->client();
    if (TextBox* transcript = box(window, QLatin1String(qstrcmp(name, "m10d1") == 0 ? "Text3" : "Text4")))
        seen.transcript = transcript->text();
    return seen;
}

void Hearing::before(TestSupport::RecordingSpeaker* speaker, bool speaking) {
    m_speaker = speaker;
    m_said = speaker ? speaker->said.size() : 0;
    m_speaking = speaking;
    m_exercise1 = seen("m10d1");
    m_signs = seen("m10d4");
    m_gapsLocked.clear();
    m_announced.clear();
    // "Say it again" (F5 or the menu) says the item, whatever the option.
    m_sayAgain = 0;
    for (const QMetaObject::Connection& watch : std::as_const(m_sayAgainWatch))
        disconnect(watch);
    m_sayAgainWatch.clear();
    for (QWidget* top : QApplication::topLevelWidgets()) {
        for (QAction* again : top->findChildren<QAction*>(QStringLiteral("mnuSayAgain")))
            m_sayAgainWatch << connect(again, &QAction::triggered, this, [this] { ++m_sayAgain; });
    }
}

QStringList Hearing::acceptedSince() const {
    QStringList accepted;
    // The lines a transcript gained, in the same opening of its window: exercise 1 writes
    // "answer; " ("answer*; " after a miss), exercises 2 and 3 a line each.
    const auto gained = [](const Seen& was, const Seen& now) {
        if (!was.client || was.client != now.client)
            return QString();
        return now.transcript.startsWith(was.transcript) ? now.transcript.mid(was.transcript.size())
                                                         : now.transcript;
    };
    const Seen exercise1 = seen("m10d1");
    for (QString entry : gained(m_exercise1, exercise1).split(QStringLiteral("; "), Qt::SkipEmptyParts)) {
        if (entry.endsWith(u'*'))
            entry.chop(1);
        accepted << entry;
    }
    const Seen signs = seen("m10d4");
    for (const QString& line : gained(m_signs, signs).split(u'\n', Qt::SkipEmptyParts)) {
        if (!line.trimmed().isEmpty())
            accepted << line.trimmed();
    }
    accepted << m_gapsLocked;
    // An empty answer (before the first Start of exercise 5) has nothing to be said.
    accepted.removeAll(QString());
    return accepted;
}

QString Hearing::checkAnnouncement(QWidget* window, const QString& text) const {
    auto* form = qobject_cast<FormWindow*>(window);
    if (!form || !form->isOpen())
        return {};
    const QString name = window->objectName();
    if (name == QLatin1String("m10d1") || name == QLatin1String("m10d4")) {
        const QString item = box(window, QStringLiteral("Text1"))->accessibleDescription();
        // The next item named after an accepted answer, or the first one after Start
        // pressed from the answer box: the item the answer box now carries.
        if (const qsizetype next = text.lastIndexOf(NextPrefix); next >= 0) {
            if (text.mid(next + NextPrefix.size()) != item)
                return QStringLiteral("the announcement \"%1\" names an item while \"%2\" is on screen")
                    .arg(text, item);
            return {};
        }
        const bool aboutNoItem = text.startsWith(QStringLiteral("Accepted: ")) ||
                                 text.startsWith(QStringLiteral("The extended exercise")) ||
                                 text.startsWith(QStringLiteral("Exercise ")) || text == Drill::KeyLegend ||
                                 text.endsWith(QStringLiteral(": on.")) ||
                                 text.endsWith(QStringLiteral(": off."));
        if (!aboutNoItem && text != item)
            return QStringLiteral("the announcement \"%1\" is no item on screen (\"%2\")").arg(text, item);
        return {};
    }
    if (name == QLatin1String("d5") && text.contains(QStringLiteral("Gap "))) {
        // The gap it names is the gap the learner is in.
        const auto* d5 = qobject_cast<const D5*>(window);
        const int gap = d5->engine().gap();
        const QString current =
            box(window, Controls::arrayName(QStringLiteral("Text1"), gap))->accessibleName();
        if (!text.contains(current + u'.'))
            return QStringLiteral("the announcement \"%1\" does not name the current gap \"%2\"")
                .arg(text, current);
    }
    return {};
}

void Hearing::startingPractice(const std::function<void()>& start) {
    m_startingPractice = true;
    start();
    m_startingPractice = false;
}

QString Hearing::after(bool speaking) {
    for (const auto& [window, text] : std::as_const(m_announced)) {
        ++m_announcementsHeard;
        if (const QString broken = checkAnnouncement(window, text); !broken.isEmpty())
            return broken;
    }
    m_announced.clear();
    if (!m_speaker)
        return {};
    const QStringList said = m_speaker->said.mid(m_said);
    const QStringList accepted = acceptedSince();
    // The option changed during the step: what is said follows the moment of each answer.
    if (speaking != m_speaking)
        return {};
    if (m_sayAgain > 0) {
        // The item said again comes besides the answers; each answer is still said.
        for (const QString& answer : accepted) {
            if (!said.contains(answer))
                return QStringLiteral("the accepted answer \"%1\" was not said (said: %2)")
                    .arg(answer, said.join(QStringLiteral(" | ")));
        }
        return {};
    }
    if (!speaking && !said.isEmpty())
        return QStringLiteral("with \"Speak answers\" off the program said: %1")
            .arg(said.join(QStringLiteral(" | ")));
    if (speaking && said != accepted)
        return QStringLiteral("the answers accepted (%1) were said as: %2")
            .arg(accepted.join(QStringLiteral(" | ")), said.join(QStringLiteral(" | ")));
    if (speaking)
        m_answersHeard += int(accepted.size());
    return {};
}
