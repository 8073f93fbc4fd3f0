/*
 * Sends a lesson to the worksheet writer for its task kind and returns that writer's message.
 * Informatics, picture, conversion and dual-circulation lessons each get their own sheet.
 */
#include "print/lesson_worksheet.h"

#include "print/conversion_worksheet.h"
#include "print/dual_circulation_worksheet.h"
#include "print/informatics_worksheet.h"
#include "print/picture_worksheet.h"
#include "print/worksheet.h"

namespace restomer {

QString writeLessonWorksheet(const QString& path, const Lesson& lesson) {
  switch (lesson.kind) {
    case TaskKind::kInformatics:
      return writeInformaticsWorksheet(path, informaticsSheetOptionsOf(lesson));
    case TaskKind::kPictures:
      return writePictureWorksheet(path, pictureSheetOptionsOf(lesson));
    case TaskKind::kConversion:
      return writeConversionWorksheet(path, conversionSheetOptionsOf(lesson));
    case TaskKind::kDualCirculation:
      return writeDualWorksheet(path, dualSheetOptionsOf(lesson));
    case TaskKind::kPurchases:
      // Purchases leave the switch and are written by the general worksheet below, as is any kind
      // the switch does not return for.
      break;
  }
  return writeWorksheet(path, worksheetOptionsOf(lesson));
}

}  // namespace restomer
