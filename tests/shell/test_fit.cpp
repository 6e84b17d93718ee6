// Every caption, label text and fixed piece fits its control at 100% scale, measured
// with the metrics of the font the control really draws with. The windows are opened
// and driven through the shell as a learner drives them, so that every text the
// windows put on screen (the prompts, questions and sentences of a run, the person
// pieces, the legends) is measured where it appears; the content tables are measured
// against the controls that show them. The measurements hold only for the fonts they
// are taken with, so every control of the layout also has to draw in the Liberation
// family its font is mapped to (everyControlDrawsWithTheMeasuredFonts).

#include <controls/anibutton.h>
#include <controls/announcer.h>
#include <controls/controls.h>
#include <controls/module1.h>
#include <controls/panel3d.h>
#include <controls/textbox.h>
#include <drill/clozetext.h>
#include <drill/signtables.h>
#include <drill/verbtables.h>
#include <shell/shell.h>
#include <support/shelldriver.h>
#include <support/testsupport.h>
#include <widgets/formwindow.h>
#include <windows/alap.h>
#include <windows/sobre.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

using TestSupport::click;
using TestSupport::control;
using TestSupport::Scene;
using TestSupport::settle;

namespace {

QString where(const QWidget* control) {
    return control->window()->objectName() + QLatin1Char('/') + control->objectName();
}

// A caption as drawn: the access-key markers gone, "&&" shown as "&".
QString withoutAccessKeys(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&') {
            if (i + 1 < caption.size() && caption.at(i + 1) == u'&')
                shown += u'&', ++i;
            continue;
        }
        shown += caption.at(i);
    }
    return shown;
}

// The room a label draws its text in: inside its frame and margin, less the indent
// that a framed label adds on the sides its alignment names.
QRect labelRoom(const QLabel* label) {
    QRect room = label->contentsRect();
    const int margin = label->margin();
    room.adjust(margin, margin, -margin, -margin);
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = QFontMetrics(label->font()).horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    if (indent > 0) {
        const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        if (align & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        if (align & Qt::AlignRight)
            room.setRight(room.right() - indent);
        if (align & Qt::AlignTop)
            room.setTop(room.top() + indent);
        if (align & Qt::AlignBottom)
            room.setBottom(room.bottom() - indent);
    }
    return room;
}

// A word-wrapped text in `room`: all its lines fit the height, and no word is wider
// than the room (a wider word would be cut in the middle).
void checkWrapped(const QString& what, const QFont& font, const QRect& room, Qt::Alignment align,
                  const QString& text, QStringList& misfits) {
    const QFontMetrics metrics(font);
    const QRect needed = metrics.boundingRect(room, int(align) | Qt::TextWordWrap, text);
    if (needed.height() > room.height())
        misfits << QStringLiteral("%1: \"%2\" needs %3 px of height, has %4 (%5, %6 px wide)")
                       .arg(what, text)
                       .arg(needed.height())
                       .arg(room.height())
                       .arg(font.family())
                       .arg(room.width());
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (metrics.horizontalAdvance(word) > room.width())
            misfits << QStringLiteral("%1: the word \"%2\" is %3 px wide, the room %4")
                           .arg(what, word)
                           .arg(metrics.horizontalAdvance(word))
                           .arg(room.width());
    }
}

void checkLabel(const QLabel* label, const QString& text, QStringList& misfits) {
    if (text.isEmpty())
        return;
    const QRect room = labelRoom(label);
    if (label->wordWrap()) {
        checkWrapped(where(label), label->font(), room, label->alignment(), text, misfits);
        return;
    }
    const QFontMetrics metrics(label->font());
    if (metrics.horizontalAdvance(text) > room.width() || metrics.height() > room.height())
        misfits << QStringLiteral("%1: \"%2\" is %3 x %4 px, the room %5 x %6")
                       .arg(where(label), text)
                       .arg(metrics.horizontalAdvance(text))
                       .arg(metrics.height())
                       .arg(room.width())
                       .arg(room.height());
}

// A push button's caption fits its contents rectangle together with the margins the
// style keeps around a caption.
void checkButton(const QPushButton* button, QStringList& misfits) {
    const QString caption = withoutAccessKeys(button->text());
    if (caption.isEmpty())
        return;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (button->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    if (button->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    QStyle* style = button->style();
    const QRect contents = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
    const QFontMetrics metrics(button->font());
    const int width = metrics.horizontalAdvance(caption) + margin;
    const int height = metrics.height();
    if (width > contents.width() || height > contents.height())
        misfits << QStringLiteral("%1: \"%2\" needs %3 x %4 px with the margins, the contents are %5 x %6")
                       .arg(where(button), caption)
                       .arg(width)
                       .arg(height)
                       .arg(contents.width())
                       .arg(contents.height());
}

void checkAniButton(const AniButton* button, QStringList& misfits) {
    const QString caption = withoutAccessKeys(button->text());
    const QRect room = button->captionRect();
    const QFontMetrics metrics(button->font());
    if (metrics.horizontalAdvance(caption) > room.width() || metrics.height() > room.height())
        misfits << QStringLiteral("%1: \"%2\" is %3 x %4 px, the room beside the picture %5 x %6")
                       .arg(where(button), caption)
                       .arg(metrics.horizontalAdvance(caption))
                       .arg(metrics.height())
                       .arg(room.width())
                       .arg(room.height());
}

// A text box that shows one line: every line of `text` (a piece may end in a line
// break, which leaves an empty second line out of view) fits the viewport, less the
// document margin on each side.
void checkOneLine(const TextBox* box, const QString& text, QStringList& misfits) {
    const int margin = int(box->document()->documentMargin());
    const QRect room = box->viewport()->rect().adjusted(margin, margin, -margin, -margin);
    const QFontMetrics metrics(box->font());
    for (const QString& line : text.split(u'\n')) {
        const QString shown = QString(line).remove(u'\r');
        if (shown.isEmpty())
            continue;
        if (metrics.horizontalAdvance(shown) > room.width() || metrics.height() > room.height())
            misfits << QStringLiteral("%1: \"%2\" is %3 x %4 px, the viewport %5 x %6")
                           .arg(where(box), shown)
                           .arg(metrics.horizontalAdvance(shown))
                           .arg(metrics.height())
                           .arg(room.width())
                           .arg(room.height());
    }
}

// What the box holds now, as it has laid it out: one line for each paragraph.
void checkLaidOutInOneLine(const TextBox* box, QStringList& misfits) {
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        if (block.text().isEmpty() || !block.layout())
            continue;
        if (block.layout()->lineCount() > 1)
            misfits << QStringLiteral("%1: \"%2\" is laid out in %3 lines")
                           .arg(where(box), block.text())
                           .arg(block.layout()->lineCount());
    }
}

// Every caption and label of a window, and the text boxes that show one line.
QStringList misfitsOf(const QWidget* window, const QStringList& oneLineBoxes = {}) {
    QStringList misfits;
    for (const QLabel* label : window->findChildren<QLabel*>())
        checkLabel(label, label->text(), misfits);
    for (const QPushButton* button : window->findChildren<QPushButton*>())
        checkButton(button, misfits);
    for (const AniButton* button : window->findChildren<AniButton*>())
        checkAniButton(button, misfits);
    for (const Panel3D* panel : window->findChildren<Panel3D*>()) {
        if (!panel->caption().isEmpty())
            checkWrapped(where(panel), panel->font(), panel->captionRect(), Qt::AlignCenter, panel->caption(),
                         misfits);
    }
    for (const QString& name : oneLineBoxes) {
        const auto* box = window->findChild<TextBox*>(name);
        if (!box) {
            misfits << QStringLiteral("%1: no text box %2").arg(window->objectName(), name);
            continue;
        }
        checkOneLine(box, box->text(), misfits);
        checkLaidOutInOneLine(box, misfits);
    }
    return misfits;
}

// The family each of the layout's families was measured in: the substitutions map them onto
// the Liberation fonts, which the package depends on and scripts/install-deps installs.
QString measuredFamily(const QString& layoutFamily) {
    if (layoutFamily == u"MS Sans Serif" || layoutFamily == u"Arial")
        return QStringLiteral("Liberation Sans");
    if (layoutFamily == u"MS Serif" || layoutFamily == u"Times New Roman")
        return QStringLiteral("Liberation Serif");
    return {};
}

// Whether a widget draws with the application's own font by design: the windows
// themselves (their titles are the window manager's), and the menu bar with its menus,
// which size themselves to their texts.
bool drawsWithTheApplicationFont(const QWidget* widget) {
    for (const QObject* object = widget; object; object = object->parent()) {
        if (qobject_cast<const QMenuBar*>(object) || qobject_cast<const QMenu*>(object))
            return true;
    }
    // The announcer draws nothing (it has no size): it only carries a name for a screen reader.
    return widget->isWindow() || widget->objectName() == u"qt_menubar_ext_button" ||
           qobject_cast<const Announcer*>(widget);
}

// Every control of every window on screen draws in the family its font was measured in,
// and the menus in a proportional font; `checked` counts the controls that have a font of
// the layout.
QStringList fontsNotMeasured(int& checked) {
    QStringList wrong;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        QList<QWidget*> controls = window->findChildren<QWidget*>();
        controls.prepend(window);
        for (const QWidget* control : std::as_const(controls)) {
            const QFont font = control->font();
            const QString measured = measuredFamily(font.family());
            if (measured.isEmpty()) {
                if (!drawsWithTheApplicationFont(control))
                    wrong << QStringLiteral("%1 (%2): %3 is not a family of the layout")
                                 .arg(where(control), QLatin1String(control->metaObject()->className()),
                                      font.family());
                // The system's sans-serif font, whichever it is; without DejaVu, fontconfig
                // picks Liberation Mono for it.
                else if (QFontInfo(font).fixedPitch())
                    wrong << QStringLiteral(
                                 "%1 (%2): the application's font %3 is drawn in %4, a fixed-pitch font")
                                 .arg(where(control), QLatin1String(control->metaObject()->className()),
                                      font.family(), QFontInfo(font).family());
                continue;
            }
            ++checked;
            const QString drawn = QFontInfo(font).family();
            if (drawn != measured)
                wrong << QStringLiteral("%1: %2 %3 pt is drawn in %4, not in %5")
                             .arg(where(control), font.family())
                             .arg(font.pointSizeF())
                             .arg(drawn, measured);
        }
    }
    return wrong;
}

QStringList arrayNames(const QString& name, int count) {
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << Controls::arrayName(name, i);
    return names;
}

} // namespace

class TestFit : public QObject, TestSupport::ProgramFixture {
    Q_OBJECT

    // Brings up a scene and returns its window, with the names of the boxes in it that
    // show one line each.
    FormWindow* bringUp(Scene scene, QStringList& oneLineBoxes) {
        switch (scene) {
        case Scene::Exercise1BeforeRun:
        case Scene::Exercise1Run:
        case Scene::Exercise2:
        case Scene::Exercise2Plus:
            oneLineBoxes << QStringLiteral("Text1");
            break;
        case Scene::Exercise3:
            oneLineBoxes << QStringLiteral("Text1") << QStringLiteral("Text2") << QStringLiteral("Text3");
            break;
        case Scene::Exercise5Mari:
        case Scene::Exercise5En:
        case Scene::Exercise5Te:
            oneLineBoxes << arrayNames(QStringLiteral("Text2"), Cloze::PieceCount)
                         << arrayNames(QStringLiteral("Text1"), Cloze::GapCount);
            break;
        default:
            break;
        }
        return TestSupport::bringUp(*shell, scene);
    }

private slots:
    void init() { startProgram(); }

    void cleanup() { stopProgram(); }

    void everyTextOfTheWindowFits_data() { TestSupport::addSceneRows(); }

    void everyTextOfTheWindowFits() {
        QFETCH(Scene, scene);
        QStringList oneLineBoxes;
        FormWindow* window = bringUp(scene, oneLineBoxes);
        QVERIFY(window);
        QVERIFY(window->isVisible());
        // Nothing left to measure would make the check pass by itself.
        QVERIFY(!window->findChildren<QLabel*>().isEmpty());
        const QStringList misfits = misfitsOf(window, oneLineBoxes);
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u'\n')));
    }

    // The fonts the texts above are measured with are the fonts they are drawn with.
    void everyControlDrawsWithTheMeasuredFonts_data() { TestSupport::addSceneRows(); }

    void everyControlDrawsWithTheMeasuredFonts() {
        QFETCH(Scene, scene);
        QStringList oneLineBoxes;
        QVERIFY(bringUp(scene, oneLineBoxes));
        int checked = 0;
        const QStringList wrong = fontsNotMeasured(checked);
        QVERIFY(checked > 0);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }

    // The about window's subtitle: both halves, each on one line of the two its label
    // has room for.
    void subtitleOfTheAboutWindowShowsInTwoLines() {
        session().AboutSeen = 1;
        shell->about();
        settle();
        auto* Label5 = control<QLabel>(shell->sobre(), "Label5");
        QVERIFY(Label5);
        const QFontMetrics metrics(Label5->font());
        const QRect room = labelRoom(Label5);
        const QRect needed =
            metrics.boundingRect(room, int(Label5->alignment()) | Qt::TextWordWrap, Label5->text());
        QVERIFY2(needed.height() < 3 * metrics.lineSpacing(), qPrintable(QString::number(needed.height())));
        QVERIFY(metrics.horizontalAdvance(QStringLiteral("Hungarian as a foreign language)")) <=
                room.width());
    }

    // Every prompt, dictionary form and answer of the verb tables, in the controls of
    // exercise 1 that show them.
    void everyItemOfExercise1Fits() {
        FormWindow* window = openFromMainMenu("AniButton1", 1);
        QVERIFY(window);
        auto* Label8 = control<QLabel>(window, "Label8");
        auto* Text1 = control<TextBox>(window, "Text1");
        QVERIFY(Label8 && Text1);
        QStringList misfits;
        for (const VerbTables::Row& row : VerbTables::rows()) {
            checkLabel(Label8, QStringLiteral("  ") + row.prompt.toString(), misfits);
            checkOneLine(Text1, QStringLiteral(" ") + row.baseForm.toString(), misfits);
            checkOneLine(Text1, row.solution.toString(), misfits);
        }
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u'\n')));
    }

    // Every question and answer of exercise 2 and every sentence of exercise 3, with
    // its hint, in the controls that show them.
    void everyItemOfExercises2And3Fits() {
        FormWindow* window = openFromMainMenu("AniButton4", 3);
        QVERIFY(window);
        auto* Label3 = control<QLabel>(window, "Label3");
        auto* Text1 = control<TextBox>(window, "Text1");
        auto* Text2 = control<TextBox>(window, "Text2");
        auto* Text3 = control<TextBox>(window, "Text3");
        QVERIFY(Label3 && Text1 && Text2 && Text3);
        QStringList misfits;
        for (const Signs::QuestionRow& row : Signs::questionRows) {
            checkLabel(Label3, Drill::text(row.question), misfits);
            checkOneLine(Text1, Drill::text(row.allowed), misfits);
            checkOneLine(Text1, Drill::text(row.forbidden), misfits);
        }
        for (const Signs::SentenceRow& row : Signs::sentenceRows) {
            const QString stem = Drill::text(row.stem);
            checkLabel(Label3, QStringLiteral("  ") + stem + QStringLiteral("..."), misfits);
            checkOneLine(Text2, Drill::text(row.opening), misfits);
            checkOneLine(Text1, QStringLiteral(" ") + stem, misfits);
            checkOneLine(Text1, Drill::text(row.gapKey), misfits);
            checkOneLine(Text3, QStringLiteral(" ") + Drill::text(row.ending), misfits);
        }
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u'\n')));
    }

    // Every gap holds its base word and each person's answer on its one line; the
    // person pieces fit piece 0 and piece 1.
    void everyWordOfExercise5Fits() {
        FormWindow* window = openFromMainMenu("AniPushButton3", 5);
        QVERIFY(window);
        QStringList misfits;
        for (int n = 0; n < Cloze::GapCount; ++n) {
            auto* gap = control<TextBox>(window, Controls::arrayName("Text1", n));
            QVERIFY(gap);
            const Cloze::GapWords& words = Cloze::Gaps[n];
            for (const QStringView word : {words.base, words.third, words.first, words.second})
                checkOneLine(gap, Drill::text(word), misfits);
        }
        auto* piece0 = control<TextBox>(window, "Text2(0)");
        auto* piece1 = control<TextBox>(window, "Text2(1)");
        QVERIFY(piece0 && piece1);
        for (const Cloze::PersonPieces& person : Cloze::Persons) {
            checkOneLine(piece0, Drill::text(person.piece0), misfits);
            checkOneLine(piece1, Drill::text(person.piece1), misfits);
        }
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u'\n')));
    }
};

MONDO_TEST_MAIN(TestFit)
#include "test_fit.moc"
