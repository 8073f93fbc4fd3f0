/*
 * Prints a dual-circulation worksheet as an A4 PDF, built the same way as the conversion sheet.
 * The lesson fixes the level, the task count, the seed and the locale notation, and DualTasks
 * draws that many tasks from the seed. layOut prints each task's story with a blank for the change
 * in euro. It then starts a new page with the key, which repeats each story, shows the payment
 * converted to euro, and counts the change up piece by piece.
 */
#include "print/dual_circulation_worksheet.h"

#include <QLocale>
#include <QPdfWriter>
#include <vector>

#include "core/dual_circulation_wording.h"
#include "io/regional_settings.h"
#include "print/a4_pdf.h"
#include "print/report_painter.h"
#include "print/sheet_head.h"

namespace restomer {
namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

const QString kTitle = QStringLiteral("Restomer — двойно обращение: работен лист");

void layOut(ReportPainter& painter, A4Pages& pages, const DualSheetOptions& options,
            const std::vector<DualTask>& tasks) {
  const DualCirculationWording wording(options.settings);
  const QString about =
      sheetAbout(text(LevelText(*options.level, kEuro.unit)), options.seed, options.date);
  pages.startPage(sheetHeadOf(pages, kTitle, about));
  painter.paragraph(text(DualCirculationWording::Rule()), painter.font());
  pages.gap(2);
  for (std::size_t k = 0; k < tasks.size(); ++k) {
    painter.paragraph(QStringLiteral("%1. %2").arg(k + 1).arg(text(wording.Story(tasks[k]))),
                      painter.font());
    painter.paragraph(QStringLiteral("Рестото в евро: ____________ €"), painter.font());
    pages.gap(4);  // room to convert and count
  }
  pages.startPage(
      sheetHeadOf(pages, QStringLiteral("Restomer — двойно обращение: ключ с отговорите"), about));
  for (std::size_t k = 0; k < tasks.size(); ++k) {
    const DualTask& task = tasks[k];
    painter.paragraph(QStringLiteral("%1. %2").arg(k + 1).arg(text(wording.Story(task))),
                      painter.font());
    painter.paragraph(text(wording.PaymentInEuro(task)), painter.font());
    // The change is shown with the pieces Greedy picks from the euro denominations, and CountUp
    // turns that payment into one printed line per step.
    const Payment fewest = *Greedy(DenominationsOf(kEuro), task.Change());
    for (const std::string& line : wording.CountUp(task, fewest)) {
      painter.paragraph(text(line), painter.font());
    }
    pages.gap(2);
  }
}

}  // namespace

DualSheetOptions dualSheetOptionsOf(const Lesson& lesson) {
  DualSheetOptions options;
  options.level = FindLevel(lesson.level);
  // An unknown level falls back to kDefaultLevel, not to level 1 as on the conversion sheet.
  if (options.level == nullptr) options.level = FindLevel(kDefaultLevel);
  options.tasks = lesson.tasks > 0 ? lesson.tasks : kWorksheetTasks;
  options.seed = lesson.seed.value_or(NewSeed());
  options.date = QDate::currentDate();
  options.settings = regionalSettingsOf(QLocale::system());
  return options;
}

QString writeDualWorksheet(const QString& path, const DualSheetOptions& options) {
  // The tasks practice sets for the seed, in its order.
  DualTasks draw(options.seed, *options.level);
  std::vector<DualTask> tasks;
  // The tasks are drawn once here, so the question section and the key print the same tasks in the
  // same order.
  for (int k = 0; k < options.tasks; ++k) tasks.push_back(draw.Next());
  return writeA4Pdf(path, kTitle, QStringLiteral("Работният лист"), [&](QPdfWriter& writer) {
    A4Pages pages(writer);
    ReportPainter painter(pages);
    return pages.paint([&] { layOut(painter, pages, options, tasks); });
  });
}

}  // namespace restomer
