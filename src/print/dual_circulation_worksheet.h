// A worksheet of January 2026 on paper: for a seed and level, prices in
// euro (and leva) paid in leva or in both, with a blank for the change in
// euro, and a key with each payment converted and counted up; an A4 PDF.
#ifndef RESTOMER_PRINT_DUAL_CIRCULATION_WORKSHEET_H_
#define RESTOMER_PRINT_DUAL_CIRCULATION_WORKSHEET_H_

#include <QDate>
#include <QString>
#include <cstdint>

#include "core/conversions.h"
#include "core/lesson.h"

namespace restomer {

struct DualSheetOptions {
  const Level* level = FindLevel(kDefaultLevel);
  int tasks = kWorksheetTasks;
  std::uint64_t seed = 0;
  QDate date;
  RegionalSettings settings;
};

// The sheet of `lesson`, dated today, in the notation of the user's
// locale: its level and tasks, and its seed or a new one.
DualSheetOptions dualSheetOptionsOf(const Lesson& lesson);

// Writes the sheet to `path`, whole or not at all; an empty string, or one
// Bulgarian line on what went wrong.
QString writeDualWorksheet(const QString& path, const DualSheetOptions& options);

}  // namespace restomer

#endif  // RESTOMER_PRINT_DUAL_CIRCULATION_WORKSHEET_H_
