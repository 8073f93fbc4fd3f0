// The head every page of a worksheet starts with: the sheet's title, what
// it is about (level, seed, date), and a line for the pupil's name.
#ifndef RESTOMER_PRINT_SHEET_HEAD_H_
#define RESTOMER_PRINT_SHEET_HEAD_H_

#include <QString>
#include <functional>

#include "print/a4_pages.h"

namespace restomer {

std::function<void()> sheetHeadOf(A4Pages& pages, const QString& title, const QString& about);

}  // namespace restomer

#endif  // RESTOMER_PRINT_SHEET_HEAD_H_
