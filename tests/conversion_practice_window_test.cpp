// Leva into euro in its window: typed, checked by Enter, explained, and its
// rows read back as that kind by the overview and its filter.
#include "widgets/conversion_practice_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "core/overview.h"
#include "core/results_reader.h"
#include "core/row_filter.h"
#include "io/results_report.h"
#include "mnemonics.h"
#include "widgets/filter_bar.h"
#include "widgets/practice_launcher.h"

namespace restomer {
namespace {

// Drives a three-task lesson through the window and then reads the results file back. The first
// task is answered right, the second wrong, and the third is left open when the window closes, so
// exactly three rows are expected, in that order.
TEST(ConversionPracticeWindow, ChecksTheEuroTypedAndKeepsItsRows) {
  QTemporaryDir dir;
  // The Cyrillic file name means the path reaches the lesson through toStdString as UTF-8 bytes,
  // not as plain ASCII.
  const QString results = dir.filePath(QStringLiteral("резултати.csv"));
  Lesson lesson;
  lesson.kind = TaskKind::kConversion;
  lesson.level = 2;
  lesson.tasks = 3;
  lesson.seed = 12;
  lesson.results = results.toStdString();
  QString error;
  // qobject_cast gives null if openPractice returns another kind of window or nothing, and in that
  // case error carries the reason the assertion prints.
  auto* window = qobject_cast<ConversionPracticeWindow*>(openPractice(lesson, true, error));
  ASSERT_NE(window, nullptr) << error.toStdString();
  EXPECT_EQ(testing::mnemonicsUsedTwice(*window), "");
  // Copied out before answering, because nextTask replaces the window's task and the rows are
  // later compared with these values.
  const ConversionTask first = window->task();
  EXPECT_TRUE(window->question()->text().contains(QStringLiteral("Колко евро")));
  // The right answer, typed plainly and sent with Enter.
  QTest::keyClicks(window->answer(), QString::number(first.euro / 100.0, 'f', 2));
  QTest::keyClick(window->answer(), Qt::Key_Return);
  const QString explained = window->explanation()->toPlainText();
  EXPECT_TRUE(explained.startsWith(QStringLiteral("Вярно."))) << explained.toStdString();
  EXPECT_TRUE(explained.contains(QStringLiteral(" ÷ "))) << "the division";
  EXPECT_FALSE(window->checkButton()->isEnabled()) << "one answer a task";
  window->nextTask();
  EXPECT_TRUE(window->explanation()->toPlainText().isEmpty());
  EXPECT_TRUE(window->answer()->text().isEmpty());
  // The test expects this text to be judged wrong; it is sent with checkAnswer rather than Enter,
  // so both ways of checking are exercised.
  QTest::keyClicks(window->answer(), QStringLiteral("1,2,3"));
  window->checkAnswer();
  EXPECT_TRUE(window->explanation()->toPlainText().startsWith(QStringLiteral("Не е вярно")));
  window->nextTask();
  window->close();  // the third left open: skipped

  QFile file(results);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  // The string_view only borrows the bytes, so bytes must outlive the call.
  const ResultsRead read = ReadResults(std::string_view(bytes.constData(), bytes.size()));
  ASSERT_EQ(read.rows.size(), 3u);
  // The row's price holds the task's leva and its change holds the euro it converts to, in the
  // same units the task uses.
  EXPECT_EQ(read.rows[0].price, first.leva);
  EXPECT_EQ(read.rows[0].change, first.euro);
  EXPECT_EQ(read.rows[0].currency.get(), "euro") << "the answers are in euro";
  EXPECT_EQ(read.rows[2].outcome, TaskRecord::Outcome::kSkipped);
  const Overview overview = Summarize(read.rows);
  ASSERT_EQ(overview.pupils.size(), 1u);
  // No name is set, so every row belongs to one pupil, and only the first task counts as right.
  EXPECT_EQ(overview.pupils[0].right, 1);
  ASSERT_FALSE(overview.mistakes.empty());
  EXPECT_EQ(overview.mistakes[0].kind, MistakeLine::Kind::kWrongChange) << "the euro typed";
  FilterBar bar;
  bar.setChoices(ChoicesOf(read.rows));
  // The kind is chosen by its shown label. Every row, the skipped one included, must then pass the
  // filter.
  bar.kinds()->setCurrentText(QStringLiteral("лева в евро"));
  ASSERT_EQ(bar.filter().kind, TaskKind::kConversion);
  for (const ResultRow& row : read.rows) EXPECT_TRUE(bar.filter().Takes(row));

  // Priced in leva and answered in euro, as the overview's tasks say.
  const ReportTable tasks = loadResults({results}, error).tables()[1];
  // The column is found by its header text, not by its position.
  const qsizetype currency = tasks.headers.indexOf(QStringLiteral("Валута"));
  EXPECT_EQ(tasks.rows.at(0).at(currency).toString(), QStringLiteral("лев → евро"));
}

}  // namespace
}  // namespace restomer
