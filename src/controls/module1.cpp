#include <controls/module1.h>

#include <QApplication>
#include <QFont>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace Module1 {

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
    const float left = (float(area.width()) - float(outer.width())) / 2.0F;
    const float top = (float(area.height()) - float(outer.height())) / 2.0F;
    window->move(area.x() + int(left), area.y() + int(top));
}

void setTopmost(QWidget* window, bool topmost) {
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

void MsgBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
            const QString& informative) {
    QWidget* owner = parent ? parent->window() : nullptr;
    QMessageBox box(icon, title, text, QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("MsgBox"));
    if (!informative.isEmpty())
        box.setInformativeText(informative);
    box.exec();
    // Give the activation back to the window the box belongs to, as the system does
    // for an owned dialog, so that the keyboard goes on working in that window.
    if (owner && owner->isVisible())
        owner->activateWindow();
}

bool Ask(QWidget* parent, const QString& title, const QString& text) {
    QWidget* owner = parent ? parent->window() : nullptr;
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, owner);
    box.setObjectName(QStringLiteral("MsgBox"));
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    const bool yes = box.exec() == QMessageBox::Yes;
    if (owner && owner->isVisible())
        owner->activateWindow();
    return yes;
}

bool AskRetry(QWidget* parent, const QString& title, const QString& text, const QString& giveUp) {
    QWidget* owner = parent ? parent->window() : nullptr;
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Retry, owner);
    box.setObjectName(QStringLiteral("MsgBox"));
    QPushButton* end = box.addButton(giveUp, QMessageBox::DestructiveRole);
    end->setObjectName(QStringLiteral("giveUp"));
    box.setDefaultButton(QMessageBox::Retry);
    box.setEscapeButton(QMessageBox::Retry);
    box.exec();
    // A box closed without a choice (its event loop told to end) does not ask again.
    const bool retry = box.clickedButton() && box.clickedButton() != end;
    if (owner && owner->isVisible())
        owner->activateWindow();
    return retry;
}

QEvent::Type beepEventType() {
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

void Beep(QWidget* source) {
    QApplication::beep();
    QEvent beeped(beepEventType());
    QCoreApplication::sendEvent(source ? static_cast<QObject*>(source) : qApp, &beeped);
}

} // namespace Module1
