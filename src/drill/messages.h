#pragma once

// The texts of the program's message boxes, each written once. The session holds the
// four shared ones that windows overwrite (drill/session.h); these are the constants
// they are filled from, and the texts that never change.

#include <QString>
#include <QStringList>

namespace Drill {

// CR LF, joins the paragraphs of multi-paragraph message boxes.
extern const QString NewLine;

namespace Messages {

// What SetMessages stores.
extern const QString Title;    // "  Mondó!", the two blanks included
extern const QString Wrong;    // the wrong-answer warning of exercises 1 and 5
extern const QString Capital;  // the capital-letter warning
extern const QString FullStop; // the full-stop warning

// What the main menu's load step appends to the title: " --- " and the lesson's title
// ("10. lecke").
QString lessonSuffix(const QString& lessonTitle);
// The wrong-answer warning while the exercises 2 and 3 window has loaded last.
extern const QString WrongOfSigns;

// The ends of a run. Exercises 1 and 2 end with the first, a run of exercise 3 (and
// one abandoned by Plus) with the second, which has no blank before "Restart", the
// cloze text with the third.
extern const QString Accomplished;
extern const QString AccomplishedNoBlank;
extern const QString Completed;
// What a screen reader hears once the cloze text is complete: where the focus rests, and
// what Enter (Next, which changes nothing any more) answers.
extern const QString TextComplete;
// What a screen reader hears, after the answer and the count, where the focus goes round
// from the last open gap to an earlier one, before the gap it lands in reads its name.
extern const QString BackToFirstOpenGap;

// Solution shows this, followed by the key of the item on screen.
extern const QString SolutionPrefix;

// What a screen reader announces when an answer is accepted: the answer, how far the run
// has got, and the next item where one comes: "Accepted: Elmehetsz. 3 of 19 done. Next:
// Ihatok kávét? Answer to: you (te)." A full stop closes the answer where it has none.
QString acceptedAnnouncement(const QString& answer, int done, int total, const QString& nextItem);
// The same announcement without its next item, for a screen reader that reads the item
// with the answer box as the focus arrives there: "Accepted: Elmehetsz. 3 of 19 done."
QString withoutNextItem(const QString& announcement, const QString& nextItem);

// What a screen reader hears of the actions that show no item of their own. Plus: "The
// extended exercise, 78 items: Start (Alt+S) begins it." The exercise switched in place
// by its go-to button, with what stays on screen from before ("Exercise 3. Put in the
// missing word or suffix. Start (Alt+S) begins it. Still shown from before: the window
// title of exercise 2, the picture Answer to: you (te), the picture Allowed."); nothing is
// listed where `stillShown` is empty. Start of the cloze text: the person and the gaps, and the
// gap the focus is in where it stayed there ("Started for Mari: 24 gaps to fill. Gap 1 of
// 24: nem, after 'ma'."). An option of the Options menu ticked or cleared: "Explain
// mistakes: on."
QString plusAnnouncement(int total);
QString switchAnnouncement(const QString& title, const QStringList& stillShown);
QString clozeStartAnnouncement(const QString& person, int gaps, const QString& gap);
// The start of a practice run (Practise mistakes): what it is, its size and the item it
// asks first ("Practice of 3 missed items. Next: sétálok"; in exercise 5, with the person,
// "Practice of 1 missed gap for Mari. Gap 5 of 24: Étvágy, begins a sentence.").
// `person` is empty in exercises 1 to 3.
QString practiceAnnouncement(int count, const QString& person, const QString& first);
// The line a window shows during a practice run while "Show practice runs" is on: "Practice
// of your mistakes: 2 items left in this run." (`gaps`: exercise 5's wording).
QString practiceLine(int left, bool gaps);
QString optionAnnouncement(const QString& entry, bool on);

// Practise mistakes: the box when nothing is left to practise in the exercise, and what
// the end of a practice run adds to its message.
extern const QString NothingToPractise;
// Practise mistakes where the record could not be read (another program holds it, or it
// cannot be opened): the mistakes are not known.
extern const QString MistakesNotRead;
QString leftToPractise(int count);
// The end box of a practice run, in place of the usual run's message: what comes next,
// Practise mistakes again only while items are left to practise.
QString practiceEnd(int left);
// Practise mistakes chosen while a run with answers is under way: asked first.
extern const QString PractiseLeavesRun;
// What "Forget progress…" asks before the record is emptied; what it says once the
// record is empty; and why nothing was deleted where it could not be emptied: another
// program holds it, it or its folder cannot be written, the disk is full, the record
// cannot be reached at all, or another failure.
extern const QString ForgetProgressQuestion;
extern const QString ProgressForgotten;
extern const QString ForgetLocked;
extern const QString ForgetCannotWrite;
extern const QString ForgetDiskFull;
extern const QString ForgetUnavailable;
extern const QString ForgetFailed;

// The box at End while answers wait to be written to the record (a lock, a full disk or a
// folder that cannot be written held them back): how many, and the choice between trying
// again and ending without them.
QString answersNotKept(int count);

// The Help boxes of the exercise windows.
extern const QString HelpOfExercise1;
extern const QString HelpOfExercises2And3;
extern const QString HelpOfExercise5;

} // namespace Messages
} // namespace Drill
