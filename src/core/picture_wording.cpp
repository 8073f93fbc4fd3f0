/*
 * Builds the Bulgarian sentences of picture practice from a task, a PictureCheck or a count-up
 * step. Each amount goes through AmountText and then the shared PracticeWording's Denomination.
 * The voice versions spell amounts with AmountInWords in the given currency instead. VerdictLines
 * reads what PicturePractice::Check filled in: the record's change, the sum and piece counts given
 * and fewest, and the missing and unneeded payments. The two instruction texts are static and need
 * no object.
 */
#include "core/picture_wording.h"

#include "core/amount_text.h"
#include "core/amount_words.h"

namespace restomer {
namespace {

// A sentence's full stop, unless it ends with one already ("… 5 лв.").
std::string Stopped(std::string text) {
  if (!text.ends_with('.')) text += '.';
  return text;
}

}  // namespace

std::string PictureWording::Amount(std::int64_t hundredths) const {
  // Denomination parses the text back into hundredths. A whole sum loses its hundredths: 500
  // becomes "5" followed by the unit, while 220 keeps ",20" in the user's notation.
  return numbers_.Denomination(AmountText(hundredths));
}

std::string PictureWording::Story(const PictureTask& task) const {
  // In both currencies, the price is as shops showed it, to the hundredth.
  const std::string price =
      dual_prices_ ? numbers_.Price(task.purchase.price) : Amount(task.purchase.price);
  // Stopped is applied to the whole sentence because the amount paid may already end with the
  // unit's own dot.
  return Stopped("Клиентът купува " + std::string(task.item->name) + " за " + price + " и дава " +
                 Amount(task.purchase.paid));
}

std::string PictureWording::CashTotal(std::int64_t price, std::int64_t total) const {
  return "В брой се плащат " + Amount(total) + ": " + Amount(price) + ", закръглени до 5 цента.";
}

std::string PictureWording::CountUpFrom(std::int64_t price, std::int64_t total) const {
  return "Броим от закръглената сума " + Amount(total) + ", не от " + Amount(price) + ".";
}

std::string PictureWording::StoryInWords(const PictureTask& task) const {
  return "Клиентът купува " + std::string(task.item->name) + " за " +
         AmountInWords(task.purchase.price, currency_) + " и дава " +
         AmountInWords(task.purchase.paid, currency_) + ". Върни рестото.";
}

std::string PictureWording::Instruction(bool fewest) {
  return fewest ? "Върни рестото с най-малко монети и банкноти: сложи ги на тезгяха и "
                  "натисни „Готово“."
                : "Върни рестото: сложи монети и банкноти на тезгяха и натисни „Готово“.";
}

std::string PictureWording::PaperInstruction(bool fewest) {
  return fewest ? "Огради най-малко монети и банкноти, които правят рестото."
                : "Огради монети и банкноти, които правят рестото.";
}

std::vector<std::string> PictureWording::VerdictLines(const PictureCheck& check) const {
  const std::int64_t change = check.record.change;
  if (check.IsRight()) {
    std::vector<std::string> lines = {Stopped("Вярно! Рестото е " + Amount(change))};
    // A right answer with more pieces than the fewest happens only when the lesson does not
    // require the fewest. With 3 pieces given and 2 fewest, this adds "Може и с по-малко: 2 вместо
    // 3."
    if (check.given_pieces > check.fewest_pieces) {
      lines.push_back("Може и с по-малко: " + std::to_string(check.fewest_pieces) + " вместо " +
                      std::to_string(check.given_pieces) + ".");
    }
    return lines;
  }
  std::vector<std::string> lines = {Stopped("Не е вярно. Рестото е " + Amount(change))};
  if (!check.SumIsRight()) {
    lines.push_back(Stopped("Ти даде " + Amount(check.given_sum)));
  } else {
    lines.push_back("Сумата е вярна, но с " + std::to_string(check.given_pieces) +
                    " бройки; най-малко са " + std::to_string(check.fewest_pieces) + ".");
  }
  // Missing and unneeded are measured against the fewest pieces. So a right sum made of other
  // pieces can list both.
  if (!check.missing.counts.empty()) lines.push_back("Липсват: " + PiecesText(check.missing));
  if (!check.unneeded.counts.empty()) {
    lines.push_back("Не са нужни: " + PiecesText(check.unneeded));
  }
  return lines;
}

std::string PictureWording::VerdictInWords(const PictureCheck& check) const {
  return std::string(check.IsRight() ? "Вярно!" : "Не е вярно.") + " Рестото е " +
         AmountInWords(check.record.change, currency_) + ".";
}

std::string PictureWording::StepLine(const CountUpStep& step) const {
  // The step is shown as sum plus count times value. For sum 220, count 1 and value 20, this gives
  // 2,20 + 1 × 0,20 = 2,40, each amount with its unit.
  return Amount(step.sum) + " + " + std::to_string(step.count) + " × " + Amount(step.value) +
         " = " + Amount(step.sum + step.count * step.value);
}

std::string PictureWording::PieceName(std::int64_t value) const {
  // For value 1000: whole, number 10, the whole unit, and "банкнота" because it is 500 or more.
  // For value 50: not whole, number 50, the hundredth unit, and "монета". The singular word is
  // used only when the number is 1.
  const bool whole = value % 100 == 0;
  const std::int64_t number = whole ? value / 100 : value;
  const UnitWords& unit = whole ? currency_.whole_unit : currency_.hundredth;
  return std::string(IsBanknote(value) ? "банкнота " : "монета ") + std::to_string(number) + " " +
         (number == 1 ? unit.one : unit.many);
}

std::string PictureWording::PiecesText(const Payment& payment) const {
  // PiecesOf maps each value to its caption in the currency. A value with no caption there is left
  // out of the text.
  return Stopped(numbers_.Pieces(PiecesOf(payment, currency_)));
}

}  // namespace restomer
