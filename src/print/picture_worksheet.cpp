/*
 * Prints a picture worksheet as an A4 PDF. Each task shows an item drawing and a purchase story,
 * then rows of coins and notes that the pupil circles to make the change. PictureTasks draws the
 * tasks from the seed, level and currency, and SheetLayout lays them out twice: first as the sheet
 * with a name line, then on a new page as the key, with the fewest pieces circled and counted up.
 * Each task block is first measured with drawing off, then handed to fit, then drawn, so the
 * measured and drawn sizes come from the same code.
 */
#include "print/picture_worksheet.h"

#include <QPdfWriter>
#include <algorithm>
#include <functional>
#include <vector>

#include "core/count_up.h"
#include "core/picture_practice.h"
#include "core/picture_wording.h"
#include "io/regional_settings.h"
#include "print/a4_pages.h"
#include "print/a4_pdf.h"
#include "print/fonts.h"
#include "print/item_drawing.h"
#include "print/piece_drawing.h"
#include "print/report_painter.h"
#include "print/sheet_head.h"

namespace restomer {
namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

// On paper the pieces are drawn at 80 % of their drawing size: a 1-cent
// coin is 13 mm across, a 500-euro note 64 mm wide.
constexpr double kPaperScale = 0.8;
constexpr double kPieceGapMm = 3;
constexpr double kItemMm = 22;
const QString kTitle = QStringLiteral("Restomer — работен лист с картинки");

// The pieces a pupil may circle for a change: every denomination up to it,
// as many as the change could take (the largest up to nine times, the
// others up to twice, which is as often as the fewest ever takes them).
std::vector<std::int64_t> pieceChoices(const std::vector<std::int64_t>& till, std::int64_t change) {
  std::vector<std::int64_t> pieces;
  bool largest = true;
  for (std::int64_t value : till) {
    if (value > change) continue;
    // Example: with a till of 200, 100, 50, 20, 10, 5, 2, 1 and a change of 130, the check above
    // skips 200, and 100 appears once (130 / 100 = 1, under the cap of 9). Then 50, 20, 10, 5, 2
    // and 1 appear twice each, because only the first value in `till` that fits gets the cap of 9.
    const std::int64_t copies = std::min<std::int64_t>(change / value, largest ? 9 : 2);
    pieces.insert(pieces.end(), copies, value);
    largest = false;
  }
  return pieces;
}

// Which of `choices` the fewest pieces are: the first copies of each value.
std::vector<bool> circled(const std::vector<std::int64_t>& choices, const Payment& fewest) {
  std::vector<bool> marks(choices.size());
  for (const auto& [value, count] : fewest.counts) {
    std::int64_t left = count;
    for (std::size_t k = 0; k < choices.size() && left > 0; ++k) {
      // If the choices hold fewer copies of a value than the fewest payment uses, the rest of that
      // count stays unmarked.
      if (choices[k] == value) marks[k] = true, --left;
    }
  }
  return marks;
}

// Holds references to the pages and the options, so it must not outlive them; in
// writePictureWorksheet all three live in one scope.
class SheetLayout {
 public:
  SheetLayout(A4Pages& pages, const PictureSheetOptions& options)
      : pages_(pages),
        options_(options),
        wording_(*options.currency, options.settings, options.dual_prices) {}

  void layOut(const std::vector<PictureTask>& tasks) {
    const QString about = sheetAbout(text(LevelText(*options_.level, options_.currency->unit)),
                                     options_.seed, options_.date);
    pages_.startPage(head(kTitle, about, true));
    for (std::size_t k = 0; k < tasks.size(); ++k) task(static_cast<int>(k + 1), tasks[k], false);
    pages_.startPage(
        head(QStringLiteral("Restomer — ключ към работния лист с картинки"), about, false));
    for (std::size_t k = 0; k < tasks.size(); ++k) task(static_cast<int>(k + 1), tasks[k], true);
  }

 private:
  // Hands startPage a callable rather than text. The callable keeps copies of the title, the about
  // line and the name flag, and reaches the options through `this`.
  std::function<void()> head(const QString& title, const QString& about, bool name) {
    return [this, title, about, name] {
      QFont font = windowFont();
      font.setPointSize(kTitlePoints);
      pages_.text(title, font);
      pages_.text(about, windowFont());
      pages_.text(text(PictureWording::PaperInstruction(options_.fewest)), windowFont());
      if (options_.cash_rounding != nullptr) {
        pages_.text(text(CashRoundingRule(*options_.cash_rounding)), windowFont());
      }
      if (name) pages_.text(QStringLiteral("Име: ______________________________"), windowFont());
      pages_.gap(4);
    };
  }

  // A task: its picture and story, the pieces to circle, and in the key
  // the fewest circled with the count-up below.
  void task(int number, const PictureTask& task, bool key) {
    const std::int64_t price = task.purchase.price;
    // With cash rounding the total to pay can differ from the price. The change and the pieces
    // offered are both worked out from the rounded total and the till that the rounding allows.
    const std::int64_t total = RoundCashTotal(price, rounding());
    const std::vector<std::int64_t> till = TillOf(*options_.currency, rounding());
    const Payment fewest = *Greedy(till, task.purchase.paid - total);
    const std::vector<std::int64_t> choices = pieceChoices(till, task.purchase.paid - total);
    // The question section passes empty marks, which `pieces` treats as nothing circled.
    const std::vector<bool> marks = key ? circled(choices, fewest) : std::vector<bool>();
    const auto line = [this](const std::string& said, bool draw) {
      return pages_.text(text(said), windowFont(), draw, pages_.mm(4));
    };
    // Every step returns the height it takes whether or not it draws, so block(false) measures
    // exactly what block(true) then draws.
    const auto block = [&](bool draw) {
      double height = story(number, task, draw);
      if (total != price) height += line(wording_.CashTotal(price, total), draw);
      height += pieces(choices, marks, draw);
      if (key) {
        if (total != price) height += line(wording_.CountUpFrom(price, total), draw);
        for (const CountUpStep& step : CountUpOf(fewest, total)) {
          height += line(wording_.StepLine(step), draw);
        }
        height += line(ClosingLine(wording_.Amount(task.purchase.paid)), draw);
      }
      return height + pages_.gap(5, draw);
    };
    // Measuring first gives fit the task's whole height before any part of it is drawn.
    pages_.fit(block(false));
    block(true);
  }

  double story(int number, const PictureTask& task, bool draw) {
    const double side = pages_.mm(kItemMm);
    // The picture is painted only on a drawing pass while a painter is active, yet its square
    // still counts toward the height.
    if (draw && pages_.painting()) {
      paintItem(pages_.painter(), QRectF(0, pages_.y(), side, side), task.item->key);
    }
    QFont font = windowFont();
    font.setPointSizeF(font.pointSizeF() * 1.3);
    const double said = pages_.text(QStringLiteral("%1. ").arg(number) + text(wording_.Story(task)),
                                    font, draw, side + pages_.mm(4));
    // The story sits to the right of the picture. If the story is shorter than the picture, the
    // remainder is advanced so the next step starts below the picture. Example: 15 mm of text
    // beside a 22 mm picture advances 7 mm more.
    return said + pages_.advance(std::max(0.0, side - said), draw);
  }

  // The pieces in rows as wide as the page; those marked circled.
  double pieces(const std::vector<std::int64_t>& values, const std::vector<bool>& marks,
                bool draw) {
    const double gap = pages_.mm(kPieceGapMm);
    double x = 0, rowHeight = 0, height = 0;
    const double top = pages_.y();
    for (std::size_t k = 0; k < values.size(); ++k) {
      const QSizeF mm = pieceSizeMm(*options_.currency, values[k]) * kPaperScale;
      const QSizeF size(pages_.mm(mm.width()), pages_.mm(mm.height()));
      // A piece wraps only when its row already holds a piece, so a piece wider than the page
      // still gets a row of its own.
      if (x > 0 && x + size.width() > pages_.width()) {
        height += rowHeight + gap;
        x = rowHeight = 0;
      }
      if (draw && pages_.painting()) {
        const QRectF at(QPointF(x, top + height + gap), size);
        paintPiece(pages_.painter(), at, *options_.currency, values[k]);
        if (!marks.empty() && marks[k]) circle(at);
      }
      x += size.width() + gap;
      rowHeight = std::max(rowHeight, size.height());
    }
    // The final total adds the last row and two gaps: the one above the first row and one below
    // the last.
    height += rowHeight + 2 * gap;
    return pages_.advance(height, draw);
  }

  void circle(const QRectF& piece) {
    QPainter& painter = pages_.painter();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xc0, 0x10, 0x10), pages_.mm(0.6)));
    painter.setBrush(Qt::NoBrush);
    // The ring stands 1.2 mm outside the piece; save and restore keep the pen, brush and
    // antialiasing hint from affecting later drawing.
    const double out = pages_.mm(1.2);
    painter.drawEllipse(piece.adjusted(-out, -out, out, out));
    painter.restore();
  }

  CashRounding rounding() const {
    return options_.cash_rounding != nullptr ? options_.cash_rounding->rounding
                                             : CashRounding::kNone;
  }

  A4Pages& pages_;
  const PictureSheetOptions& options_;
  PictureWording wording_;
};

}  // namespace

PictureSheetOptions pictureSheetOptionsOf(const Lesson& lesson) {
  PictureSheetOptions options;
  options.currency = lesson.currency;
  options.level = FindPictureLevel(lesson.level);
  // An unknown level falls back to the first picture level.
  if (options.level == nullptr) options.level = &PictureLevels().front();
  options.tasks = lesson.tasks > 0 ? lesson.tasks : kWorksheetTasks;
  options.seed = lesson.seed.value_or(NewSeed());
  options.fewest = lesson.fewest_pieces;
  options.cash_rounding = lesson.cash_rounding;
  options.dual_prices = lesson.dual_prices;
  options.settings = regionalSettingsOf(QLocale::system());
  options.date = QDate::currentDate();
  return options;
}

QString writePictureWorksheet(const QString& path, const PictureSheetOptions& options) {
  PictureTasks draw(options.seed, *options.level, *options.currency);
  std::vector<PictureTask> tasks;
  for (int k = 0; k < options.tasks; ++k) tasks.push_back(draw.Next());
  return writeA4Pdf(path, kTitle, QStringLiteral("Работният лист"), [&](QPdfWriter& writer) {
    A4Pages pages(writer);
    SheetLayout layout(pages, options);
    return pages.paint([&] { layout.layOut(tasks); });
  });
}

}  // namespace restomer
