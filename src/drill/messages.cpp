/*
 * Holds the fixed wording of boxes and screen reader announcements, and the functions that fit
 * counts, names and items into it. The functions keep no state: their result depends on their
 * arguments and the constants here. Longer announcements are built sentence by sentence, and
 * optional parts bring their own leading blank, so leaving one out leaves no gap. Some constants
 * are joined from others at start-up, which makes their order in the file matter.
 */
#include <drill/messages.h>

#include <drill/cleanup.h>

namespace Drill {

// Must stay above the Help texts, which are joined from it while the program's globals are being
// set up. Used twice in a row it leaves an empty line between paragraphs.
const QString NewLine = QStringLiteral("\r\n");

namespace Messages {

namespace {

// The shared last paragraph of the three Help texts, defined before them for the same reason as
// NewLine.
const QString CharHint = QStringLiteral(
    "If you want to see how to type the special Hungarian characters (á, é etc.) on an English keyboard, "
    "click the \"Char\" button. If you want that information to desappear, click again.");

// Where an accepted answer's announcement goes on to the next item.
const QString NextPrefix = QStringLiteral(" Next: ");

} // namespace

const QString Title = QStringLiteral("  Mondó!");
const QString Wrong = QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");
const QString Capital = QStringLiteral("Attention to capital letters!");
const QString FullStop = QStringLiteral("Don't forget to use a full stop at the end of the sentence.");

// Brings its own blanks and dashes, so it can be appended directly: after Title, "10. lecke" gives
// "  Mondó! --- 10. lecke".
QString lessonSuffix(const QString& lessonTitle) {
    return QStringLiteral(" --- ") + lessonTitle;
}
const QString WrongOfSigns = QStringLiteral("It's wrong. Try again. Pay attention to the spelling too.");

const QString Accomplished = QStringLiteral(
    "The exercise has been accomplished. If you want to restart it, click the \"Restart\" button.");
const QString AccomplishedNoBlank = QStringLiteral(
    "The exercise has been accomplished. If you want to restart it, click the\"Restart\" button.");
const QString TextComplete = QStringLiteral("The text is complete. Restart (Alt+R) starts it again.");
const QString BackToFirstOpenGap = QStringLiteral("Back to the first open gap.");
const QString Completed = QStringLiteral(
    "You have completed the exercise. If you want to restart it, click the \"Restart\" button.");

// Ends in a blank because the key is appended directly after it.
const QString SolutionPrefix = QStringLiteral("The correct solution is: ");

// The text states when an item leaves practice, two right first tries in a row. It is wording
// only, so a change to that rule needs a change here too.
const QString NothingToPractise =
    QStringLiteral("There are no mistakes to practise in this exercise. An item you miss at the first try is "
                   "practised until you have answered it right at the first try twice in a row.");

// Zero and one have sentences of their own, because the general one has a plural noun and verb.
QString leftToPractise(int count) {
    if (count == 0)
        return QStringLiteral("Nothing is left to practise in this exercise.");
    if (count == 1)
        return QStringLiteral("1 item is left to practise in this exercise.");
    return QStringLiteral("%1 items are left to practise in this exercise.").arg(count);
}

const QString MistakesNotRead = QStringLiteral(
    "The record of your answers could not be read, so the mistakes to practise are not known.");

QString practiceEnd(int left) {
    const QString text =
        QStringLiteral("This practice run is over. Restart (Alt+R) begins the usual exercise.");
    // The added sentence starts with a blank and appears only for a count above zero, so the
    // learner isn't sent to practise an empty list.
    return left > 0 ? text + QStringLiteral(" Practise mistakes (Alt+M, P) practises again.") : text;
}

const QString PractiseLeavesRun =
    QStringLiteral("Practise your mistakes now? The run under way ends here: the items still to do in it are "
                   "not asked. Your answers so far stay kept.");

const QString ForgetProgressQuestion =
    QStringLiteral("Forget your progress? Every answer kept on this computer is deleted, and the mistakes to "
                   "practise with it. This cannot be undone.");
const QString ProgressForgotten =
    QStringLiteral("Your progress is forgotten: no answer is kept on this computer.");
const QString ForgetLocked =
    QStringLiteral("Nothing was forgotten: another program (another Mondó, perhaps) is using the record of "
                   "your answers. Try again in a moment.");
const QString ForgetCannotWrite =
    QStringLiteral("Nothing was forgotten: the record of your answers, or its folder, cannot be written.");
const QString ForgetDiskFull = QStringLiteral(
    "Nothing was forgotten: the record of your answers cannot be changed (the disk may be full).");
const QString ForgetUnavailable = QStringLiteral(
    "Nothing was forgotten: the record of your answers cannot be reached (its module could not be "
    "loaded).");
const QString ForgetFailed =
    QStringLiteral("Nothing was forgotten: the record of your answers could not be changed.");

QString answersNotKept(int count) {
    // The parentheses keep the choice of singular or plural apart from the shared rest of the
    // sentence. Without them the + would bind to the plural branch alone, and one answer would get
    // a sentence cut short.
    return (count == 1 ? QStringLiteral("1 answer could not be written")
                       : QStringLiteral("%1 answers could not be written").arg(count)) +
           QStringLiteral(
               " to the record of your answers: another program holds it, its disk is full, or its "
               "folder cannot be written. Try again, or end without them?");
}

const QString HelpOfExercise1 =
    QStringLiteral(
        "Click on the \"Start\" button and write your solution in the white text field. Then press "
        "the \"Enter\" key or click on the \"Next\" button. Go on.") +
    NewLine + NewLine + CharHint;
const QString HelpOfExercises2And3 =
    QStringLiteral(
        "Click the on \"Start\" button and write your solution in the white text field.. Then press "
        "the \"Enter\" key or click on the \"Next\" button. Go on.") +
    NewLine + NewLine + CharHint;
const QString HelpOfExercise5 =
    QStringLiteral("Click the \"Start\" button and put your solution in any of the "
                   "gaps. Then press the \"Enter\" key. Go on.") +
    NewLine + NewLine + CharHint;

QString acceptedAnnouncement(const QString& answer, int done, int total, const QString& nextItem) {
    // The answer is joined with + and not through arg(), so a "%1" typed by the learner stays as
    // typed and can't take the place of a count. For "Elmehetsz", 3 and 19 the text is "Accepted:
    // Elmehetsz. 3 of 19 done."
    QString text = QStringLiteral("Accepted: ") + fullStop(answer).text +
                   QStringLiteral(" %1 of %2 done.").arg(done).arg(total);
    if (!nextItem.isEmpty())
        text += NextPrefix + nextItem;
    return text;
}

// Undoes the last step of acceptedAnnouncement, so it needs the same nextItem text that was passed
// there. If the announcement doesn't end with exactly that item, or the item is empty, it is
// returned whole.
QString withoutNextItem(const QString& announcement, const QString& nextItem) {
    const QString next = NextPrefix + nextItem;
    return !nextItem.isEmpty() && announcement.endsWith(next) ? announcement.chopped(next.size())
                                                              : announcement;
}

QString plusAnnouncement(int total) {
    return QStringLiteral("The extended exercise, %1 items: Start (Alt+S) begins it.").arg(total);
}

QString switchAnnouncement(const QString& title, const QStringList& stillShown) {
    // The title must bring its number and its closing full stop, as in "3. Put in the missing word
    // or suffix.", because the next sentence follows it directly.
    QString text = QStringLiteral("Exercise ") + title + QStringLiteral(" Start (Alt+S) begins it.");
    if (!stillShown.isEmpty())
        text += QStringLiteral(" Still shown from before: ") + stillShown.join(QStringLiteral(", ")) + u'.';
    return text;
}

QString clozeStartAnnouncement(const QString& person, int gaps, const QString& gap) {
    // The singular wording has both place markers too, so the same two arg() calls serve either
    // choice.
    QString text = (gaps == 1 ? QStringLiteral("Started for %1: %2 gap to fill.")
                              : QStringLiteral("Started for %1: %2 gaps to fill."))
                       .arg(person)
                       .arg(gaps);
    // The gap's description gets its full stop here and should come without one. When it is empty,
    // the announcement ends after the number of gaps.
    if (!gap.isEmpty())
        text += u' ' + gap + u'.';
    return text;
}

// The person also decides the wording: a name means gaps, an empty text means items. So 3, no
// person and "sétálok" give "Practice of 3 missed items. Next: sétálok", while 1 and "Mari" start
// with "Practice of 1 missed gap for Mari."
QString practiceAnnouncement(int count, const QString& person, const QString& first) {
    const bool gaps = !person.isEmpty();
    const QString unit = gaps ? (count == 1 ? QStringLiteral("gap") : QStringLiteral("gaps"))
                              : (count == 1 ? QStringLiteral("item") : QStringLiteral("items"));
    QString text = QStringLiteral("Practice of %1 missed %2").arg(count).arg(unit);
    if (gaps)
        text += QStringLiteral(" for ") + person;
    text += u'.';
    // The gap as the start of the text names it; the item as an accepted answer names the next.
    if (!first.isEmpty())
        text += gaps ? u' ' + first + u'.' : NextPrefix + first;
    return text;
}

// No person is passed here, so the caller says with `gaps` which noun fits. Only a count of 1
// takes the singular; 0 reads "0 items".
QString practiceLine(int left, bool gaps) {
    const QString unit = gaps ? (left == 1 ? QStringLiteral("gap") : QStringLiteral("gaps"))
                              : (left == 1 ? QStringLiteral("item") : QStringLiteral("items"));
    return QStringLiteral("Practice of your mistakes: %1 %2 left in this run.").arg(left).arg(unit);
}

QString optionAnnouncement(const QString& entry, bool on) {
    // The parentheses are needed: + binds tighter than ?:, so without them the joined text would
    // be taken as the condition.
    return entry + (on ? QStringLiteral(": on.") : QStringLiteral(": off."));
}

} // namespace Messages
} // namespace Drill
