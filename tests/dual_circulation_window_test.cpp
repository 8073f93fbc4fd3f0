// January 2026 in its window: pieces of either till put on the counter by
// click, the verdict and why, and rows read back as that kind.
#include "widgets/dual_circulation_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "core/overview.h"
#include "core/results_reader.h"
#include "core/row_filter.h"
#include "io/results_report.h"
#include "mnemonics.h"
#include "widgets/filter_bar.h"
#include "widgets/piece_button.h"
#include "widgets/piece_tray.h"
#include "widgets/practice_launcher.h"

namespace restomer {
namespace {

// Clicks the piece of the given till once for each counted piece, walking the values in the order
// of the payment's counts.
void give(DualCirculationWindow& window, const Currency& currency, const Payment& payment) {
  for (const auto& [value, count] : payment.counts) {
    for (std::int64_t k = 0; k < count; ++k) window.tillPiece(currency, value)->click();
  }
}

// One lesson of three tasks: fewest euro change given by clicks, a wrong change in leva, and a
// third task left open. Then the rows are read back, summarised, filtered and shown in a locale.
TEST(DualCirculationWindow, TakesTheChangeInEuroAndKeepsItsRows) {
  QTemporaryDir dir;
  const QString results = dir.filePath(QStringLiteral("резултати.csv"));
  Lesson lesson;
  lesson.kind = TaskKind::kDualCirculation;
  lesson.tasks = 3;
  lesson.seed = 4;
  lesson.results = results.toStdString();
  QString error;
  auto* window = qobject_cast<DualCirculationWindow*>(openPractice(lesson, true, error));
  ASSERT_NE(window, nullptr) << error.toStdString();
  EXPECT_EQ(testing::mnemonicsUsedTwice(*window), "");
  // The same value in both tills is two pieces: 1 € and 1 лв.
  ASSERT_NE(window->tillPiece(kEuro, 100), window->tillPiece(kLev, 100));
  // The practice's own fewest change is given as the right answer, all in euro.
  const Payment fewest = window->practice().Fewest();
  give(*window, kEuro, fewest);
  // Each click puts exactly one piece on the counter.
  EXPECT_EQ(window->counter()->pieces().size(), static_cast<std::size_t>(fewest.Pieces()));
  window->checkAnswer();
  EXPECT_TRUE(window->explanation()->toPlainText().startsWith(QStringLiteral("Вярно!")));
  window->nextTask();
  EXPECT_TRUE(window->counter()->pieces().empty());
  // Two 2 лв. pieces go on the counter, and then one is clicked again to take it off.
  window->tillPiece(kLev, 200)->click();
  window->tillPiece(kLev, 200)->click();
  window->counter()->pieces().front()->click();  // one taken back
  window->checkAnswer();
  const QString explained = window->explanation()->toPlainText();
  EXPECT_TRUE(explained.contains(QStringLiteral("не в лева"))) << explained.toStdString();
  // The explanation also quotes the rule with its dates.
  EXPECT_TRUE(explained.contains(QStringLiteral("От 1 до 31 януари 2026 г."))) << "the rule";
  window->nextTask();
  window->close();  // the third left open: skipped

  QFile file(results);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  // Rows are read from the raw bytes, as the overview reads them.
  const ResultsRead read = ReadResults(std::string_view(bytes.constData(), bytes.size()));
  ASSERT_EQ(read.rows.size(), 3u);
  EXPECT_EQ(read.rows[0].currency.get(), "euro");
  // The program writes amounts with a dot; the same text is shown with a comma further down.
  EXPECT_EQ(read.rows[1].typed.get(), "2.00 лв.") << "the one lev coin left on the counter";
  const Overview overview = Summarize(read.rows);
  ASSERT_EQ(overview.pupils.size(), 1u);
  // Only the first task was right.
  EXPECT_EQ(overview.pupils[0].right, 1);
  FilterBar bar;
  bar.setChoices(ChoicesOf(read.rows));
  bar.kinds()->setCurrentText(QStringLiteral("двойно обращение"));
  ASSERT_EQ(bar.filter().kind, TaskKind::kDualCirculation);
  for (const ResultRow& row : read.rows) EXPECT_TRUE(bar.filter().Takes(row));

  // The answer the program wrote is shown in the reader's notation.
  const ResultsReport report = loadResults({results}, error);
  // With a Bulgarian locale, the table shows the stored "2.00 лв." as "2,00 лв.".
  const ReportTable tasks = report.tables(QLocale(QLocale::Bulgarian))[1];
  // Found by header text; for this single pupil the column holds the wrong answer typed for the
  // task.
  const qsizetype wrong = tasks.headers.indexOf(QStringLiteral("Най-честа грешка"));
  ASSERT_EQ(tasks.rows.size(), 3);
  EXPECT_EQ(tasks.rows[1][wrong].toString(), QStringLiteral("2,00 лв."));
}

}  // namespace
}  // namespace restomer
