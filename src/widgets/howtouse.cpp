#include <widgets/howtouse.h>

#include <widgets/module1.h>

#include <QDialogButtonBox>
#include <QFile>
#include <QFontMetrics>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

QString HowToUse::guide() {
    QFile file(QStringLiteral(":/help/how-to-use.md"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

HowToUse::HowToUse(QWidget* parent) : QDialog(parent), m_text(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("howToUse"));
    setWindowTitle(QStringLiteral("How to use Mondó"));
    m_text->setObjectName(QStringLiteral("guide"));
    m_text->setAccessibleName(QStringLiteral("How to use"));
    m_text->setMarkdown(guide());
    m_text->setOpenLinks(false);
    // Read-only text with a caret the keyboard moves, so that a screen reader reads it line
    // by line and paragraph by paragraph, its headings among them, not as one label.
    m_text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse |
                                    Qt::LinksAccessibleByKeyboard | Qt::LinksAccessibleByMouse);
    m_text->moveCursor(QTextCursor::Start);
    // About 80 characters wide and 30 lines high, in whatever font the system gives.
    const QFontMetrics metrics(m_text->font());
    m_text->setMinimumSize(metrics.averageCharWidth() * 80, metrics.lineSpacing() * 30);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("close"));
    close->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(buttons);
}

HowToUse* HowToUse::openOver(QWidget* parent) {
    auto* window = new HowToUse(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Its owner may stay on top of every other window; the guide has to come above it.
    if (parent && parent->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        Module1::setTopmost(window, true);
    window->open();
    window->m_text->setFocus();
    return window;
}
