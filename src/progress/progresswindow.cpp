#include <progress/csv.h>
#include <progress/progresswindow.h>
#include <progress/source.h>

#include <QAbstractTableModel>
#include <QAccessibleWidget>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <utility>

namespace {

// A table of texts: the rows a tab shows, for the eye and for a screen reader alike.
class TextTable : public QAbstractTableModel {
public:
    // The texts are moved in and stay as they are for the model's life, so it has no change
    // signals to send; new figures mean a new table.
    TextTable(QStringList headers, QList<QStringList> rows, QObject* parent)
        : QAbstractTableModel(parent), m_headers(std::move(headers)), m_rows(std::move(rows)) {}

    // A valid parent is a cell, and a cell of a flat table has no children: both counts must be 0
    // there, or a view could take the table for a tree.
    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : int(m_headers.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
            return {};
        // value() gives an empty text for a row shorter than the headers, where at() would assert.
        return m_rows.at(index.row()).value(index.column());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QAbstractTableModel::headerData(section, orientation, role);
        return m_headers.value(section);
    }

private:
    QStringList m_headers;
    QList<QStringList> m_rows;
};

// Takes a share from 0 to 1 and rounds to a whole percent: 2 of 3 is 0.667, shown as "67 %".
QString percent(double share) {
    return QStringLiteral("%1 %").arg(qRound(share * 100.0));
}

QString localTime(qint64 msecs) {
    return QDateTime::fromMSecsSinceEpoch(msecs).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

// A notification for a screen reader alone, as the exercise windows have: shown anew with
// each text, which a screen reader speaks whatever has the focus; no size, never drawn.
// (No Q_OBJECT of its own: the factory knows it by its type.)
class Notice : public QWidget {
public:
    explicit Notice(QWidget* parent) : QWidget(parent) {
        static const bool installed = [] {
            QAccessible::installFactory(
                [](const QString& className, QObject* object) -> QAccessibleInterface* {
                    auto* notice = dynamic_cast<Notice*>(object);
                    if (notice && className == QLatin1String("QWidget"))
                        return new Accessible(notice);
                    return nullptr;
                });
            return true;
        }();
        Q_UNUSED(installed);
        setObjectName(QStringLiteral("notice"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
        hide();
    }
    void say(const QString& text) {
        hide();
        setAccessibleName(text);
        show();
    }

private:
    class Accessible : public QAccessibleWidget {
    public:
        explicit Accessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Notification) {}
        QAccessible::State state() const override {
            QAccessible::State state = QAccessibleWidget::state();
            state.offscreen = false;
            state.invisible = widget()->isHidden();
            state.focusable = false;
            return state;
        }
    };
};

// A named table with its heading above it (the heading is the table's buddy, and its
// name), in a box of its own that is hidden while the tab has nothing to show in it.
// Tab leaves the table for the next part of the page; the arrow keys move in it.
QTableView* addTable(QBoxLayout* layout, QWidget* page, const QString& name, const QString& heading) {
    auto* frame = new QWidget(page);
    frame->setObjectName(name + QStringLiteral("Box"));
    auto* box = new QVBoxLayout(frame);
    box->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(heading, frame);
    auto* view = new QTableView(frame);
    view->setObjectName(name);
    view->setAccessibleName(heading);
    view->setTabKeyNavigation(false);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    // Widths from the first rows only: a table of thousands of runs opens as fast as one of ten.
    view->horizontalHeader()->setResizeContentsPrecision(50);
    view->horizontalHeader()->setStretchLastSection(true);
    label->setBuddy(view);
    box->addWidget(label);
    box->addWidget(view);
    layout->addWidget(frame);
    return view;
}

// The table's rows replaced by `rows`, under `headers`, and its box shown. No cell is made
// current here: a screen reader takes the current cell of a table for the focus, whichever
// control has it; the table makes its first cell current as the focus arrives.
void fillTable(QTableView* view, QStringList headers, QList<QStringList> rows) {
    QAbstractItemModel* old = view->model();
    view->setModel(new TextTable(std::move(headers), std::move(rows), view));
    delete old;
    // As wide as its columns, so that it needs no horizontal scroll bar beside the chart
    // (measured before the last column stretches to the table's width).
    view->horizontalHeader()->setStretchLastSection(false);
    view->resizeColumnsToContents();
    int width = 0;
    for (int column = 0; column < view->model()->columnCount(); ++column)
        width += view->columnWidth(column);
    view->horizontalHeader()->setStretchLastSection(true);
    view->setMinimumWidth(width + 2 * view->frameWidth() + view->verticalScrollBar()->sizeHint().width());
    view->parentWidget()->show();
}

// What the chart shows, in words.
QString chartInWords(const QList<Record::RunRate>& runs) {
    const Record::RunRate& first = runs.first();
    const Record::RunRate& last = runs.last();
    if (runs.size() == 1)
        return QStringLiteral("One run, started %1: %2 right at the first try.")
            .arg(localTime(first.started), percent(first.rate()));
    double lowest = first.rate();
    double highest = first.rate();
    for (const Record::RunRate& run : runs) {
        lowest = std::min(lowest, run.rate());
        highest = std::max(highest, run.rate());
    }
    return QStringLiteral("%1 runs, started from %2 to %3: right at the first try %4 in the first "
                          "run, %5 in the latest; lowest %6, highest %7.")
        .arg(runs.size())
        .arg(localTime(first.started), localTime(last.started), percent(first.rate()), percent(last.rate()),
             percent(lowest), percent(highest));
}

// The chart of the first-try rate per run, over the time each run started.
QChart* makeChart(const QList<Record::RunRate>& runs) {
    auto* series = new QLineSeries;
    QList<QPointF> points;
    points.reserve(runs.size());
    for (const Record::RunRate& run : runs)
        points.append(QPointF(double(run.started), run.rate() * 100.0));
    series->replace(points);
    series->setPointsVisible(runs.size() <= 200);
    auto* chart = new QChart;
    chart->addSeries(series);
    chart->legend()->hide();
    auto* time = new QDateTimeAxis;
    const qint64 first = runs.first().started;
    const qint64 last = runs.last().started;
    // Runs of one or two days are told apart by their hours, longer spans by their days.
    // Three ticks leave room for a whole label of day and hour beside the chart's table.
    const bool hours = last - first < qint64(2) * 86400000;
    time->setFormat(hours ? QStringLiteral("d MMM HH:mm") : QStringLiteral("d MMM"));
    time->setTickCount(hours ? 3 : 4);
    time->setTitleText(QStringLiteral("Run started"));
    // One run alone gets an hour either side, so that its point stands inside the chart.
    const qint64 margin = last == first ? 3600000 : 0;
    time->setRange(QDateTime::fromMSecsSinceEpoch(first - margin),
                   QDateTime::fromMSecsSinceEpoch(last + margin));
    auto* rate = new QValueAxis;
    rate->setRange(0, 100);
    rate->setLabelFormat(QStringLiteral("%d %"));
    rate->setTitleText(QStringLiteral("Right at the first try"));
    chart->addAxis(time, Qt::AlignBottom);
    chart->addAxis(rate, Qt::AlignLeft);
    series->attachAxis(time);
    series->attachAxis(rate);
    return chart;
}

QChartView* addChart(QBoxLayout* layout, QWidget* page) {
    auto* view = new QChartView(page);
    view->setObjectName(QStringLiteral("chart"));
    view->setRenderHint(QPainter::Antialiasing);
    view->setAccessibleName(QStringLiteral("Chart of the first-try rate per run"));
    // No stop of the keyboard's: its figures are the summary's and the table's beside it,
    // and a screen reader finds its words in its description.
    view->setFocusPolicy(Qt::NoFocus);
    view->viewport()->setFocusPolicy(Qt::NoFocus);
    view->setMinimumSize(300, 220);
    layout->addWidget(view, 3);
    return view;
}

// Pools the tries of the runs instead of averaging their rates: runs of 1 right in 1 and 1 right
// in 3 give 2 of 4, 50 %, not the 67 % of a mean. Needs at least one run, and each run has a first
// try by the rule of Progress::runs, so the division has a divisor above 0.
QString summaryOf(int exercise, const Record::Progress& progress) {
    int tries = 0;
    int right = 0;
    for (const Record::RunRate& run : progress.runs) {
        tries += run.firstTries;
        right += run.rightAtFirstTry;
    }
    const Record::RunRate& last = progress.runs.last();
    // The last three texts go in with one arg() call, which fills their places together: the
    // percent signs they bring along are not searched for further places.
    return QStringLiteral(
               "Exercise %1: %2 %3, %4 first tries, %5 right at the first try. Latest run (%6): %7.")
        .arg(exercise)
        .arg(progress.runs.size())
        .arg(progress.runs.size() == 1 ? QStringLiteral("run") : QStringLiteral("runs"))
        .arg(tries)
        .arg(percent(double(right) / tries), localTime(last.started), percent(last.rate()));
}

// The parts of one exercise's page, made once so that the keyboard's order and what a
// screen reader has found of the page stay the same whatever the figures: the line on top
// that says what the page shows, the chart and the table of the runs, the items and the
// kinds of miss.
struct Parts {
    QLabel* summary;
    QChartView* chart;
    QTableView* runs;
    QTableView* mostMissed;
    QTableView* commonMisses;
};

Parts partsOf(QWidget* page) {
    return {page->findChild<QLabel*>(QStringLiteral("summary")),
            page->findChild<QChartView*>(QStringLiteral("chart")),
            page->findChild<QTableView*>(QStringLiteral("runs")),
            page->findChild<QTableView*>(QStringLiteral("mostMissed")),
            page->findChild<QTableView*>(QStringLiteral("commonMisses"))};
}

Parts makeParts(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    auto* summary = new QLabel(page);
    summary->setObjectName(QStringLiteral("summary"));
    summary->setWordWrap(true);
    summary->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    summary->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(summary);
    auto* top = new QHBoxLayout;
    QChartView* chart = addChart(top, page);
    QTableView* runs = addTable(top, page, QStringLiteral("runs"), QStringLiteral("First-try rate per run"));
    top->setStretch(1, 2);
    layout->addLayout(top, 3);
    auto* bottom = new QHBoxLayout;
    QTableView* mostMissed = addTable(bottom, page, QStringLiteral("mostMissed"),
                                      QStringLiteral("Items missed most often at the first try"));
    QTableView* commonMisses = addTable(bottom, page, QStringLiteral("commonMisses"),
                                        QStringLiteral("Kinds of miss that come back most"));
    layout->addLayout(bottom, 2);
    layout->addStretch(0);
    return {summary, chart, runs, mostMissed, commonMisses};
}

// The page with `text` alone on it: while its figures are read, or where there are none.
void showOnly(const Parts& parts, const QString& text) {
    parts.summary->setText(text);
    parts.summary->setAccessibleName(text);
    parts.chart->hide();
    for (QTableView* table : {parts.runs, parts.mostMissed, parts.commonMisses})
        table->parentWidget()->hide();
}

// The page of one exercise, filled from its figures; what it says first.
QString build(QWidget* page, const ProgressSource::Tab& tab, const Record::Progress& progress,
              ProgressSource& source) {
    const int exercise = tab.exercise;
    const Parts parts = partsOf(page);
    if (!progress.readable) {
        showOnly(parts, progress.locked
                            ? QStringLiteral("The record of your answers could not be read just now (another "
                                             "Mondó may be writing it). Open Progress… again in a moment.")
                            : QStringLiteral("The record of your answers could not be read."));
        return parts.summary->text();
    }
    if (progress.runs.isEmpty()) {
        showOnly(parts, QStringLiteral("No answers recorded yet in exercise %1. Its figures appear here "
                                       "after your first answers in it.")
                            .arg(exercise));
        return parts.summary->text();
    }
    parts.summary->setText(summaryOf(exercise, progress));
    parts.summary->setAccessibleName(parts.summary->text());

    QChart* old = parts.chart->chart();
    parts.chart->setChart(makeChart(progress.runs));
    delete old;
    parts.chart->setAccessibleDescription(
        chartInWords(progress.runs) + QStringLiteral(" The table First-try rate per run holds each figure."));
    parts.chart->show();

    QList<QStringList> runs;
    runs.reserve(progress.runs.size());
    for (const Record::RunRate& run : progress.runs)
        runs.append({localTime(run.started), QString::number(run.firstTries),
                     QString::number(run.rightAtFirstTry), percent(run.rate())});
    fillTable(parts.runs,
              {QStringLiteral("Run started"), QStringLiteral("First tries"), QStringLiteral("Right"),
               QStringLiteral("Rate")},
              std::move(runs));

    QList<QStringList> items;
    for (const Record::ItemMisses& missed : progress.mostMissed)
        items.append({source.itemShown(missed.item), missed.item.key, QString::number(missed.misses)});
    fillTable(parts.mostMissed, {tab.itemHeading, QStringLiteral("Key"), QStringLiteral("Missed")},
              std::move(items));
    QList<QStringList> kinds;
    for (const Record::MissCount& kind : progress.commonMisses)
        kinds.append({kind.kind, QString::number(kind.count)});
    fillTable(parts.commonMisses, {QStringLiteral("Kind of miss"), QStringLiteral("Wrong answers")},
              std::move(kinds));
    return parts.summary->text();
}

} // namespace

ProgressWindow::ProgressWindow(ProgressSource& source)
    : m_source(source), m_exercises(source.tabs()), m_filled(m_exercises.size()), m_asked(m_exercises.size()),
      m_told(m_exercises.size()) {
    setObjectName(QStringLiteral("progress"));
    setWindowTitle(QStringLiteral("Progress"));
    setAccessibleName(QStringLiteral("Progress"));
    auto* layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabs"));
    m_tabs->setAccessibleName(QStringLiteral("Exercises"));
    for (const ProgressSource::Tab& tab : std::as_const(m_exercises)) {
        const int exercise = tab.exercise;
        auto* page = new QWidget(m_tabs);
        page->setObjectName(QStringLiteral("exercise%1").arg(exercise));
        page->setAccessibleName(QStringLiteral("Exercise %1").arg(exercise));
        makeParts(page);
        m_tabs->addTab(page, QStringLiteral("Exercise &%1").arg(exercise));
    }
    m_notice = new Notice(this);
    layout->addWidget(m_tabs);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* exportButton = new QPushButton(QStringLiteral("&Export…"), this);
    exportButton->setObjectName(QStringLiteral("export"));
    exportButton->setToolTip(QStringLiteral("Every answer of the record, to a CSV file"));
    exportButton->setAccessibleDescription(exportButton->toolTip());
    auto* closeButton = new QPushButton(QStringLiteral("&Close"), this);
    closeButton->setObjectName(QStringLiteral("close"));
    buttons->addWidget(exportButton);
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);
    connect(exportButton, &QPushButton::clicked, this, &ProgressWindow::exportChosen);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    // Escape closes it too, as it closes a dialog.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        fill(index);
        // A page already read is told at once; one being read, when its figures come.
        if (m_filled[index] && m_told[index])
            tell(partsOf(m_tabs->widget(index)).summary->text());
    });
    // The keyboard goes through the page in reading order and out again: the tabs, the
    // summary, the tables, Export…, Close (the parts hidden on a page are passed over).
    QWidget* previous = m_tabs->tabBar();
    for (int index = 0; index < m_tabs->count(); ++index) {
        const Parts parts = partsOf(m_tabs->widget(index));
        for (QWidget* part :
             {static_cast<QWidget*>(parts.summary), static_cast<QWidget*>(parts.runs),
              static_cast<QWidget*>(parts.mostMissed), static_cast<QWidget*>(parts.commonMisses)}) {
            setTabOrder(previous, part);
            previous = part;
        }
    }
    setTabOrder(previous, exportButton);
    setTabOrder(exportButton, closeButton);
    resize(820, 600);
    m_readers.setMaxThreadCount(1);
}

ProgressWindow::~ProgressWindow() {
    // The tasks use this window and its source, so they must end while both still exist. Results
    // already queued are dropped with the window.
    m_readers.waitForDone();
}

// `read` runs off the window's thread and must not touch widgets; `show` may. Both outlive the
// call, so what they need has to be captured by value or live as long as the window.
template <class Result>
void ProgressWindow::read(std::function<Result()> read, std::function<void(Result)> show) {
    m_readers.start([this, read = std::move(read), show = std::move(show)] {
        Result result = read();
        // Queued to the window; dropped if the window is gone by then.
        QMetaObject::invokeMethod(
            this, [show, result = std::move(result)] { show(result); }, Qt::QueuedConnection);
    });
}

void ProgressWindow::open(int exercise, QWidget* from) {
    m_from = from;
    // The figures as they are now: the open tab is read at once, the others when chosen.
    m_filled.fill(false);
    m_told.fill(false);
    const auto tab =
        std::find_if(m_exercises.cbegin(), m_exercises.cend(),
                     [exercise](const ProgressSource::Tab& each) { return each.exercise == exercise; });
    const int at = int(tab - m_exercises.cbegin());
    const bool other = tab != m_exercises.cend() && at != m_tabs->currentIndex();
    if (other)
        m_tabs->setCurrentIndex(at); // which fills it
    else
        fill(m_tabs->currentIndex());
    show();
    raise();
    activateWindow();
    m_tabs->tabBar()->setFocus();
    // After the figures: the record is opened (and, if need be, set aside) by then.
    read<std::optional<QString>>([this] { return m_source.takeSetAside(); },
                                 [this](const std::optional<QString>& aside) {
                                     if (aside)
                                         tellSetAside(*aside);
                                 });
}

void ProgressWindow::refresh() {
    m_filled.fill(false);
    fill(m_tabs->currentIndex());
}

void ProgressWindow::fill(int index) {
    if (index < 0 || index >= m_exercises.size() || m_filled.at(index))
        return;
    m_filled[index] = true;
    const ProgressSource::Tab tab = m_exercises.at(index);
    const int exercise = tab.exercise;
    QWidget* page = m_tabs->widget(index);
    showOnly(partsOf(page), QStringLiteral("Reading the record…"));
    m_told[index] = false;
    const int asked = ++m_asked[index];
    read<Record::Progress>([this, exercise] { return m_source.progress(exercise, Top); },
                           [this, index, asked, page, tab](const Record::Progress& progress) {
                               // Figures of an earlier opening, read anew since: left out.
                               if (m_asked[index] != asked)
                                   return;
                               const QString said = build(page, tab, progress, m_source);
                               m_told[index] = true;
                               if (m_tabs->currentIndex() == index)
                                   tell(said);
                           });
}

void ProgressWindow::tell(const QString& text) {
    // Said once the window has the keyboard, after the screen reader has read the window
    // and the focus, which would cut it short.
    m_toTell = text;
    if (isActiveWindow())
        static_cast<Notice*>(m_notice)->say(std::exchange(m_toTell, QString()));
}

void ProgressWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_toTell.isEmpty())
        QTimer::singleShot(0, this, [this] {
            if (isActiveWindow() && !m_toTell.isEmpty())
                static_cast<Notice*>(m_notice)->say(std::exchange(m_toTell, QString()));
        });
}

void ProgressWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // Shown again with the window, it would repeat what it said last.
    m_notice->hide();
    if (m_from && m_from->isVisible())
        m_from->activateWindow();
}

QString ProgressWindow::lastTold() const {
    return m_notice->accessibleName();
}

QString ProgressWindow::exportTo(const QString& path) {
    if (const std::optional<QString> failed =
            ProgressCsv::writeWhole(path, ProgressCsv::answers(m_source.answers()).toUtf8()))
        return *failed;
    return {};
}

QString ProgressWindow::exportFolder() const {
    // A folder that is not there would leave the dialog in the working folder.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

void ProgressWindow::exportChosen() {
    const QString folder = exportFolder();
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("Export the answers"),
                                     QDir(folder).filePath(QStringLiteral("mondo-answers.csv")),
                                     QStringLiteral("CSV files (*.csv);;All files (*)"));
    if (path.isEmpty())
        return;
    // Written on the reader thread (a second for 100,000 answers): the window answers
    // meanwhile, and Export… waits for the file.
    auto* button = findChild<QPushButton*>(QStringLiteral("export"));
    const bool hadFocus = button->hasFocus();
    button->setEnabled(false);
    read<QString>([this, path] { return exportTo(path); },
                  [this, button, hadFocus, path](const QString& failed) {
                      button->setEnabled(true);
                      if (hadFocus)
                          button->setFocus();
                      if (failed.isEmpty())
                          QMessageBox::information(
                              this, QStringLiteral("Export"),
                              QStringLiteral("Every answer of the record was written to %1.").arg(path));
                      else
                          QMessageBox::warning(this, QStringLiteral("Export"), failed);
                  });
}

void ProgressWindow::tellSetAside(const QString& name) {
    QMessageBox::information(
        this, QStringLiteral("Progress"),
        QStringLiteral("The record of your answers could not be used (it was damaged, of "
                       "another program or of a newer version, or could not be written), "
                       "so it was set aside, not deleted, as %1, and a new record was "
                       "started. The figures here are those of the new record.")
            .arg(name));
}
