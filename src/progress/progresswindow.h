#pragma once

// The progress window ("P&rogress…" in the Help menu of the main menu and the Options menu
// of each exercise window): per exercise a tab with the first-try rate of each run over
// time, as a chart and, for a screen reader, as a table beside it; the items missed most
// often at the first try with their keys; the kinds of miss that come back most. Export…
// writes every answer of the record to a CSV file. Built in the module
// mondo_progress_window, which links Qt Charts; the program loads it when the window is
// first opened.

#include <progress/source.h>
#include <record/answer.h>

#include <QPointer>
#include <QThreadPool>
#include <QWidget>

#include <functional>

class QLabel;
class QTabWidget;

class ProgressWindow : public QWidget {
    Q_OBJECT

public:
    // The items and kinds of miss each tab lists.
    static constexpr int Top = 10;

    explicit ProgressWindow(ProgressSource& source);
    // Waits for the readings still under way, which report to the window.
    ~ProgressWindow() override;

    // Shows the window, or brings it to the front, and reads the record's figures as they
    // are now; the first opening after a record was set aside says so, once. The record
    // is read off the window's thread, so that the window is on screen at once and
    // never waits for the disk or another instance's lock: a tab says "Reading the
    // record…" until its figures come.
    // It opens on the tab of `exercise` (where it has one; else on the tab it showed last),
    // with the keyboard on the tabs; the figures of the page are told to a screen reader
    // once they come, and again whenever the tab is changed.
    // Closed, it gives the keyboard back to `from` (the window it was opened from), where
    // that is still on screen.
    Q_INVOKABLE void open(int exercise = 0, QWidget* from = nullptr);
    // Reads the figures anew as they are now (after Forget): the open tab at once, the
    // others when chosen; the window stays where it is in the stacking order.
    Q_INVOKABLE void refresh();
    // Writes every answer to `path` as CSV, whole or not at all (an earlier file of that
    // name is then left as it was): nothing where it was written, otherwise the sentence
    // that says what went wrong.
    Q_INVOKABLE QString exportTo(const QString& path);
    // The folder the dialog of Export… starts in: the Documents folder, or home where
    // there is none.
    Q_INVOKABLE QString exportFolder() const;
    // What the window last told a screen reader.
    Q_INVOKABLE QString lastTold() const;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Asks for the figures of the tab at `index`, if they are not asked for yet.
    void fill(int index);
    // Runs `read` on the readers' thread and hands what it gives to `show` on the
    // window's, in the order they were asked.
    template <class Result> void read(std::function<Result()> read, std::function<void(Result)> show);
    void exportChosen();
    void tellSetAside(const QString& name);
    // Tells a screen reader `text`, at once or as soon as the window is active.
    void tell(const QString& text);

    ProgressSource& m_source;
    QTabWidget* m_tabs = nullptr;
    // The tabs, one an exercise of the lesson (ProgressSource::tabs).
    QList<ProgressSource::Tab> m_exercises;
    // Whether each tab shows the figures read at the latest opening.
    QList<bool> m_filled;
    // The number of the latest reading asked for each tab: only its figures are shown.
    QList<int> m_asked;
    // Whether each tab's figures have come since it was last read.
    QList<bool> m_told;
    QWidget* m_notice = nullptr;
    QString m_toTell;
    QPointer<QWidget> m_from;
    // One thread that reads the record for the window, one reading after another.
    QThreadPool m_readers;
};
