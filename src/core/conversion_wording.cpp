/*
 * Writes the leva-to-euro explanations. Every amount goes through the two PracticeWording members,
 * and the rate goes through DecimalText, so all figures follow one set of regional settings.
 * Division and Multiplication share Quotient, which does exact integer arithmetic on hundredths
 * scaled by ten thousand. Explanation puts the verdict, the division, the rounding and the way
 * back onto separate lines.
 */
#include "core/conversion_wording.h"

#include "core/euro_changeover.h"

namespace restomer {
namespace {

// The rate's five decimals.
constexpr int kRateDecimals = 5;
// A quotient is shown to four decimals before it is rounded to the cent.
constexpr std::int64_t kTenThousand = 10'000;

}  // namespace

// The rate is kept as an integer in hundred-thousandths and written with five decimals.
std::string ConversionWording::RateText() const {
  return DecimalText(kLevRateTimes100000, kRateDecimals, settings_);
}

std::string ConversionWording::Rate() const { return "1 € = " + RateText() + " лв."; }

std::string ConversionWording::Question(const ConversionTask& task) const {
  return "Колко евро са " + leva_.Amount(task.leva) + "?";
}

std::string ConversionWording::Instruction() {
  return "Раздели цената в лева на курса и я закръгли до евроцента (на българските монети пише "
         "„стотинка“): половин евроцент и повече — нагоре, по-малко — надолу.";
}

std::string ConversionWording::Quotient(std::int64_t numerator, std::int64_t denominator,
                                        const char* unit) const {
  // Cut, not rounded, as a calculator's first digits: "12,1049…" never
  // shows as "12,1050" beside a rounding down to 12,10.
  const std::int64_t digits = numerator * kTenThousand / denominator;
  // `exact` is true only when nothing remains past the fourth decimal; only then is "…" left off.
  const bool exact = numerator * kTenThousand % denominator == 0;
  return DecimalText(digits, 4, settings_) + (exact ? "" : "…") + unit;
}

// task.leva is in stotinki. For 2368 stotinki, 2368000 × 10000 / 195583 = 121073 with a remainder,
// which gives "12,1073… €".
std::string ConversionWording::Division(const ConversionTask& task) const {
  // A stotinka is 1000 / 195583 of a euro, a cent 195583 / 10^7 of a lev.
  return leva_.Amount(task.leva) + " ÷ " + RateText() + " = " +
         Quotient(task.leva * 1000, kLevRateTimes100000, " €") + " ≈ " + euro_.Amount(task.euro);
}

// Cents times the rate in hundred-thousandths gives lev in units of 10^-7. The rounded lev amount
// comes from EuroToLeva, not from this quotient.
std::string ConversionWording::Multiplication(const ConversionTask& task) const {
  return euro_.Amount(task.euro) + " × " + RateText() + " = " +
         Quotient(task.euro * kLevRateTimes100000, 10'000'000, " лв.") + " ≈ " +
         leva_.Amount(EuroToLeva(task.euro));
}

std::string ConversionWording::Rounding(const ConversionTask& task) const {
  // leva × 10^6 over the rate gives thousandths of a euro, and the last digit is the third
  // decimal. For 2368 stotinki, 2368000000 / 195583 = 12107, so the digit is 7.
  const std::int64_t third = task.leva * 1000 * 1000 / kLevRateTimes100000 % 10;
  return "Закръгляме до евроцента (на монетите: стотинка): третата цифра след десетичния знак "
         "е " +
         std::to_string(third) +
         (third >= 5 ? ", 5 или повече, затова нагоре: " : ", по-малко от 5, затова надолу: ") +
         euro_.Amount(task.euro) + ".";
}

std::string ConversionWording::Explanation(const ConversionTask& task,
                                           const TaskRecord& record) const {
  std::string verdict;
  // Every outcome sets `verdict`. A wrong answer quotes the typed text as it was typed.
  switch (record.outcome) {
    case TaskRecord::Outcome::kRight:
      verdict = "Вярно.";
      break;
    case TaskRecord::Outcome::kWrong:
      verdict = "Не е вярно: написа „" + record.typed + "“, а цената в евро е " +
                euro_.Amount(task.euro) + ".";
      break;
    case TaskRecord::Outcome::kSkipped:
      verdict = "Задачата е пропусната.";
      break;
  }
  return verdict + "\n" + Division(task) + "\n" + Rounding(task) +
         "\nОбратно: " + Multiplication(task) + "\n";
}

}  // namespace restomer
