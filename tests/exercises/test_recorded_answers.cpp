// The learner's record as the exercise windows keep it, with the record in this test
// run's own data folder: every answer of a scripted run in each exercise, with its item,
// first try, right or wrong, the answer as compared and its kind of miss; "Keep progress"
// off writes nothing; "Forget progress…" asks, and empties the record only on Yes;
// "Practise mistakes" runs exactly the items to practise in the window's own flow, says at
// its end how many are left, says so where there is nothing to practise and leaves the
// window as it was, and the next Start is the exercise's usual run.

#include <controls/controls.h>
#include <controls/textbox.h>
#include <drill/clozetext.h>
#include <drill/messages.h>
#include <exercises/cloze/d5.h>
#include <exercises/modal_forms/m10d1.h>
#include <exercises/signs/m10d4.h>
#include <record/writer.h>
#include <shell/shell.h>
#include <support/shelldriver.h>
#include <support/testsupport.h>
#include <widgets/formwindow.h>

#include <QAbstractButton>
#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace TestSupport;

namespace {

void addExerciseRows() {
    QTest::addColumn<int>("exercise");
    QTest::newRow("exercise 1") << 1;
    QTest::newRow("exercise 2") << 2;
    QTest::newRow("exercise 3") << 3;
    QTest::newRow("exercise 5") << 5;
}

// A slip of `key` whose kind the explanation rules name: the first accented letter
// without its accent ("Accents"), or where there is none the case of the last letter
// changed ("Capitals").
struct Slip {
    QString text;
    QString kind;
};
Slip slipOf(const QString& key) {
    static const QString accented = QStringLiteral("áéíóöőúüű");
    static const QString plain = QStringLiteral("aeiooouuu");
    QString text = key;
    for (qsizetype n = 0; n < text.size(); ++n) {
        if (const qsizetype at = accented.indexOf(text[n]); at >= 0) {
            text[n] = plain[at];
            return {text, QStringLiteral("Accents")};
        }
    }
    for (qsizetype n = text.size() - 1; n >= 0; --n) {
        if (text[n].isLetter()) {
            text[n] = text[n].isUpper() ? text[n].toLower() : text[n].toUpper();
            break;
        }
    }
    return {text, QStringLiteral("Capitals")};
}

// What a learner sees of a window: the texts of its boxes and labels, which are enabled,
// and where the focus is.
QStringList screen(FormWindow* window) {
    QStringList seen;
    for (const TextBox* box : window->findChildren<TextBox*>())
        seen << box->objectName() + u'=' + box->text() + (box->isEnabled() ? u'+' : u'-');
    for (const QLabel* label : window->findChildren<QLabel*>())
        seen << label->objectName() + u'=' + label->text() + (label->isVisible() ? u'+' : u'-');
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        seen << button->objectName() + u'=' + button->text() + (button->isEnabled() ? u'+' : u'-');
    const QWidget* focus = window->focusWidget();
    seen << QStringLiteral("focus=") + (focus ? focus->objectName() : QString());
    return seen;
}

} // namespace

class TestRecordedAnswers : public QObject, public ProgramFixture {
    Q_OBJECT

    FormWindow* m_window = nullptr;
    int m_exercise = 0;

    // The item on screen as the record keys it.
    Record::ItemKey onScreen() const {
        switch (m_exercise) {
        case 1: {
            const Drill::ModalFormsDrill& drill = static_cast<M10d1*>(m_window)->engine();
            return {1, drill.pick(), {}, drill.expected()};
        }
        case 2:
        case 3: {
            const Drill::SignsDrill& drill = static_cast<M10d4*>(m_window)->engine();
            const bool forbidden = drill.sign() == 1 && drill.key() == drill.forbiddenKeys()[drill.pick()];
            return {m_exercise, drill.pick(),
                    m_exercise == 2 ? QString(forbidden ? "Forbidden" : "Allowed") : QString(), drill.key()};
        }
        default: {
            const Drill::ClozeDrill& drill = static_cast<D5*>(m_window)->engine();
            return {5, drill.gap(), Drill::text(Cloze::Persons[drill.person()].item),
                    drill.answers()[drill.gap()]};
        }
        }
    }

    TextBox* answerBox() const {
        if (m_exercise != 5)
            return control<TextBox>(m_window, QStringLiteral("Text1"));
        const int gap = static_cast<D5*>(m_window)->engine().gap();
        return control<TextBox>(m_window, Controls::arrayName(QStringLiteral("Text1"), gap));
    }

    void answer(const QString& text) {
        TextBox* box = answerBox();
        QVERIFY(box);
        box->setText(text);
        pressEnter(box);
        settle();
    }

    void open(int exercise) {
        m_exercise = exercise;
        m_window = bringUp(runScene(exercise));
        QVERIFY(m_window);
    }

    QAction* entry(const char* name) const { return m_window->findChild<QAction*>(name); }

    void choose(const char* name) {
        QAction* action = entry(name);
        QVERIFY2(action, name);
        action->trigger();
        settle();
    }

    // Answers `item` right until the run ends (exercise 1 asks an item again after a miss).
    void answerToTheEnd(const Record::ItemKey& item) {
        for (int n = 0; n < 3; ++n) {
            QCOMPARE(onScreen(), item);
            answer(item.key);
            if (!boxes->shown.isEmpty() && boxes->shown.last().icon == QMessageBox::Critical)
                return;
        }
        QFAIL("the practice run does not end");
    }

    // A miss of the item on screen at its first try, then the right answer: an item to
    // practise. Returns it.
    Record::ItemKey missOne() {
        const Record::ItemKey item = onScreen();
        answer(QStringLiteral("xyz"));
        answer(item.key);
        return item;
    }

private slots:
    void init() {
        startProgram();
        m_window = nullptr;
    }
    void cleanup() { stopProgram(); }

    // The record is kept in the application's data folder, which for the tests is this
    // run's own.
    void theRecordIsInTheDataFolder() {
        QVERIFY(QStandardPaths::isTestModeEnabled());
        QCOMPARE(Record::Writer::defaultFolder(),
                 QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        QVERIFY(Record::Writer::defaultFolder().contains(QCoreApplication::organizationName()));
        QVERIFY(shell->record().answers().isEmpty());
    }

    // A slip, an answer no rule explains, the right answer, and the next item right at
    // its first try: four answers, the first the only first try of its item, each kept
    // with the answer as compared and its kind of miss, all of one run; Restart begins
    // another.
    void everyAnswerIsRecorded_data() { addExerciseRows(); }
    void everyAnswerIsRecorded() {
        QFETCH(int, exercise);
        open(exercise);
        const Record::ItemKey first = onScreen();
        QVERIFY(!first.key.isEmpty());
        const Slip slip = slipOf(first.key);
        answer(slip.text);
        answer(QStringLiteral("xyz"));
        answer(first.key);
        const Record::ItemKey second = onScreen();
        QVERIFY(second != first);
        answer(second.key);

        const QList<Record::Answer> answers = shell->record().answers();
        QCOMPARE(answers.size(), 4);
        const QList<Record::ItemKey> items{first, first, first, second};
        const QList<bool> firstTries{true, false, false, true};
        const QList<bool> rights{false, false, true, true};
        // Exercise 2 closes an answer with its full stop before comparing it.
        // (and exercise 3 gives it its capital where the gap opens the sentence).
        const QStringList compared{slip.text, QStringLiteral("xyz"), first.key, second.key};
        const QList<std::optional<QString>> misses{slip.kind, std::nullopt, std::nullopt, std::nullopt};
        for (int n = 0; n < 4; ++n) {
            const Record::Answer& got = answers[n];
            QCOMPARE(got.item, items[n]);
            QCOMPARE(got.firstTry, firstTries[n]);
            QCOMPARE(got.right, rights[n]);
            if (n == 1)
                QCOMPARE(got.answer.toLower().remove(u'.'), compared[n]);
            else
                QCOMPARE(got.answer, compared[n]);
            QCOMPARE(got.miss, misses[n]);
            QCOMPARE(got.run, answers[0].run);
            QVERIFY(got.at > 0);
        }
        // A new run: Start (exercise 5 offers it all along; the others after Plus).
        if (exercise != 5)
            press(m_window, exercise == 1 ? "Command9" : "Plus");
        press(m_window, "Command1");
        settle();
        answer(onScreen().key);
        const QList<Record::Answer> after = shell->record().answers();
        QCOMPARE(after.size(), 5);
        QVERIFY(after[4].run != answers[0].run);
        QVERIFY(after[4].firstTry);
    }

    // "Keep progress", ticked at the first start: untick it and nothing is written,
    // remembered for the next start; tick it again and answers are kept once more.
    void keepProgressOffWritesNothing_data() { addExerciseRows(); }
    void keepProgressOffWritesNothing() {
        QFETCH(int, exercise);
        open(exercise);
        QAction* keep = entry("mnuKeepProgress");
        QVERIFY(keep && keep->isCheckable() && keep->isChecked());
        QCOMPARE(keep->text(), QString("Keep &progress"));
        keep->trigger();
        QVERIFY(!session().options.keepProgress());
        answer(QStringLiteral("xyz"));
        answer(onScreen().key);
        QVERIFY(shell->record().waitForWrites(std::chrono::seconds(10)));
        QVERIFY(!QFileInfo::exists(Record::Writer::fileOf(Record::Writer::defaultFolder())));
        QVERIFY(shell->record().answers().isEmpty());

        restartProgram();
        open(exercise);
        QVERIFY(!entry("mnuKeepProgress")->isChecked());
        answer(onScreen().key);
        QVERIFY(shell->record().answers().isEmpty());
        entry("mnuKeepProgress")->trigger();
        answer(onScreen().key);
        QCOMPARE(shell->record().answers().size(), 1);
    }

    // "Forget progress…" asks first: No keeps every answer, Yes empties the record.
    void forgetAsksFirst() {
        open(1);
        missOne();
        boxes->clear();
        QCOMPARE(shell->record().answers().size(), 2);
        QCOMPARE(entry("mnuForget")->text(), QString("&Forget progress\u2026"));
        boxes->whenShown = [](QMessageBox* box) { box->button(QMessageBox::No)->click(); };
        choose("mnuForget");
        QCOMPARE(boxes->shown.size(), 1);
        QCOMPARE(boxes->shown[0].icon, QMessageBox::Question);
        QCOMPARE(boxes->shown[0].text, Drill::Messages::ForgetProgressQuestion);
        QCOMPARE(shell->record().answers().size(), 2);
        // Escape is No as well.
        boxes->whenShown = [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); };
        choose("mnuForget");
        QCOMPARE(shell->record().answers().size(), 2);
        boxes->whenShown = [](QMessageBox* box) {
            if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                yes->click();
        };
        choose("mnuForget");
        QVERIFY(shell->record().answers().isEmpty());
        QVERIFY(shell->record().practiceItems(1).isEmpty());
        // A box says it is done.
        QTRY_COMPARE(boxes->shown.size(), 4);
        QCOMPARE(boxes->shown[3].icon, QMessageBox::Information);
        QCOMPARE(boxes->shown[3].text, Drill::Messages::ProgressForgotten);
        // Answers after it are kept again.
        boxes->whenShown = nullptr;
        answer(onScreen().key);
        QCOMPARE(shell->record().answers().size(), 1);
    }

    // A progress window on screen shows the emptied record after Forget, without being
    // opened again.
    void forgetEmptiesTheProgressWindow() {
        open(1);
        missOne();
        shell->openProgress(m_window);
        QWidget* progress = shell->progressWindow();
        QVERIFY(progress);
        const auto summary = [progress] {
            auto* page = progress->findChild<QWidget*>(QStringLiteral("exercise1"));
            auto* label = page ? page->findChild<QLabel*>(QStringLiteral("summary")) : nullptr;
            return label ? label->text() : QString();
        };
        QTRY_VERIFY2(summary().startsWith(QStringLiteral("Exercise 1: 1 run")), qPrintable(summary()));
        boxes->whenShown = [](QMessageBox* box) {
            if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                yes->click();
        };
        choose("mnuForget");
        QTRY_COMPARE(summary(),
                     QStringLiteral("No answers recorded yet in exercise 1. Its figures appear here "
                                    "after your first answers in it."));
    }

    // A Forget that another instance's lock keeps from the record deletes nothing and
    // says so; once the lock is gone, Forget empties the record.
    void forgetWhileLockedSaysSo() {
        open(1);
        missOne();
        boxes->clear();
        QCOMPARE(shell->record().answers().size(), 2);
        boxes->whenShown = [](QMessageBox* box) {
            if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                yes->click();
        };
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
            db.setDatabaseName(Record::Writer::fileOf(Record::Writer::defaultFolder()));
            QVERIFY(db.open());
            QSqlQuery hold(db);
            QVERIFY(hold.exec(QStringLiteral("BEGIN IMMEDIATE")));
            QVERIFY(hold.exec(QStringLiteral("INSERT INTO notices(text) VALUES('held')")));
            choose("mnuForget");
            QTRY_COMPARE_WITH_TIMEOUT(boxes->shown.size(), 2, 20000);
            QVERIFY(hold.exec(QStringLiteral("ROLLBACK")));
            hold.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
        QCOMPARE(boxes->shown[1].icon, QMessageBox::Warning);
        QCOMPARE(boxes->shown[1].text, Drill::Messages::ForgetLocked);
        QCOMPARE(shell->record().answers().size(), 2);
        choose("mnuForget");
        QTRY_COMPARE(boxes->shown.size(), 4);
        QCOMPARE(boxes->shown[3].text, Drill::Messages::ProgressForgotten);
        QVERIFY(shell->record().answers().isEmpty());
    }

    // Practise mistakes while another instance holds the record: the mistakes are not
    // known, and the box says so rather than that there are none.
    void practiseWhileLockedSaysSo() {
        const QString file = Record::Writer::fileOf(Record::Writer::defaultFolder());
        {
            Record::Writer earlier(Record::Writer::defaultFolder());
            earlier.append({.at = 0,
                            .run = 1,
                            .item = {1, 0, {}, QStringLiteral("x")},
                            .firstTry = true,
                            .right = false,
                            .answer = QStringLiteral("y"),
                            .miss = std::nullopt});
            QVERIFY(earlier.waitForWrites(std::chrono::seconds(30)));
        }
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
            db.setDatabaseName(file);
            QVERIFY(db.open());
            QSqlQuery hold(db);
            QVERIFY(hold.exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE")));
            QVERIFY(hold.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            QVERIFY(hold.exec(QStringLiteral("INSERT INTO notices(text) VALUES('held')")));
            open(1);
            boxes->clear();
            choose("mnuPractise");
            QCOMPARE(boxes->texts(), QStringList{Drill::Messages::MistakesNotRead});
            QCOMPARE(boxes->shown[0].icon, QMessageBox::Warning);
            QVERIFY(hold.exec(QStringLiteral("ROLLBACK")));
            hold.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    }

    // An answer another instance's lock holds back at End is not lost without a word: a
    // box says so and offers to try again. Retry, once the lock is gone, writes it;
    // "End without them" ends with it unwritten.
    void heldBackAtEnd_data() {
        QTest::addColumn<bool>("retry");
        QTest::newRow("tried again once the lock is gone") << true;
        QTest::newRow("ended without them") << false;
    }
    void heldBackAtEnd() {
        QFETCH(bool, retry);
        open(1);
        missOne();
        boxes->clear();
        QCOMPARE(shell->record().answers().size(), 2);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
            db.setDatabaseName(Record::Writer::fileOf(Record::Writer::defaultFolder()));
            QVERIFY(db.open());
            QSqlQuery hold(db);
            QVERIFY(hold.exec(QStringLiteral("BEGIN IMMEDIATE")));
            QVERIFY(hold.exec(QStringLiteral("INSERT INTO notices(text) VALUES('held')")));
            answer(QStringLiteral("xyz"));
            boxes->clear();
            QVERIFY(shell->record().waitForWrites(std::chrono::seconds(30)));
            QCOMPARE(shell->record().heldBack(), 1);
            bool ended = false;
            connect(shell.get(), &Shell::ended, this, [&ended] { ended = true; });
            boxes->whenShown = [&](QMessageBox* box) {
                QVERIFY(!ended);
                if (retry) {
                    hold.exec(QStringLiteral("ROLLBACK"));
                    box->button(QMessageBox::Retry)->click();
                } else {
                    box->findChild<QAbstractButton*>(QStringLiteral("giveUp"))->click();
                }
            };
            shell->end();
            // End tells the application's event loop to end; it has not run, so it is run
            // now, or every later modal box of this process would end at once.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            QCoreApplication::exec();
            QVERIFY(ended);
            QCOMPARE(boxes->shown.size(), 1);
            QCOMPARE(boxes->shown[0].icon, QMessageBox::Warning);
            QCOMPARE(boxes->shown[0].text, Drill::Messages::answersNotKept(1));
            hold.exec(QStringLiteral("ROLLBACK"));
            hold.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
        QCOMPARE(shell->record().heldBack(), retry ? 0 : 1);
        if (retry)
            QCOMPARE(shell->record().answers().size(), 3);
    }

    // The entries' access keys are free where they stand: Keep progress and Forget
    // progress in the Options menu, Practise mistakes in a menu of its own whose letter
    // no button or menu of the window takes.
    void accessKeysDoNotClash_data() { addExerciseRows(); }
    void accessKeysDoNotClash() {
        QFETCH(int, exercise);
        open(exercise);
        const auto keyOf = [](const QString& caption) {
            const qsizetype at = caption.indexOf(u'&');
            return at >= 0 && at + 1 < caption.size() ? caption[at + 1].toUpper() : QChar();
        };
        QStringList windowKeys;
        for (const QAbstractButton* button : m_window->findChildren<QAbstractButton*>()) {
            if (const QChar key = keyOf(button->text()); !key.isNull())
                windowKeys << key;
        }
        windowKeys << keyOf(QStringLiteral("&Restart"));
        QStringList barKeys;
        for (const QAction* menu : m_window->menuBar()->actions())
            barKeys << keyOf(menu->text());
        QCOMPARE(barKeys, (QStringList{"O", "M"}));
        QVERIFY2(!windowKeys.contains("M"), qPrintable(windowKeys.join(u' ')));
        for (const char* name : {"mnuOptions", "mnuMistakes"}) {
            QStringList keys;
            for (const QAction* action : m_window->findChild<QMenu*>(name)->actions())
                keys << keyOf(action->text());
            QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
        }
        QCOMPARE(entry("mnuPractise")->text(), QString("&Practise mistakes"));
    }

    // A practice run asks the one item missed, in the window's usual way; its end says how
    // many items are left (one right first try is not two in a row); the second run
    // leaves none; then the box, with the window as it was; then Start is the usual run.
    void practiseMistakes_data() { addExerciseRows(); }
    void practiseMistakes() {
        QFETCH(int, exercise);
        open(exercise);
        const Record::ItemKey missed = missOne();
        QCOMPARE(shell->record().practiceItems(exercise), QList<Record::ItemKey>{missed});
        boxes->clear();
        // The run with the miss is under way: Practise mistakes asks before it gives it up.
        boxes->whenShown = [](QMessageBox* box) {
            if (box->icon() == QMessageBox::Question)
                box->button(QMessageBox::Yes)->click();
        };
        choose("mnuPractise");
        QCOMPARE(boxes->texts(), QStringList{Drill::Messages::PractiseLeavesRun});
        boxes->clear();
        QCOMPARE(onScreen(), missed);
        // It says what it is, how many it asks and the first.
        const QString first = exercise == 5 ? static_cast<D5*>(m_window)->engine().gapName(missed.slot)
                                            : answerBox()->accessibleDescription();
        QCOMPARE(m_window->lastAnnouncement(),
                 Drill::Messages::practiceAnnouncement(1, exercise == 5 ? missed.context : QString(), first));
        QVERIFY2(m_window->lastAnnouncement().startsWith(exercise == 5
                                                             ? "Practice of 1 missed gap for Mari. Gap "
                                                             : "Practice of 1 missed item. Next: "),
                 qPrintable(m_window->lastAnnouncement()));
        if (exercise == 5) {
            // Only the practised gap is open; the others show their answers, accepted.
            for (int n = 0; n < Cloze::GapCount; ++n) {
                auto* gap = control<TextBox>(m_window, Controls::arrayName(QStringLiteral("Text1"), n));
                QCOMPARE(gap->isEnabled(), n == missed.slot);
                if (n != missed.slot)
                    QCOMPARE(gap->text().trimmed(), static_cast<D5*>(m_window)->engine().answers()[n]);
            }
            QCOMPARE(m_window->focusWidget(), answerBox());
        }
        if (exercise == 2) // the sign of the question is shown
            QVERIFY(
                control<QWidget>(m_window, Controls::arrayName(QStringLiteral("Image1"), 6))->isVisible());
        // A miss at the first try again: the item stays to practise.
        const int beepsBefore = beeps();
        answer(exercise == 2   ? QStringLiteral("Xyz.")
               : exercise == 3 ? QStringLiteral("Xyz")
                               : QStringLiteral("xyz"));
        QCOMPARE(beeps(), beepsBefore + 1);
        QCOMPARE(boxes->shown.size(), 1);
        QCOMPARE(boxes->shown[0].text, session().MsgWrong);
        answerToTheEnd(missed);
        QCOMPARE(boxes->shown.last().informativeText,
                 QString("1 item is left to practise in this exercise."));
        // Its end says what comes next, not the usual run's words.
        QCOMPARE(boxes->shown.last().text, Drill::Messages::practiceEnd(1));
        // Right at the first try once: still to practise; twice in a row: done.
        for (const char* left : {"1 item is left to practise in this exercise.",
                                 "Nothing is left to practise in this exercise."}) {
            boxes->clear();
            choose("mnuPractise");
            QCOMPARE(onScreen(), missed);
            answerToTheEnd(missed);
            QCOMPARE(boxes->shown.size(), 1);
            QCOMPARE(boxes->shown[0].informativeText, QString(left));
            QCOMPARE(boxes->shown[0].text,
                     Drill::Messages::practiceEnd(QString(left).startsWith("1") ? 1 : 0));
        }

        boxes->clear();
        const QStringList before = screen(m_window);
        const int answers = int(shell->record().answers().size());
        choose("mnuPractise");
        QCOMPARE(boxes->texts(), QStringList{Drill::Messages::NothingToPractise});
        QCOMPARE(boxes->shown[0].icon, QMessageBox::Information);
        QCOMPARE(screen(m_window), before);
        QCOMPARE(int(shell->record().answers().size()), answers);

        // The usual run again; its end says nothing of practice.
        press(m_window, "Command1");
        settle();
        switch (exercise) {
        case 1:
            QCOMPARE(static_cast<M10d1*>(m_window)->engine().total(), 19);
            QVERIFY(!static_cast<M10d1*>(m_window)->engine().practising());
            break;
        case 2:
            QCOMPARE(static_cast<M10d4*>(m_window)->engine().total(), 7);
            break;
        case 3:
            QCOMPARE(static_cast<M10d4*>(m_window)->engine().total(), 14);
            break;
        default:
            QCOMPARE(static_cast<D5*>(m_window)->engine().rightCount(), 0);
            for (int n = 0; n < Cloze::GapCount; ++n)
                QVERIFY(
                    control<TextBox>(m_window, Controls::arrayName(QStringLiteral("Text1"), n))->isEnabled());
            break;
        }
    }

    // "Show practice count" (off at first): with it off a practice run shows nothing new;
    // ticked, a line at the foot of the window says it is a practice and how many are
    // left, while the run lasts; the window is its own size again after it.
    void practiceLine_data() { addExerciseRows(); }
    void practiceLine() {
        QFETCH(int, exercise);
        open(exercise);
        const Record::ItemKey missed = missOne();
        QAction* show = entry("mnuShowPractice");
        QVERIFY(show && show->isCheckable() && !show->isChecked());
        QCOMPARE(show->text(), QString("Show practice &count"));
        const auto line = [this] { return m_window->findChild<QLabel*>(QStringLiteral("practiceLine")); };
        const QSize size = m_window->size();
        boxes->whenShown = [](QMessageBox* box) {
            if (box->icon() == QMessageBox::Question)
                box->button(QMessageBox::Yes)->click();
        };
        choose("mnuPractise");
        QCOMPARE(onScreen(), missed);
        QVERIFY(!line() || !line()->isVisible());
        QCOMPARE(m_window->size(), size);
        show->trigger();
        settle();
        QVERIFY(line() && line()->isVisible());
        QCOMPARE(line()->text(), Drill::Messages::practiceLine(1, exercise == 5));
        QVERIFY(m_window->height() > size.height());
        answerToTheEnd(missed);
        settle();
        QVERIFY(!line()->isVisible());
        QTRY_COMPARE(m_window->size(), size);
        // Kept for the next time, as the other choices are.
        QVERIFY(session().options.showPractice());
        show->trigger();
        QVERIFY(!session().options.showPractice());
    }

    // Practise mistakes in the middle of a run with answers, answered No (the default):
    // the run goes on as it was.
    void practiceAsksFirst_data() { addExerciseRows(); }
    void practiceAsksFirst() {
        QFETCH(int, exercise);
        open(exercise);
        missOne();
        boxes->clear();
        const QStringList before = screen(m_window);
        const Record::ItemKey onScreenBefore = onScreen();
        choose("mnuPractise");
        QCOMPARE(boxes->texts(), QStringList{Drill::Messages::PractiseLeavesRun});
        QCOMPARE(boxes->shown[0].icon, QMessageBox::Question);
        QCOMPARE(screen(m_window), before);
        QCOMPARE(onScreen(), onScreenBefore);
    }

    // A practice run left before its end (Plus, or exercise 5 left for exercise 1 and
    // opened again), then a run to its end: either the run that was left, answered on to
    // its end, or a new one from Start. Neither end says anything of practice.
    void practiceLeftUnfinished_data() {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<bool>("start");
        for (const int exercise : {1, 2, 3, 5}) {
            QTest::addRow("exercise %d, answered on to the end", exercise) << exercise << false;
            QTest::addRow("exercise %d, then Start and a run", exercise) << exercise << true;
        }
    }
    void practiceLeftUnfinished() {
        QFETCH(int, exercise);
        QFETCH(bool, start);
        open(exercise);
        missOne();
        choose("mnuPractise");
        QCOMPARE(shell->record().practiceItems(exercise).size(), 1);
        switch (exercise) {
        case 1:
            press(m_window, "Command9"); // Plus
            break;
        case 2:
        case 3:
            press(m_window, "Plus");
            break;
        default: {
            press(m_window, "Command5"); // to exercise 1
            FormWindow* other = shell->exerciseWindow(1);
            QVERIFY(other && QTest::qWaitFor([other] { return other->isOpen() && other->isVisible(); }));
            press(other, "Command8"); // back to exercise 5
            m_window = shell->exerciseWindow(5);
            QVERIFY(m_window &&
                    QTest::qWaitFor([this] { return m_window->isOpen() && m_window->isVisible(); }));
            break;
        }
        }
        boxes->clear();
        if (start)
            press(m_window, "Command1");
        // After Plus, Start is the default button: the run left is answered with Next.
        const bool next = exercise != 5 && !start;
        for (int n = 0; n < 100 && boxes->shown.isEmpty(); ++n) {
            if (next) {
                answerBox()->setText(onScreen().key);
                press(m_window, "Command2");
            } else {
                answer(onScreen().key);
            }
        }
        QCOMPARE(boxes->shown.size(), 1);
        QCOMPARE(boxes->shown[0].icon, QMessageBox::Critical);
        QCOMPARE(boxes->shown[0].informativeText, QString());
    }

    // The end of a usual run says nothing of practice, even with items to practise.
    void usualRunEndsAsBefore() {
        open(3);
        missOne();
        boxes->clear();
        // The rest of the run of 14, each right at the first try.
        for (int n = 1; n < 14; ++n)
            answer(onScreen().key);
        QCOMPARE(boxes->shown.size(), 1);
        QCOMPARE(boxes->shown[0].text, Drill::Messages::AccomplishedNoBlank);
        QCOMPARE(boxes->shown[0].informativeText, QString());
    }
};

MONDO_TEST_MAIN(TestRecordedAnswers)
#include "test_recorded_answers.moc"
