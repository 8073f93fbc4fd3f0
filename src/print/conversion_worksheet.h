// A worksheet of leva into euro on paper: for a seed and level, prices in
// leva with a blank for each in euro, and a key with every division by the
// rate and its rounding to the cent; an A4 PDF.
#ifndef RESTOMER_PRINT_CONVERSION_WORKSHEET_H_
#define RESTOMER_PRINT_CONVERSION_WORKSHEET_H_

#include <QDate>
#include <QString>
#include <cstdint>

#include "core/conversions.h"
#include "core/lesson.h"

namespace restomer {

struct ConversionSheetOptions {
  const Level* level = FindConversionLevel(1);
  int tasks = kWorksheetTasks;
  std::uint64_t seed = 0;
  QDate date;
  RegionalSettings settings;
};

// The sheet of `lesson`, dated today, in the notation of the user's
// locale: its level and tasks, and its seed or a new one.
ConversionSheetOptions conversionSheetOptionsOf(const Lesson& lesson);

// Writes the sheet to `path`, whole or not at all; an empty string, or one
// Bulgarian line on what went wrong.
QString writeConversionWorksheet(const QString& path, const ConversionSheetOptions& options);

}  // namespace restomer

#endif  // RESTOMER_PRINT_CONVERSION_WORKSHEET_H_
