/*
 * Checks only that the shell header compiles and a test program starts.
 */
#include "app/shell.h"
#include "tests/support/testsupport.h"
#include <QTest>
class TestShell : public QObject {
    Q_OBJECT
private slots:
    void placeholder() { QVERIFY(true); }
};
MONDO_TEST_MAIN(TestShell)
#include "test_shell.moc"
