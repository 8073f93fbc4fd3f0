// The words of leva into euro, in one place: the question, and the
// explanation that shows the division by the rate and the rounding to the
// cent, with amounts in the notation of the user's locale.
#ifndef RESTOMER_CORE_CONVERSION_WORDING_H_
#define RESTOMER_CORE_CONVERSION_WORDING_H_

#include <string>

#include "core/conversion_practice.h"
#include "core/practice_wording.h"

namespace restomer {

class ConversionWording {
 public:
  explicit ConversionWording(const RegionalSettings& settings)
      : settings_(settings), leva_(kLev, settings), euro_(kEuro, settings) {}

  // "1 € = 1,95583 лв."
  std::string Rate() const;
  // "Колко евро са 23,68 лв.?"
  std::string Question(const ConversionTask& task) const;
  // How to convert, in words, naming both words for the hundredth of a euro.
  static std::string Instruction();
  // "23,68 лв. ÷ 1,95583 = 12,1073… € ≈ 12,11 €"
  std::string Division(const ConversionTask& task) const;
  // "Закръгляме до евроцента …: третата цифра след десетичния знак е 3,
  // по-малко от 5, затова надолу: 12,10 €."
  std::string Rounding(const ConversionTask& task) const;
  // The way back: "12,11 € × 1,95583 = 23,6851… лв. ≈ 23,69 лв."
  std::string Multiplication(const ConversionTask& task) const;
  // After an answer: the verdict, the division, the rounding in words and
  // the way back; lines ending in "\n".
  std::string Explanation(const ConversionTask& task, const TaskRecord& record) const;

  const PracticeWording& leva() const { return leva_; }
  const PracticeWording& euro() const { return euro_; }

 private:
  // "1,95583"
  std::string RateText() const;
  // `numerator` ÷ `denominator` units to four decimals, with "…" when
  // more follow: "12,1073… €".
  std::string Quotient(std::int64_t numerator, std::int64_t denominator, const char* unit) const;

  RegionalSettings settings_;
  PracticeWording leva_;
  PracticeWording euro_;
};

}  // namespace restomer

#endif  // RESTOMER_CORE_CONVERSION_WORDING_H_
