#pragma once

// The progress window ("P&rogress…" in the Help menu of the main menu and the Options menu
// of each exercise window): per exercise a tab with the first-try rate of each run over
// time, as a chart and, for a screen reader, as a table beside it; the items missed most
// often at the first try with their keys; the kinds of miss that come back most. Export…
// writes every answer of the record to a CSV file. Built in the module
// mondo_progress_window, which links Qt Charts; the program loads it when the window is
// first opened.

#include <record/answer.h>

#include <QWidget>

#include <array>

class ProgressSource;
class QLabel;
class QTabWidget;

class ProgressWindow : public QWidget {
    Q_OBJECT

public:
    // The exercises of the tabs, in the main menu's order and numbering.
    static constexpr std::array<int, 4> Exercises{1, 2, 3, 5};
    // The items and kinds of miss each tab lists.
    static constexpr int Top = 10;

    explicit ProgressWindow(ProgressSource& source);

    // Shows the window with the record's figures as they are now, or brings it to the
    // front; the first opening after a record was set aside says so, once.
    Q_INVOKABLE void open();
    // Writes every answer to `path` as CSV; whether it was written.
    Q_INVOKABLE bool exportTo(const QString& path);

private:
    // Fills the tab of the exercise at `index` from the record, if it is not filled yet.
    void fill(int index);
    void exportChosen();
    void tellSetAside(const QString& name);

    ProgressSource& m_source;
    QTabWidget* m_tabs = nullptr;
    // Whether each tab shows the figures read at the latest opening.
    std::array<bool, Exercises.size()> m_filled{};
};
