#include "print/sheet_head.h"

#include "print/fonts.h"
#include "print/report_painter.h"

namespace restomer {

std::function<void()> sheetHeadOf(A4Pages& pages, const QString& title, const QString& about) {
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
