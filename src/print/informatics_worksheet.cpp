/*
 * Prints a coin-change informatics worksheet as an A4 PDF. The options carry the lesson's level,
 * task count, seed and coin set, and InformaticsTasks draws the tasks from them. layOut prints
 * each task with space for its answer. It then starts a new page and repeats each task with the
 * lines of AmountAnswer, adds a yes-or-no verdict when the question asks whether greedy gives the
 * fewest pieces, and, for small amounts, adds a table of the fewest pieces for every amount up to
 * the task's.
 */
#include "print/informatics_worksheet.h"

#include <QPdfWriter>
#include <QStringList>
#include <functional>
#include <vector>

#include "core/coin_wording.h"
#include "print/a4_pdf.h"
#include "print/fonts.h"
#include "print/report_painter.h"
#include "print/sheet_head.h"

namespace restomer {
namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

// "4: ____   3: ____   1: ____", or "да / не".
QString answerSpace(const InformaticsTask& task) {
  // A question on whether greedy gives the fewest is answered yes or no; every other question gets
  // one blank per coin, in the task's coin order.
  if (task.question == InformaticsTask::Question::kIsGreedyFewest) {
    return QStringLiteral("Отговор:   да   /   не");
  }
  QStringList blanks;
  for (std::int64_t coin : task.coins) blanks << QStringLiteral("%1: ______").arg(coin);
  return blanks.join(QStringLiteral("      "));
}

// The table of the fewest for the amounts 0 to the task's, a column each:
// how many pieces, and the last coin of the fewest way.
ReportTable fewestTable(const InformaticsTask& task) {
  const FewestTable table = FewestUpTo(task.coins, task.amount);
  ReportTable shown{QStringLiteral("Таблицата на най-малко бройки"),
                    {QStringLiteral("Сума")},
                    {ReportTable::Kind::kText},
                    {{QStringLiteral("Бройки")}, {QStringLiteral("Последна")}}};
  // There is one column per amount from 0 through task.amount inclusive, so an amount of 6 adds
  // seven columns after the label column. Headers, kinds and both rows grow together so they stay
  // aligned.
  for (std::int64_t amount = 0; amount <= task.amount; ++amount) {
    const auto at = static_cast<std::size_t>(amount);
    shown.headers << QString::number(amount);
    shown.kinds << ReportTable::Kind::kText;
    // A negative count marks an amount the coins cannot make, and it is shown as a dash.
    shown.rows[0] << (table.fewest[at] < 0 ? QStringLiteral("—")
                                           : QString::number(table.fewest[at]));
    // A last coin of 0 leaves the cell blank.
    shown.rows[1] << (table.last[at] == 0 ? QString() : QString::number(table.last[at]));
  }
  return shown;
}

void layOut(ReportPainter& painter, A4Pages& pages, const InformaticsSheetOptions& options,
            const std::vector<InformaticsTask>& tasks) {
  // The level's number and description become the shared line under the title of both sections.
  const QString about = sheetAbout(QStringLiteral("Ниво %1: %2.")
                                       .arg(options.level->number)
                                       .arg(QString::fromUtf8(options.level->description)),
                                   options.seed, options.date);
  pages.startPage(
      sheetHeadOf(pages, QStringLiteral("Restomer — информатика: работен лист"), about));
  for (std::size_t k = 0; k < tasks.size(); ++k) {
    painter.paragraph(text(InformaticsTaskText(static_cast<int>(k + 1), tasks[k])), painter.font());
    painter.paragraph(answerSpace(tasks[k]), painter.font());
    pages.gap(4);  // room to work it out
  }
  pages.startPage(
      sheetHeadOf(pages, QStringLiteral("Restomer — информатика: ключ с отговорите"), about));
  for (std::size_t k = 0; k < tasks.size(); ++k) {
    const InformaticsTask& task = tasks[k];
    // The answer text is split into lines with empty ones dropped, so each line becomes its own
    // paragraph.
    QStringList lines =
        text(AmountAnswer(task.coins, task.amount)).split(u'\n', Qt::SkipEmptyParts);
    lines.removeFirst();  // the coins, said in the task
    if (task.question == InformaticsTask::Question::kIsGreedyFewest) {
      lines << (GreedyIsFewest(task) ? QStringLiteral("Отговор: да.")
                                     : QStringLiteral("Отговор: не."));
    }
    painter.paragraph(text(InformaticsTaskText(static_cast<int>(k + 1), task)), painter.font());
    for (const QString& line : lines) painter.paragraph(line, painter.font());
    // The table grows by one column per amount, so it is printed only for amounts up to
    // kTableInKeyUpTo.
    if (task.amount <= kTableInKeyUpTo) painter.table(fewestTable(task));
  }
}

}  // namespace

InformaticsSheetOptions informaticsSheetOptionsOf(const Lesson& lesson) {
  InformaticsSheetOptions options;
  options.level = FindInformaticsLevel(lesson.level);
  // An unknown level falls back to informatics level 1.
  if (options.level == nullptr) options.level = FindInformaticsLevel(1);
  options.tasks = lesson.tasks > 0 ? lesson.tasks : kWorksheetTasks;
  options.seed = lesson.seed.value_or(NewSeed());
  options.coins = lesson.coins;
  options.date = QDate::currentDate();
  return options;
}

QString writeInformaticsWorksheet(const QString& path, const InformaticsSheetOptions& options) {
  // The lesson's coin set goes to the generator along with the seed and level, so the same three
  // values give the same tasks.
  InformaticsTasks draw(options.seed, *options.level, options.coins);
  std::vector<InformaticsTask> tasks;
  for (int k = 0; k < options.tasks; ++k) tasks.push_back(draw.Next());
  return writeA4Pdf(path, QStringLiteral("Restomer — информатика: работен лист"),
                    QStringLiteral("Работният лист"), [&](QPdfWriter& writer) {
                      A4Pages pages(writer);
                      ReportPainter painter(pages);
                      return pages.paint([&] { layOut(painter, pages, options, tasks); });
                    });
}

}  // namespace restomer
