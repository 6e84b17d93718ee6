#include <widgets/howtouse.h>

#include <controls/module1.h>

#include <QDialogButtonBox>
#include <QFile>
#include <QFontMetrics>
#include <QList>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <utility>

namespace {

// Sets the guide's code spans (the keys of the legend, `'` á, `0` ö, ...) in the text's own
// font, bold, in place of a fixed-pitch font: those Debian gives (DejaVu Sans Mono,
// Liberation Mono) draw the digit zero with a mark inside, which beside ö reads as Ø.
void keysInTheTextsFont(QTextDocument* document) {
    QList<std::pair<int, int>> spans;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().fontFixedPitch())
                spans.append({it.fragment().position(), it.fragment().length()});
    for (const auto& [position, length] : spans) {
        QTextCursor cursor(document);
        cursor.setPosition(position);
        cursor.setPosition(position + length, QTextCursor::KeepAnchor);
        QTextCharFormat format = cursor.charFormat();
        const QList<int> properties = format.properties().keys();
        for (const int property : properties)
            if (property >= QTextFormat::FirstFontProperty && property <= QTextFormat::LastFontProperty &&
                property != QTextFormat::FontItalic)
                format.clearProperty(property);
        format.setFontWeight(QFont::Bold);
        cursor.setCharFormat(format);
    }
}

} // namespace

QString HowToUse::guide() {
    QFile file(QStringLiteral(":/help/how-to-use.md"));
    // A resource that cannot be opened gives an empty string, so the window then opens without
    // text.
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
    keysInTheTextsFont(m_text->document());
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
    // The topmost flag is set before this, because changing it on a visible window hides that
    // window.
    window->open();
    window->m_text->setFocus();
    // The pointer dangles once the window is closed and deleted.
    return window;
}
