/*
 * Builds a worksheet head's "about" line from the level text, seed and date, and returns a
 * function that writes the head onto the pages: the title at kTitlePoints, the about line, a name
 * line, then a 4 mm gap.
 */
#include "print/sheet_head.h"

#include "io/date_text.h"
#include "print/fonts.h"
#include "print/report_painter.h"

namespace restomer {

QString sheetAbout(const QString& level, std::uint64_t seed, const QDate& date) {
  return QStringLiteral("%1 Начално число: %2. Дата: %3.").arg(level).arg(seed).arg(dayText(date));
}

std::function<void()> sheetHeadOf(A4Pages& pages, const QString& title, const QString& about) {
  // `pages` is captured by reference, so it must outlive the returned function; `title` and
  // `about` are copied into it.
  return [&pages, title, about] {
    QFont font = windowFont();
    font.setPointSize(kTitlePoints);
    pages.text(title, font);
    pages.text(about, windowFont());
    pages.text(QStringLiteral("Име: ______________________________"), windowFont());
    pages.gap(4);
  };
}

}  // namespace restomer
