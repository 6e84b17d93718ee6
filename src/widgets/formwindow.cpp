#include <widgets/formwindow.h>

#include <controls/announcer.h>
#include <controls/checkentry.h>
#include <controls/controls.h>
#include <controls/menukey.h>
#include <controls/module1.h>
#include <controls/picture.h>
#include <drill/messages.h>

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

QMenu* FormWindow::addOnTopMenu() {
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

    // A screen reader hears an entry ticked or cleared by the learner: the menu closes
    // on the choice, and its check mark is not read again. Every checkable entry of the
    // menu is heard so, whoever adds it; the load step's On Top, which the learner did not
    // choose, is not.
    connect(menu, &QMenu::triggered, this, [this](const QAction* entry) {
        if (entry->isCheckable() && !m_toggleOfLoad)
            announce(Drill::Messages::optionAnnouncement(entryName(*entry), entry->isChecked()));
    });
    return menu;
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
