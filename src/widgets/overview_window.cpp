/*
 * Shows one or more results files or folders in one window: reload() reads them into report_,
 * refills the filter bar's choices and calls showFiltered(), which applies the filter and refills
 * each table tab and both charts. A file watcher and a two-second timer both call
 * reloadIfChanged(), which reloads only when resultsState() differs from the state recorded at the
 * last read. Each table tab shows its model through a sorting proxy, and activating a row of the
 * first tab opens a pupil's page. The buttons copy the shown table or write a report or slips
 * beside the first path.
 */
#include "widgets/overview_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "io/results_sources.h"
#include "print/report.h"
#include "print/slips.h"
#include "widgets/chart_view.h"
#include "widgets/filter_bar.h"

namespace restomer {
namespace {

// How often the file is looked at: a row any computer appends shows within
// this and the time it takes to read.
constexpr int kPollMs = 2'000;
// The files watched for changes at most: each costs the system a handle.
constexpr qsizetype kMostWatched = 256;

// The cell as the table shows it, and its value for sorting.
QStandardItem* itemOf(const QVariant& cell, ReportTable::Kind kind) {
  // The text shown comes from cellText(); the raw value in Qt::UserRole is what the proxy sorts
  // by, so numbers sort by value, not as text.
  auto* item = new QStandardItem(cellText(cell, kind));
  item->setData(cell, Qt::UserRole);
  item->setEditable(false);
  // Values of every kind but text and time are right-aligned.
  if (kind != ReportTable::Kind::kText && kind != ReportTable::Kind::kTime) {
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  return item;
}

void fill(QStandardItemModel* model, const ReportTable& table) {
  model->clear();
  // clear() also drops the headers, so they are set again on each fill.
  model->setHorizontalHeaderLabels(table.headers);
  for (const QVariantList& row : table.rows) {
    QList<QStandardItem*> items;
    for (qsizetype column = 0; column < row.size(); ++column) {
      // kinds needs an entry for each column of every row.
      items << itemOf(row[column], table.kinds[column]);
    }
    model->appendRow(items);
  }
}

QTableView* tableView(QAbstractItemModel* model, const QString& name) {
  auto* view = new QTableView;
  view->setModel(model);
  // Headings wrap at their spaces, so that a class's twelve columns fit.
  view->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter) |
                                                Qt::Alignment(Qt::TextWordWrap));
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setAlternatingRowColors(true);
  view->verticalHeader()->hide();
  view->setAccessibleName(name);
  return view;
}

// Each column as wide as its cells and its heading's widest word, the
// header as high as its wrapped headings.
void fitColumns(QTableView* view) {
  QHeaderView* header = view->horizontalHeader();
  const QFontMetrics metrics(header->font());
  const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin) + 8;
  int lines = 1;
  for (int column = 0; column < view->model()->columnCount(); ++column) {
    const QString heading = view->model()->headerData(column, Qt::Horizontal).toString();
    int word = 0;
    for (const QString& part : heading.split(u' ')) {
      word = std::max(word, metrics.horizontalAdvance(part));
    }
    // A heading "Верни отговори" whose widest word is 60 pixels, with a margin of 16 and cells
    // needing 40, gets a width of 76. The cast reaches the public base declaration of
    // sizeHintForColumn(), and the call still goes to the table's own override.
    const int width =
        std::max(static_cast<QAbstractItemView*>(view)->sizeHintForColumn(column), word + margin);
    header->resizeSection(column, width);
    // The wrapped height divided by the line spacing gives the heading's line count; the tallest
    // heading sets the header's fixed height.
    lines = std::max(
        lines, metrics.boundingRect(QRect(0, 0, width - margin, 10'000), Qt::TextWordWrap, heading)
                       .height() /
                   metrics.lineSpacing());
  }
  header->setFixedHeight(lines * metrics.lineSpacing() + margin);
}

// The numbers of a chart, as wide as they are.
QTableView* numbersView(QAbstractItemModel* numbers, const QString& name) {
  QTableView* view = tableView(numbers, name);
  // Chart numbers are not passed through fitColumns(); instead the header keeps each column at the
  // width of its contents.
  view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  return view;
}

QWidget* chartWithNumbers(ChartView* chart, QStandardItemModel* numbers, const QString& name) {
  auto* splitter = new QSplitter(Qt::Vertical);
  splitter->addWidget(chart);
  splitter->addWidget(numbersView(numbers, name));
  // The chart takes three parts of the height for every one part given to the numbers.
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 1);
  return splitter;
}

void showChart(ChartView* view, QStandardItemModel* numbers, const Chart& chart) {
  view->setChart(chart);
  // The numbers under a chart are the chart's own table, filled the same way as the result tables.
  fill(numbers, chartTable(chart));
}

// "5а — Restomer: резултати": the window names the first file or folder.
QString titleOf(const QStringList& paths) {
  // No paths give an empty name; one path "5а" gives "5а — Restomer: резултати", and three give
  // "5а и още 2 — Restomer: резултати".
  const QString first = paths.isEmpty() ? QString() : QFileInfo(paths.front()).fileName();
  return QStringLiteral("%1%2 — Restomer: резултати")
      .arg(first, paths.size() > 1 ? QStringLiteral(" и още %1").arg(paths.size() - 1) : QString());
}

}  // namespace

OverviewWindow::OverviewWindow(const QStringList& paths, QWidget* parent)
    : QWidget(parent), paths_(paths) {
  setWindowTitle(titleOf(paths));
  createControls();
  // reload() runs once here so the window opens already filled; only later changes come through
  // the watcher and the poll.
  reload();
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &OverviewWindow::reloadIfChanged);
  poll_.setInterval(kPollMs);
  // The timer and the watcher share one slot; whichever fires first after a change reloads, and
  // the other then finds the state unchanged and does nothing.
  connect(&poll_, &QTimer::timeout, this, &OverviewWindow::reloadIfChanged);
  poll_.start();
  resize(1000, 620);
}

void OverviewWindow::createControls() {
  status_ = new QLabel;
  status_->setWordWrap(true);
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  filterBar_ = new FilterBar;
  connect(filterBar_, &FilterBar::changed, this, &OverviewWindow::showFiltered);
  tabs_ = new QTabWidget;
  // A default ResultsReport gives the tab layout: one tab, model and view per table.
  // showFiltered() fills models_ and views_ by index from report_.tables(), so both must yield
  // tables in the same number and order.
  for (const ReportTable& table : ResultsReport().tables()) {
    auto* model = new QStandardItemModel(this);
    auto* sorted = new QSortFilterProxyModel(this);
    sorted->setSourceModel(model);
    sorted->setSortRole(Qt::UserRole);
    QTableView* view = tableView(sorted, table.title);
    view->setSortingEnabled(true);
    view->sortByColumn(-1, Qt::AscendingOrder);  // the file's order until a header is clicked
    tabs_->addTab(view, table.title);
    models_.push_back(model);
    views_.push_back(view);
  }
  tabs_->addTab(createCharts(), QStringLiteral("Графики"));

  views_.front()->setToolTip(
      QStringLiteral("Enter или двойно щракване отваря задачите на ученика."));
  connect(views_.front(), &QTableView::activated, this, [this](const QModelIndex& index) {
    // Activation gives a proxy index; mapping it to the source row undoes any sorting, and that
    // row number is taken as the pupil's index.
    const auto* sorted = static_cast<const QSortFilterProxyModel*>(index.model());
    showPupil(sorted->mapToSource(index).row());
  });

  auto* copy = new QPushButton(QStringLiteral("Ко&пирай"));
  copy->setToolTip(
      QStringLiteral("Копира показаната таблица; поставя се в колони във всяка "
                     "програма за таблици."));
  connect(copy, &QPushButton::clicked, this,
          [this] { QApplication::clipboard()->setText(shownTable()); });
  auto* pdf = new QPushButton(QStringLiteral("&PDF…"));
  connect(pdf, &QPushButton::clicked, this,
          [this] { exportReport(QStringLiteral("pdf"), QStringLiteral("PDF (*.pdf)")); });
  auto* excel = new QPushButton(QStringLiteral("&Excel…"));
  connect(excel, &QPushButton::clicked, this,
          [this] { exportReport(QStringLiteral("xlsx"), QStringLiteral("Excel (*.xlsx)")); });
  auto* slips = new QPushButton(QStringLiteral("&Листчета…"));
  slips->setToolTip(
      QStringLiteral("По една страница за всеки показан ученик, за папката му или за "
                     "родителите: уроците, верните и какво да упражнява."));
  // Slips use the same export path as the PDF report, with "листчета" as the suggested name and
  // writeSlips() in place of writeReport().
  connect(slips, &QPushButton::clicked, this, [this] {
    exportReport(QStringLiteral("pdf"), QStringLiteral("PDF (*.pdf)"), QStringLiteral("листчета"));
  });
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(copy);
  buttons->addStretch();
  for (QPushButton* button : {pdf, excel, slips}) buttons->addWidget(button);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(status_);
  layout->addWidget(filterBar_);
  layout->addWidget(tabs_);
  layout->addLayout(buttons);
}

QWidget* OverviewWindow::createCharts() {
  mistakesChart_ = new ChartView;
  lessonsChart_ = new ChartView;
  mistakesNumbers_ = new QStandardItemModel(this);
  lessonsNumbers_ = new QStandardItemModel(this);
  auto* charts = new QSplitter(Qt::Horizontal);
  charts->addWidget(chartWithNumbers(mistakesChart_, mistakesNumbers_,
                                     QStringLiteral("Грешки по монети и банкноти, числата")));
  charts->addWidget(
      chartWithNumbers(lessonsChart_, lessonsNumbers_, QStringLiteral("Верни по уроци, числата")));
  return charts;
}

void OverviewWindow::reloadIfChanged() {
  if (resultsState(paths_) != filesRead_) reload();
}

void OverviewWindow::reload() {
  // The state is recorded before reading, so a file that changes during the read differs on the
  // next check and is read again.
  filesRead_ = resultsState(paths_);
  QString error;
  ResultsReport report = loadResults(paths_, error);
  // A watched file that is replaced is no longer watched; new files in a
  // folder, and the files of a school's folder, are found by the poll.
  const QStringList unwatched =
      paths_ + (report.files.size() <= kMostWatched ? report.files : QStringList());
  // The given paths are always watched; the report's files are watched only while there are at
  // most kMostWatched of them.
  for (const QString& path : unwatched) {
    if (!watcher_.files().contains(path) && !watcher_.directories().contains(path)) {
      watcher_.addPath(path);
    }
  }
  // On an error the status shows it, and report_, the tables and the choices keep the last good
  // read; the watches above are still added.
  if (!error.isEmpty()) {
    status_->setText(error);
    return;
  }
  report_ = std::move(report);
  // setChoices() holds back changed(), so showFiltered() is called here directly.
  filterBar_->setChoices(ChoicesOf(report_.rows));
  showFiltered();
}

void OverviewWindow::showFiltered() {
  // The filter is applied first, because tables() and the charts below all read the filtered
  // report.
  report_.setFilter(filterBar_->filter());
  const std::vector<ReportTable> tables = report_.tables();
  for (std::size_t k = 0; k < tables.size(); ++k) {
    fill(models_[k], tables[k]);
    fitColumns(views_[k]);
  }
  showChart(mistakesChart_, mistakesNumbers_, mistakesChart(report_));
  showChart(lessonsChart_, lessonsNumbers_,
            lessonsChart(QStringLiteral("Верни по уроци"), report_.overview.lessons));
  // The status names the sources, the row count and the time of the read, followed by any notes.
  QString status = QStringLiteral("%1: %2 реда, прочетени в %3.")
                       .arg(report_.sources())
                       .arg(report_.rows.size())
                       .arg(report_.taken.toString(QStringLiteral("HH:mm:ss")));
  for (const QString& note : report_.notes()) status += QLatin1Char(' ') + note;
  status_->setText(status);
}

QWidget* OverviewWindow::showPupil(int pupil) {
  // An index outside the pupils, such as -1, opens nothing and gives nullptr.
  if (pupil < 0 || static_cast<std::size_t>(pupil) >= report_.overview.pupils.size()) {
    return nullptr;
  }
  const ReportTable table = report_.pupilTable(static_cast<std::size_t>(pupil));
  auto* page = new QDialog(this);
  // The page deletes itself on closing; its models are its children and go with it.
  page->setAttribute(Qt::WA_DeleteOnClose);
  page->setWindowTitle(QStringLiteral("%1 — Restomer").arg(table.title));
  auto* summary = new QLabel(report_.pupilSummary(static_cast<std::size_t>(pupil)));
  summary->setWordWrap(true);
  summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* model = new QStandardItemModel(page);
  fill(model, table);
  QTableView* view = tableView(model, table.title);
  fitColumns(view);
  const ReportTable lessons = report_.pupilLessons(static_cast<std::size_t>(pupil));
  auto* chart = new ChartView;
  auto* numbers = new QStandardItemModel(page);
  showChart(chart, numbers, lessonsChart(lessons.title, report_.overview.pupils[pupil].lessons));
  auto* byLesson = new QSplitter(Qt::Horizontal);
  byLesson->addWidget(chart);
  byLesson->addWidget(numbersView(numbers, lessons.title));
  auto* parts = new QSplitter(Qt::Vertical);
  parts->addWidget(view);
  parts->addWidget(byLesson);
  auto* close = new QDialogButtonBox(QDialogButtonBox::Close);
  // The Close button rejects the dialog, which closes it and, with WA_DeleteOnClose, deletes it.
  connect(close, &QDialogButtonBox::rejected, page, &QDialog::reject);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(summary);
  layout->addWidget(parts);
  layout->addWidget(close);
  page->resize(860, 600);
  page->show();
  return page;
}

QString OverviewWindow::shownTable() const {
  // Reading through the view's model, which is the proxy, copies rows in the order shown and cells
  // as displayed, not their raw values.
  const QAbstractItemModel* model = views_.at(tabs_->currentIndex())->model();
  QStringList headers;
  for (int column = 0; column < model->columnCount(); ++column) {
    headers << model->headerData(column, Qt::Horizontal).toString();
  }
  QList<QStringList> rows;
  for (int row = 0; row < model->rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < model->columnCount(); ++column) {
      cells << model->index(row, column).data().toString();
    }
    rows << cells;
  }
  return tabSeparated(headers, rows);
}

void OverviewWindow::exportReport(const QString& extension, const QString& filter,
                                  const QString& slips) {
  // Beside the first file or in the first folder, named after it.
  const QFileInfo first(paths_.value(0));
  const QString name = slips.isEmpty() ? first.completeBaseName() : slips;
  // For a first path "5а.csv" the PDF report suggests "5а.pdf" beside it and slips suggest
  // "листчета.pdf"; for a folder, the file goes inside it.
  const QString suggested = (first.isDir() ? QDir(first.absoluteFilePath()) : first.dir())
                                .filePath(name + QLatin1Char('.') + extension);
  const QString path =
      QFileDialog::getSaveFileName(this, QStringLiteral("Запиши отчета"), suggested, filter);
  // A cancelled dialog returns an empty path, and nothing is written.
  if (path.isEmpty()) return;
  // Both writers return an error text that is empty on success, and both receive report_ with the
  // filter bar's filter set on it.
  const QString error = slips.isEmpty() ? writeReport(path, report_) : writeSlips(path, report_);
  if (!error.isEmpty()) {
    QMessageBox::warning(this, windowTitle(), error);
  } else {
    QMessageBox::information(this, windowTitle(),
                             (slips.isEmpty() ? QStringLiteral("Отчетът е записан в „%1“.")
                                              : QStringLiteral("Листчетата са записани в „%1“."))
                                 .arg(QDir::toNativeSeparators(path)));
  }
}

}  // namespace restomer
