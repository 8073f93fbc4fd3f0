/*
 * Converts between stotinki and euro cents at the fixed rate, using only integer arithmetic, and
 * applies the cash rounding of the listed euro countries. Both conversions share one half-up
 * rounded division, and the rate is scaled by 100 000 so that no fraction is lost before that
 * division. The country table feeds the lookup by key and the rule text. RoundCashTotal rounds a
 * total by a country's CashRounding value, and TillOf uses the same value to drop the coins a
 * rounded till no longer holds.
 */
#include "core/euro_changeover.h"

#include <algorithm>

namespace restomer {
namespace {

// The 100 000ths of a lev in a euro, and in a hundredth.
constexpr std::int64_t kRate = kLevRateTimes100000;
// kRate counts hundred-thousandths of a lev per euro, so multiplying by kScale brings the other
// side of a conversion into the same units.
constexpr std::int64_t kScale = 100'000;

// numerator / denominator to the nearest whole number, half up; both
// non-negative.
std::int64_t RoundedQuotient(std::int64_t numerator, std::int64_t denominator) {
  // Adding half the denominator before dividing rounds half up: 7/2 gives (14 + 2) / 4 = 4.
  return (2 * numerator + denominator) / (2 * denominator);
}

// Oldest first; Bulgaria keeps its 1- and 2-cent coins and is not here.
constexpr CashRoundingCountry kCountries[] = {
    {"finland", "Финландия", CashRounding::kCommon, "по закон от 2002 г."},
    {"netherlands", "Нидерландия", CashRounding::kCommon, "доброволно от 2004 г."},
    {"ireland", "Ирландия", CashRounding::kCommon, "доброволно от 2015 г."},
    {"italy", "Италия", CashRounding::kCommon, "от 2018 г."},
    {"belgium", "Белгия", CashRounding::kCommon, "задължително от 1 декември 2019 г."},
    {"slovakia", "Словакия", CashRounding::kSlovakia, "по закон от 1 юли 2022 г."},
    {"estonia", "Естония", CashRounding::kCommon, "от 1 януари 2025 г."},
    {"lithuania", "Литва", CashRounding::kCommon, "от 1 май 2025 г."},
};

// The smallest coin, in cents, that a till with rounded totals keeps.
constexpr std::int64_t kRoundedTo = 5;

}  // namespace

// Example: 2368 stotinki × 100 000 / 195 583 ≈ 1210.7, which rounds to 1211 cents, so 23,68 лв.
// becomes 12,11 €.
std::int64_t LevaToEuro(std::int64_t stotinki) { return RoundedQuotient(stotinki * kScale, kRate); }

// Example: 50 000 cents × 195 583 / 100 000 = 97 791.5 stotinki, which rounds half up to 97 792.
std::int64_t EuroToLeva(std::int64_t cents) { return RoundedQuotient(cents * kRate, kScale); }

std::int64_t RoundCashTotal(std::int64_t cents, CashRounding rounding) {
  if (rounding == CashRounding::kNone) return cents;
  // For 1232 cents the ending is 2 and down is 1230. Common rounding keeps 1230, while Slovakia's
  // rule sees a last digit of 2 and goes up to 1235.
  const std::int64_t ending = cents % 5;  // within its five: 0 to 4
  const std::int64_t down = cents - ending;
  // 1, 2 (and 6, 7) down, 3, 4 (and 8, 9) up; Slovakia takes 1 and 2 up.
  const bool up =
      ending >= 3 || (rounding == CashRounding::kSlovakia && cents % 10 >= 1 && cents % 10 <= 2);
  return ending == 0 ? cents : up ? down + 5 : down;
}

std::span<const CashRoundingCountry> CashRoundingCountries() { return kCountries; }

// Keys must match exactly; an unknown key, or one that differs only in case, gives nullptr.
const CashRoundingCountry* FindCashRoundingCountry(std::string_view key) {
  const auto* found = std::find_if(std::begin(kCountries), std::end(kCountries),
                                   [key](const CashRoundingCountry& c) { return c.key == key; });
  return found == std::end(kCountries) ? nullptr : found;
}

// Slovakia gets its own list of endings, and every other country the common one; the since text is
// inserted as it stands.
std::string CashRoundingRule(const CashRoundingCountry& country) {
  const std::string endings = country.rounding == CashRounding::kSlovakia
                                  ? "сума, която завършва на 1, 2, 3 или 4 цента, се закръглява "
                                    "нагоре до 5, на 6 или 7 — надолу до 5, на 8 или 9 — нагоре"
                                  : "сума, която завършва на 1, 2, 6 или 7 цента, се закръглява "
                                    "надолу, на 3, 4, 8 или 9 — нагоре";
  return std::string(country.name) + " закръглява сумата за плащане в брой до 5 цента " +
         std::string(country.since) + ": " + endings +
         ". Монети от 1 и 2 цента в касата няма; рестото се смята от закръглената сума.";
}

// With any rounding, denominations below kRoundedTo hundredths are erased; kNone returns the full
// list unchanged.
std::vector<std::int64_t> TillOf(const Currency& currency, CashRounding rounding) {
  std::vector<std::int64_t> till = DenominationsOf(currency);
  if (rounding != CashRounding::kNone) {
    std::erase_if(till, [](std::int64_t value) { return value < kRoundedTo; });
  }
  return till;
}

}  // namespace restomer
