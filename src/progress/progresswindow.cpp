#include <progress/csv.h>
#include <progress/progresswindow.h>
#include <progress/source.h>

#include <QAbstractTableModel>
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
#include <QShortcut>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>

namespace {

// A table of texts: the rows a tab shows, for the eye and for a screen reader alike.
class TextTable : public QAbstractTableModel {
public:
    TextTable(QStringList headers, QList<QStringList> rows, QObject* parent)
        : QAbstractTableModel(parent), m_headers(std::move(headers)), m_rows(std::move(rows)) {}

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : int(m_headers.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
            return {};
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

QString percent(double share) {
    return QStringLiteral("%1 %").arg(qRound(share * 100.0));
}

QString localTime(qint64 msecs) {
    return QDateTime::fromMSecsSinceEpoch(msecs).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

// A named table with its heading above it (the heading is the table's buddy, and its name).
QTableView* addTable(QBoxLayout* layout, QWidget* page, const QString& name, const QString& heading,
                     QStringList headers, QList<QStringList> rows) {
    auto* box = new QVBoxLayout;
    auto* label = new QLabel(heading, page);
    auto* view = new QTableView(page);
    view->setObjectName(name);
    view->setAccessibleName(heading);
    view->setModel(new TextTable(std::move(headers), std::move(rows), view));
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    // Widths from the first rows only: a table of thousands of runs opens as fast as one of ten.
    view->horizontalHeader()->setResizeContentsPrecision(50);
    view->horizontalHeader()->setStretchLastSection(true);
    view->resizeColumnsToContents();
    label->setBuddy(view);
    box->addWidget(label);
    box->addWidget(view);
    layout->addLayout(box);
    return view;
}

// The chart of the first-try rate per run, over the time each run started.
QChartView* makeChart(const QList<Record::RunRate>& runs, QWidget* page) {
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
    auto* view = new QChartView(chart, page);
    view->setObjectName(QStringLiteral("chart"));
    view->setRenderHint(QPainter::Antialiasing);
    view->setAccessibleName(QStringLiteral("Chart of the first-try rate per run"));
    view->setAccessibleDescription(
        QStringLiteral("The table First-try rate per run holds the same figures."));
    // The chart view takes the focus and says what it is; its drawing surface is no stop
    // of its own.
    view->viewport()->setFocusPolicy(Qt::NoFocus);
    view->setMinimumSize(360, 220);
    return view;
}

QString summaryOf(int exercise, const Record::Progress& progress) {
    int tries = 0;
    int right = 0;
    for (const Record::RunRate& run : progress.runs) {
        tries += run.firstTries;
        right += run.rightAtFirstTry;
    }
    const Record::RunRate& last = progress.runs.last();
    return QStringLiteral(
               "Exercise %1: %2 %3, %4 first tries, %5 right at the first try. Latest run (%6): %7.")
        .arg(exercise)
        .arg(progress.runs.size())
        .arg(progress.runs.size() == 1 ? QStringLiteral("run") : QStringLiteral("runs"))
        .arg(tries)
        .arg(percent(double(right) / tries), localTime(last.started), percent(last.rate()));
}

// The page of one exercise emptied, with the line on top that says what it shows.
QLabel* clear(QWidget* page, QVBoxLayout*& layout) {
    delete page->layout();
    qDeleteAll(page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    layout = new QVBoxLayout(page);
    auto* summary = new QLabel(page);
    summary->setObjectName(QStringLiteral("summary"));
    summary->setWordWrap(true);
    summary->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    summary->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(summary);
    return summary;
}

// The page while its figures are read.
void showReading(QWidget* page) {
    QVBoxLayout* layout = nullptr;
    QLabel* summary = clear(page, layout);
    summary->setText(QStringLiteral("Reading the record…"));
    summary->setAccessibleName(summary->text());
    layout->addStretch();
}

// The page of one exercise, made anew from its figures.
void build(QWidget* page, int exercise, const Record::Progress& progress) {
    QVBoxLayout* layout = nullptr;
    QLabel* summary = clear(page, layout);
    if (!progress.readable) {
        summary->setText(
            progress.locked ? QStringLiteral("The record of your answers could not be read just now (another "
                                             "Mondó may be writing it). Open Progress… again in a moment.")
                            : QStringLiteral("The record of your answers could not be read."));
        summary->setAccessibleName(summary->text());
        layout->addStretch();
        return;
    }
    if (progress.runs.isEmpty()) {
        summary->setText(QStringLiteral("No answers recorded yet in exercise %1. Its figures appear here "
                                        "after your first answers in it.")
                             .arg(exercise));
        summary->setAccessibleName(summary->text());
        layout->addStretch();
        return;
    }
    summary->setText(summaryOf(exercise, progress));
    summary->setAccessibleName(summary->text());

    auto* top = new QHBoxLayout;
    top->addWidget(makeChart(progress.runs, page), 3);
    QList<QStringList> runs;
    runs.reserve(progress.runs.size());
    for (const Record::RunRate& run : progress.runs)
        runs.append({localTime(run.started), QString::number(run.firstTries),
                     QString::number(run.rightAtFirstTry), percent(run.rate())});
    addTable(top, page, QStringLiteral("runs"), QStringLiteral("First-try rate per run"),
             {QStringLiteral("Run started"), QStringLiteral("First tries"), QStringLiteral("Right"),
              QStringLiteral("Rate")},
             std::move(runs));
    layout->addLayout(top, 3);
    top->setStretch(1, 2);

    auto* bottom = new QHBoxLayout;
    QList<QStringList> items;
    for (const Record::ItemMisses& missed : progress.mostMissed) {
        const QString item = missed.item.context.isEmpty()
                                 ? QString::number(missed.item.slot)
                                 : QStringLiteral("%1, %2").arg(missed.item.slot).arg(missed.item.context);
        items.append({item, missed.item.key, QString::number(missed.misses)});
    }
    addTable(bottom, page, QStringLiteral("mostMissed"),
             QStringLiteral("Items missed most often at the first try"),
             {exercise == 5 ? QStringLiteral("Gap") : QStringLiteral("Item"), QStringLiteral("Key"),
              QStringLiteral("Missed")},
             std::move(items));
    QList<QStringList> kinds;
    for (const Record::MissCount& kind : progress.commonMisses)
        kinds.append({kind.kind, QString::number(kind.count)});
    addTable(bottom, page, QStringLiteral("commonMisses"),
             QStringLiteral("Kinds of miss that come back most"),
             {QStringLiteral("Kind of miss"), QStringLiteral("Wrong answers")}, std::move(kinds));
    layout->addLayout(bottom, 2);
}

} // namespace

ProgressWindow::ProgressWindow(ProgressSource& source) : m_source(source) {
    setObjectName(QStringLiteral("progress"));
    setWindowTitle(QStringLiteral("Progress"));
    setAccessibleName(QStringLiteral("Progress"));
    auto* layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabs"));
    m_tabs->setAccessibleName(QStringLiteral("Exercises"));
    for (const int exercise : Exercises) {
        auto* page = new QWidget(m_tabs);
        page->setObjectName(QStringLiteral("exercise%1").arg(exercise));
        page->setAccessibleName(QStringLiteral("Exercise %1").arg(exercise));
        m_tabs->addTab(page, QStringLiteral("Exercise &%1").arg(exercise));
    }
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
    connect(m_tabs, &QTabWidget::currentChanged, this, &ProgressWindow::fill);
    resize(820, 600);
    m_readers.setMaxThreadCount(1);
}

ProgressWindow::~ProgressWindow() {
    m_readers.waitForDone();
}

template <class Result>
void ProgressWindow::read(std::function<Result()> read, std::function<void(Result)> show) {
    m_readers.start([this, read = std::move(read), show = std::move(show)] {
        Result result = read();
        // Queued to the window; dropped if the window is gone by then.
        QMetaObject::invokeMethod(
            this, [show, result = std::move(result)] { show(result); }, Qt::QueuedConnection);
    });
}

void ProgressWindow::open() {
    // The figures as they are now: the open tab is read at once, the others when chosen.
    m_filled = {};
    fill(m_tabs->currentIndex());
    show();
    raise();
    activateWindow();
    // After the figures: the record is opened (and, if need be, set aside) by then.
    read<std::optional<QString>>([this] { return m_source.takeSetAside(); },
                                 [this](const std::optional<QString>& aside) {
                                     if (aside)
                                         tellSetAside(*aside);
                                 });
}

void ProgressWindow::refresh() {
    m_filled = {};
    fill(m_tabs->currentIndex());
}

void ProgressWindow::fill(int index) {
    if (index < 0 || index >= int(Exercises.size()) || m_filled.at(std::size_t(index)))
        return;
    m_filled.at(std::size_t(index)) = true;
    const int exercise = Exercises.at(std::size_t(index));
    QWidget* page = m_tabs->widget(index);
    showReading(page);
    const int asked = ++m_asked.at(std::size_t(index));
    read<Record::Progress>([this, exercise] { return m_source.progress(exercise, Top); },
                           [this, index, asked, page, exercise](const Record::Progress& progress) {
                               // Figures of an earlier opening, read anew since: left out.
                               if (m_asked.at(std::size_t(index)) == asked)
                                   build(page, exercise, progress);
                           });
}

QString ProgressWindow::exportTo(const QString& path) {
    if (const std::optional<QString> failed =
            ProgressCsv::writeWhole(path, ProgressCsv::answers(m_source.answers()).toUtf8()))
        return *failed;
    return {};
}

void ProgressWindow::exportChosen() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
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
