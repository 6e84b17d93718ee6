#include <widgets/formwindow.h>

#include <drill/explain.h>
#include <drill/messages.h>
#include <drill/options.h>
#include <morphology/analyser.h>
#include <speech/speaker.h>
#include <widgets/announcer.h>
#include <widgets/checkentry.h>
#include <widgets/controls.h>
#include <widgets/menukey.h>
#include <widgets/module1.h>
#include <widgets/picture.h>

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVariant>

namespace {

// The telephone that every window shows as its icon, drawn once at the two sizes a
// window icon is made for (16 and 32 pixels square). The application object keeps it
// and it goes with the application.
QIcon telephoneIcon() {
    QCoreApplication* application = QCoreApplication::instance();
    const char* const kept = "telephoneIcon";
    if (const QVariant icon = application->property(kept); icon.isValid())
        return icon.value<QIcon>();
    QIcon sizes;
    const Picture::Handle telephone = Picture::load(QStringLiteral(":/pictures/telephone.svg"));
    for (int side : {16, 32})
        sizes.addPixmap(QPixmap::fromImage(Picture::squareImage(*telephone, side)));
    application->setProperty(kept, sizes);
    return sizes;
}

// The window's client area. A window may park the focus on it (the cloze window does
// while it locks the gap that held the focus); it shows no sign of holding the focus,
// so taking or losing it repaints nothing, where a plain widget would repaint the
// whole window.
class ClientArea : public QWidget {
protected:
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}
};

} // namespace

FormWindow::FormWindow(const QString& name, QSize clientTwips, QWidget* parent)
    : QMainWindow(parent),
      m_clientSize(Controls::px(clientTwips.width()), Controls::px(clientTwips.height())) {
    setObjectName(name);
    setWindowIcon(telephoneIcon());
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    MenuKey::install(this);
}

void FormWindow::open() {
    if (isOpen()) {
        show();
        raise();
        activateWindow();
        return;
    }
    // The last notification of an earlier opening goes with it: shown again with the
    // window, a screen reader would speak it once more.
    delete m_announcer;
    m_client = new ClientArea;
    m_client->setObjectName(QStringLiteral("client"));
    m_client->setFixedSize(m_clientSize);
    m_client->setAutoFillBackground(true);
    setCentralWidget(m_client);
    createControls(m_client);
    adjustSize();
    formLoad();
    show();
    activateWindow();
    emit opened();
}

void FormWindow::announce(const QString& text) {
    if (!m_announcer)
        m_announcer = new Announcer(this);
    m_announcer->announce(text);
}

QString FormWindow::lastAnnouncement() const {
    return m_announcer ? m_announcer->lastAnnouncement() : QString();
}

void FormWindow::setDefaultButton(QPushButton* button) {
    if (m_default)
        m_default->setDefault(false);
    m_default = button;
    if (button)
        button->setDefault(true);
}

// A checkable entry of `menu` for one of the learner's choices. The choice belongs to the
// options, not to the window: the check mark is read from them when the menu is built and
// again whenever it drops down, so that every window shows the same; choosing the entry
// sets the choice.
QAction* FormWindow::addChoiceEntry(QMenu* menu, const QString& caption, const QString& name,
                                    Drill::Options& options, bool (Drill::Options::*get)() const,
                                    void (Drill::Options::*set)(bool)) {
    QAction* entry = menu->addAction(caption);
    entry->setObjectName(name);
    entry->setCheckable(true);
    entry->setChecked((options.*get)());
    QObject::connect(menu, &QMenu::aboutToShow, entry,
                     [entry, &options, get] { entry->setChecked((options.*get)()); });
    QObject::connect(entry, &QAction::triggered, entry,
                     [&options, set](bool checked) { (options.*set)(checked); });
    return entry;
}

namespace {

// The name of a menu entry as a screen reader hears it said back ("Explain mistakes"):
// its text without the access key, and without what it adds on a missing part (" — without
// the word analysis (...)").
QString entryName(const QAction& entry) {
    QString name = entry.text().remove(u'&');
    const qsizetype note = name.indexOf(QStringLiteral(" \u2014 "));
    return note < 0 ? name : name.left(note);
}

} // namespace

QAction* FormWindow::addOnTopMenu(Drill::Options& options) {
    CheckEntry::install();
    QMenu* menu = menuBar()->addMenu(QStringLiteral("&Options"));
    menu->setObjectName(QStringLiteral("mnuOptions"));
    QAction* onTop = menu->addAction(QStringLiteral("On&Top"));
    onTop->setObjectName(QStringLiteral("mnuOntop"));
    onTop->setCheckable(true);
    onTop->setChecked(false);
    // Qt flips the check mark before `triggered` arrives, so the new check mark says
    // what to do: ticked means stay on top.
    connect(onTop, &QAction::triggered, this, [this](bool checked) { Module1::setTopmost(this, checked); });
    m_onTop = onTop;

    QAction* explain =
        addChoiceEntry(menu, QStringLiteral("&Explain mistakes"), QStringLiteral("mnuExplain"), options,
                       &Drill::Options::explainMistakes, &Drill::Options::setExplainMistakes);
    // The word analysis behind the explanations loads on its own thread once it is needed:
    // a window opening with the option on, or the option ticked. Where it cannot be loaded
    // the entry stays usable, the rules explaining without it, and says in its own text
    // that the analysis is missing, where the mouse, the keyboard and a screen reader all
    // meet it. Whether the dictionary is installed at all is looked at when the menu drops
    // down, so that this shows before the entry is ticked.
    const QString caption = explain->text();
    const auto showAnalysis = [explain, caption] {
        const QString reason = Morphology::Analyser::missingReason();
        explain->setText(reason.isEmpty() ? caption
                                          : caption + QStringLiteral(" \u2014 without the word analysis (") +
                                                reason + u')');
        explain->setStatusTip(reason);
    };
    const auto requestAnalysis = [explain, showAnalysis] {
        Drill::Explain::requestAnalysis();
        Morphology::Analyser::whenLoadEnds(explain, showAnalysis);
    };
    if (options.explainMistakes())
        requestAnalysis();
    else
        showAnalysis();
    connect(explain, &QAction::triggered, this, [requestAnalysis](bool checked) {
        if (checked)
            requestAnalysis();
    });
    connect(menu, &QMenu::aboutToShow, explain, [showAnalysis] {
        Morphology::Analyser::checkInstalled();
        showAnalysis();
    });
    addSpeechEntries(menu, options);
    // A screen reader hears an entry ticked or cleared by the learner: the menu closes
    // on the choice, and its check mark is not read again. Every checkable entry of the
    // menu is heard so, whoever adds it; the load step's On Top, which the learner did not
    // choose, is not.
    connect(menu, &QMenu::triggered, this, [this](const QAction* entry) {
        if (entry->isCheckable() && !m_toggleOfLoad)
            announce(Drill::Messages::optionAnnouncement(entryName(*entry), entry->isChecked()));
    });
    return onTop;
}

void FormWindow::setSpeaker(Speech::Speaker* speaker) {
    m_speaker = speaker;
    followSpeaker();
}

void FormWindow::addSpeechEntries(QMenu* menu, Drill::Options& options) {
    if (!m_speaker)
        return;
    QAction* speak = addChoiceEntry(menu, QStringLiteral("&Speak answers"), QStringLiteral("mnuSpeak"),
                                    options, &Drill::Options::speakAnswers, &Drill::Options::setSpeakAnswers);
    // Speech is loaded when the learner asks for it, so that a failure shows at once.
    connect(speak, &QAction::triggered, this, [this](bool checked) {
        if (checked && m_speaker)
            m_speaker->prepare();
    });
    QAction* again = menu->addAction(QStringLiteral("Say it &again"));
    again->setObjectName(QStringLiteral("mnuSayAgain"));
    again->setShortcut(Qt::Key_F5);
    connect(again, &QAction::triggered, this, &FormWindow::sayItAgain);
    m_speak = speak;
    m_sayAgain = again;
    m_speakCaption = speak->text();
    followSpeaker();
    // Whether speech can work is found out when the menu first drops down, so that the
    // entries are not offered as working when they cannot work.
    connect(menu, &QMenu::aboutToShow, speak, [this] {
        if (m_speaker && m_speaker->state() == Speech::Speaker::State::Unknown)
            m_speaker->prepare();
    });
    // With the choice remembered on, speech is in use from this window on: loading it now
    // shows a failure before the first answer.
    if (options.speakAnswers())
        m_speaker->prepare();
}

void FormWindow::followSpeaker() {
    disconnect(m_availability);
    // A speaker that cannot speak leaves both entries disabled, the first one saying why in
    // its text, where the mouse, the keyboard and a screen reader all meet it.
    const auto showAvailability = [this] {
        const bool available = !m_speaker || m_speaker->isAvailable();
        const QString reason = available ? QString() : m_speaker->unavailableReason();
        if (m_speak)
            m_speak->setText(available ? m_speakCaption
                                       : m_speakCaption + QStringLiteral(" \u2014 ") + reason);
        for (QAction* entry : {m_speak.data(), m_sayAgain.data()}) {
            if (!entry)
                continue;
            entry->setEnabled(available);
            entry->setStatusTip(reason);
        }
    };
    showAvailability();
    if (m_speaker)
        m_availability = connect(m_speaker, &Speech::Speaker::availabilityKnown, this, showAvailability);
}

void FormWindow::sayItAgain() {
    const QString item = spokenItem();
    if (m_speaker && m_speaker->isAvailable() && !item.isEmpty())
        m_speaker->say(item);
}

void FormWindow::say(const QString& text) {
    if (m_speaker && !text.isEmpty())
        m_speaker->say(text);
}

void FormWindow::mnuOntop_Click() {
    const QScopedValueRollback<bool> quiet(m_toggleOfLoad, true);
    if (m_onTop)
        m_onTop->trigger();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (!isOpen())
        return;
    formUnload();
    destroyControls();
    emit closed();
}

void FormWindow::destroyControls() {
    // The controls may be in the middle of their own event handler (an Exit button
    // closing its window): detach them now so that nothing finds them any more, and
    // delete them once control is back in the event loop.
    if (QWidget* client = takeCentralWidget())
        client->deleteLater();
    m_client = nullptr;
    if (QWidget* menu = menuWidget()) {
        menu->hide();
        menu->setParent(nullptr);
        menu->deleteLater();
    }
    m_default = nullptr;
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || !isOpen()) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // Enter presses the focused button; from any other control it presses the
    // default button while that is enabled.
    if (auto* button = qobject_cast<QAbstractButton*>(focusWidget())) {
        if (button->isEnabled() && button->isVisible())
            button->click();
    } else if (m_default && m_default->isEnabled() && m_default->isVisible()) {
        m_default->click();
    }
    event->accept();
}
