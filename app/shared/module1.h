#pragma once

// Module1: the little state every window shares, the message texts, the keyboard map
// for English keyboards, and the small services of placement, always-on-top, message
// boxes and the random source.

#include <QChar>
#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

namespace Module1 {

// Code of the chosen exercise: 0 before the first choice, then 1, 2, 3 or 5.
extern int ExerciseNo;
// 0 until the splash window has closed once, then 1.
extern int AboutSeen;

// CR LF, joins the paragraphs of multi-paragraph message boxes.
extern const QString NewLine;

extern QString MsgTitle;
extern QString MsgWrong;
extern QString MsgCapital;
extern QString MsgFullStop;

// The legend of the keyboard map shown by every "Char" button (88 characters).
extern const QString KeyLegend;

// Puts every shared value back to its start value (the state of a fresh program).
void resetState();

// Fills the four message texts, overwriting what they hold.
void SetMessages();

// Replaces a typed punctuation character by the Hungarian letter it stands for;
// any other character is left unchanged.
void HunKey(QChar& key);
// The same mapping applied to the text a key press is about to insert: a single
// mapped character is replaced, anything else is returned unchanged.
QString HunKey(const QString& typed);

// Maps the Windows font families of the layout to free fonts that draw every
// Hungarian letter. Called once at start-up.
void installFontSubstitutions();

// Moves a window, keeping its size, to the middle of its screen (outer size).
void CenterForm(QWidget* window);

// Keeps a window above all others or releases it, without moving or resizing it.
void setTopmost(QWidget* window, bool topmost);

// A modal message box with an OK button only, over `parent`. Returns when the
// learner has closed it.
void MsgBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text);

// The one random source of the program: a number r with 0 <= r < 1.
double Rnd();
// Seeds the random source, so that a sequence of draws can be replayed.
void seedRandom(quint32 seed);
// Replaces the random source (an empty function restores the built-in one).
void setRandomSource(std::function<double()> source);

// Draws uniformly among the slots lo..hi for which isOpen is true, with one number
// of the random source. Returns -1 when no slot of the range is open.
int drawOpenSlot(int lo, int hi, const std::function<bool(int)>& isOpen);

} // namespace Module1
