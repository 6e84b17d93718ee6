// A learner answering as fast as it can, for the tests of the record that need processes
// of their own: two instances at once, and kills at random moments.
//
//   record_appender <folder> <count> ack|burst|forget|read
//
// Appends `count` answers to the record in <folder>. With "ack" it waits until each one
// is written and then prints its number (from 1) on a line of its own; with "burst" it
// hands them all over at once and waits for them at the end. With "forget" it appends
// them as with "burst", then forgets the record and prints what came of it (the number of
// Record::Store::Forgot), and how many answers are still held back, on one line. With
// "read" it appends them as with "burst", then prints what it reads of the record: the
// number of answers, of items to practise in exercise 5, whether exercise 5's progress is
// readable, and how many answers are held back, on one line.

#include <record/writer.h>

#include <QCoreApplication>
#include <QStringList>

#include <chrono>
#include <cstdio>

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4)
        return 2;
    const int count = arguments[2].toInt();
    const bool ack = arguments[3] == QLatin1String("ack");
    const bool forget = arguments[3] == QLatin1String("forget");
    const bool read = arguments[3] == QLatin1String("read");
    Record::Writer writer(arguments[1]);
    const qint64 run = Record::Writer::newRun();
    const qint64 pid = QCoreApplication::applicationPid();
    for (int n = 1; n <= count; ++n) {
        const bool right = n % 3 != 0;
        writer.append({.at = 0,
                       .run = run,
                       .item = {5, n % 17, QStringLiteral("én"), QStringLiteral("key %1").arg(n % 17)},
                       .firstTry = n % 2 == 0,
                       .right = right,
                       .answer = QStringLiteral("answer %1 %2").arg(pid).arg(n),
                       .miss = right ? std::nullopt : std::optional<QString>(QStringLiteral("accent"))});
        if (ack) {
            if (!writer.waitForWrites(std::chrono::seconds(30)) || writer.heldBack() > 0)
                return 1;
            std::printf("%d\n", n);
            std::fflush(stdout);
        }
    }
    if (!writer.waitForWrites(std::chrono::seconds(60)))
        return 1;
    if (read) {
        std::printf("%d %d %d %d\n", int(writer.answers().size()), int(writer.practiceItems(5).size()),
                    int(writer.progress(5).readable), writer.heldBack());
        return 0;
    }
    if (forget) {
        Record::Store::Forgot forgot = Record::Store::Forgot::Failed;
        writer.forget([&forgot](Record::Store::Forgot result) { forgot = result; });
        if (!writer.waitForWrites(std::chrono::seconds(60)))
            return 1;
        std::printf("%d %d\n", int(forgot), writer.heldBack());
        return 0;
    }
    return writer.heldBack() > 0 ? 1 : 0;
}
