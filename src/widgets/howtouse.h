#pragma once

#include <QDialog>
#include <QString>

class QTextBrowser;

// "How to use": a short guide to the program for a new learner, in a window of its own
// above the window it is opened from, which waits until the learner closes it (Close,
// Enter or Escape). The text is the program's own guide (resources/how-to-use.md), the
// same text as the README's section "How to use"; a screen reader reads it as the text
// "How to use".
class HowToUse : public QDialog {
    Q_OBJECT

public:
    explicit HowToUse(QWidget* parent = nullptr);

    // The guide, as Markdown.
    static QString guide();

    // Opens the guide above `parent`, modal to it, and returns at once; the window goes
    // when it is closed.
    static HowToUse* openOver(QWidget* parent);

    QTextBrowser* text() const { return m_text; }

private:
    QTextBrowser* m_text;
};
