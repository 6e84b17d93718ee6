// The clean-up rules in place on an answer box, with their beep and warnings, against
// the same table as the plain functions.

#include <drill/session.h>
#include <support/cleanuprows.h>
#include <support/testsupport.h>
#include <widgets/cleanup.h>
#include <widgets/module1.h>
#include <widgets/textbox.h>

#include <QTest>

namespace {

void applyInPlace(const QString& rules, TextBox& box, const Drill::Session& session) {
    for (const QChar rule : rules) {
        if (rule == u'S')
            Module1::SingleSpaces(box);
        else if (rule == u'C')
            Module1::CapitalFirst(box, session);
        else
            Module1::FullStop(box, session);
    }
}

} // namespace

class TestCleanupBoxes : public QObject {
    Q_OBJECT

private slots:
    void init() {
        session = Drill::Session();
        session.SetMessages();
        session.MsgTitle += " --- 10. lecke";
        TestSupport::resetBeeps();
    }

    void rules_data() { TestSupport::addCleanupRows(); }

    void rules() {
        QFETCH(QString, rules);
        QFETCH(QString, typed);
        QFETCH(QString, cleaned);
        QFETCH(QStringList, warnings);
        QStringList expectedTexts;
        for (const QString& warning : warnings)
            expectedTexts << (warning == "capital" ? session.MsgCapital : session.MsgFullStop);

        // The rules in place on an answer box, with the learner closing each box.
        TextBox box;
        box.setText(typed);
        TestSupport::MessageBoxes boxes;
        applyInPlace(rules, box, session);
        QCOMPARE(box.text(), cleaned);
        QCOMPARE(boxes.texts(), expectedTexts);
        for (const TestSupport::ShownBox& shown : boxes.shown) {
            QCOMPARE(shown.icon, QMessageBox::Warning);
            QCOMPARE(shown.title, QString("  Mondó! --- 10. lecke"));
        }
        // Only the capital warning comes with a beep.
        QCOMPARE(TestSupport::beeps(), int(warnings.count("capital")));
    }

    void warningsComeInTheirPlace() {
        // CapitalFirst writes the capital back and beeps before its warning appears;
        // FullStop warns while the box still holds what the learner typed.
        TextBox box;
        box.setText("nem mehetsz  el ");
        QStringList seen;
        TestSupport::MessageBoxes boxes;
        boxes.whenShown = [&](QMessageBox*) {
            seen << QString("%1 beep(s), box \"%2\"").arg(TestSupport::beeps()).arg(box.text());
        };
        Module1::SingleSpaces(box);
        Module1::CapitalFirst(box, session);
        Module1::FullStop(box, session);
        QCOMPARE(seen,
                 QStringList({"1 beep(s), box \"Nem mehetsz el\"", "1 beep(s), box \"Nem mehetsz el\""}));
        QCOMPARE(box.text(), QString("Nem mehetsz el."));
    }

    void singleSpacesLeavesACleanBoxAlone() {
        // A box without two blanks in a row is not rewritten: the caret stays put.
        TextBox box;
        box.setText("Nem ihatsz.");
        QTextCursor cursor = box.textCursor();
        cursor.setPosition(3);
        box.setTextCursor(cursor);
        Module1::SingleSpaces(box);
        QCOMPARE(box.textCursor().position(), 3);
    }

private:
    Drill::Session session;
};

MONDO_TEST_MAIN(TestCleanupBoxes)
#include "test_cleanup_boxes.moc"
