/*
 * Prints a leva-to-euro worksheet as an A4 PDF. The lesson supplies the level, the task count, the
 * seed and the locale notation, and a generator seeded with that seed produces prices that become
 * conversion tasks. layOut writes the same task vector twice: first each price in leva with a
 * blank for euro, then, on a fresh page, the key with each division by the rate. Because both runs
 * read one vector, every answer in the key lines up with its numbered question.
 */
#include "print/conversion_worksheet.h"

#include <QLocale>
#include <QPdfWriter>
#include <vector>

#include "core/conversion_wording.h"
#include "io/regional_settings.h"
#include "print/a4_pdf.h"
#include "print/report_painter.h"
#include "print/sheet_head.h"

namespace restomer {
namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

const QString kTitle = QStringLiteral("Restomer — лева в евро: работен лист");

void layOut(ReportPainter& painter, A4Pages& pages, const ConversionSheetOptions& options,
            const std::vector<ConversionTask>& tasks) {
  const ConversionWording wording(options.settings);
  // The sheet and the key share this one line, so both show the same level, seed and date.
  const QString about =
      sheetAbout(text(LevelText(*options.level, kLev.unit)), options.seed, options.date);
  pages.startPage(sheetHeadOf(pages, kTitle, about));
  painter.paragraph(text(wording.Rate() + " " + ConversionWording::Instruction()), painter.font());
  pages.gap(2);
  for (std::size_t k = 0; k < tasks.size(); ++k) {
    painter.paragraph(QStringLiteral("%1. %2 = ____________ €")
                          .arg(k + 1)
                          .arg(text(wording.leva().Amount(tasks[k].leva))),
                      painter.font());
    pages.gap(4);  // room to divide
  }
  pages.startPage(
      sheetHeadOf(pages, QStringLiteral("Restomer — лева в евро: ключ с отговорите"), about));
  for (std::size_t k = 0; k < tasks.size(); ++k) {
    painter.paragraph(QStringLiteral("%1. %2").arg(k + 1).arg(text(wording.Division(tasks[k]))),
                      painter.font());
  }
}

}  // namespace

ConversionSheetOptions conversionSheetOptionsOf(const Lesson& lesson) {
  ConversionSheetOptions options;
  options.level = FindConversionLevel(lesson.level);
  // An unknown lesson level falls back to conversion level 1, so the writer has a level to
  // dereference.
  if (options.level == nullptr) options.level = FindConversionLevel(1);
  // A task count of zero or below means the default count.
  options.tasks = lesson.tasks > 0 ? lesson.tasks : kWorksheetTasks;
  options.seed = lesson.seed.value_or(NewSeed());
  options.date = QDate::currentDate();
  options.settings = regionalSettingsOf(QLocale::system());
  return options;
}

QString writeConversionWorksheet(const QString& path, const ConversionSheetOptions& options) {
  // The prices practice sets for the seed, in its order.
  TaskGenerator prices(options.seed, *options.level);
  std::vector<ConversionTask> tasks;
  // The tasks are drawn once, before the PDF is opened, so a given seed gives the same prices in
  // the same order on both pages.
  for (int k = 0; k < options.tasks; ++k) tasks.push_back(ConversionOf(prices.Next().price));
  return writeA4Pdf(path, kTitle, QStringLiteral("Работният лист"), [&](QPdfWriter& writer) {
    A4Pages pages(writer);
    ReportPainter painter(pages);
    return pages.paint([&] { layOut(painter, pages, options, tasks); });
  });
}

}  // namespace restomer
