// The words of January 2026's purchases in one place: the story with the
// price in both currencies, the rule that change comes back wholly in euro,
// the verdict and its reason, the payment converted into euro and the
// count-up, with amounts in the notation of the user's locale.
#ifndef RESTOMER_CORE_DUAL_CIRCULATION_WORDING_H_
#define RESTOMER_CORE_DUAL_CIRCULATION_WORDING_H_

#include <string>
#include <vector>

#include "core/dual_circulation.h"
#include "core/picture_wording.h"

namespace restomer {

class DualCirculationWording {
 public:
  explicit DualCirculationWording(const RegionalSettings& settings)
      : settings_(settings), euro_(kEuro, settings), leva_(kLev, settings) {}

  // "Клиентът купува за 12,11 € (23,69 лв.) и дава 50 лв."
  std::string Story(const DualTask& task) const;
  // The rule, once: from 1 to 31 January 2026 change comes back wholly in
  // euro, whatever the customer paid with.
  static std::string Rule();
  static std::string Instruction();
  // The verdict's lines: right or not, and why not.
  std::vector<std::string> VerdictLines(const DualTask& task, const DualCheck& check) const;
  // The payment in euro: "50,00 лв. ÷ 1,95583 = 25,56 € (до евроцента …)",
  // and with euro beside the leva, their sum.
  std::string PaymentInEuro(const DualTask& task) const;
  // The seller's count-up in euro, from the price to the sum paid in euro,
  // and its closing line.
  std::vector<std::string> CountUp(const DualTask& task, const Payment& fewest) const;

  const PictureWording& euro() const { return euro_; }
  const PictureWording& leva() const { return leva_; }

 private:
  // "50 лв.", "10 € и 20 лв.": the pieces paid, by sum.
  std::string Paid(const DualTask& task) const;

  RegionalSettings settings_;
  PictureWording euro_;
  PictureWording leva_;
};

}  // namespace restomer

#endif  // RESTOMER_CORE_DUAL_CIRCULATION_WORDING_H_
