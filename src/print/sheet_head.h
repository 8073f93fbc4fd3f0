// The head every page of a worksheet starts with: the sheet's title, what
// it is about (level, seed, date), and a line for the pupil's name.
#ifndef RESTOMER_PRINT_SHEET_HEAD_H_
#define RESTOMER_PRINT_SHEET_HEAD_H_

#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>

#include "print/a4_pages.h"

namespace restomer {

// What a sheet is about: "`level` Начално число: 12. Дата: 13.12.2026.",
// where `level` ends in a full stop.
QString sheetAbout(const QString& level, std::uint64_t seed, const QDate& date);

std::function<void()> sheetHeadOf(A4Pages& pages, const QString& title, const QString& about);

}  // namespace restomer

#endif  // RESTOMER_PRINT_SHEET_HEAD_H_
