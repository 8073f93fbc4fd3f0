/*
 * Builds the Bulgarian text answers of the coin lessons from three computations: greedy's payment
 * of an amount (Greedy), the fewest pieces (FewestUpTo), and a verdict on a whole coin system
 * (JudgeGreedy). AmountAnswer, SystemAnswer and InformaticsExplanation all get both ways through
 * WaysOf and write them through BothWays, so the two ways are worded the same in every answer.
 * PaymentText and PiecesInWords word each way; AmountVerdict and SystemVerdict give the
 * conclusion. Amounts in hundredths go through the regional settings, and the named systems are
 * built once and shared.
 */
#include "core/coin_wording.h"

#include <numeric>

#include "core/count_up.h"
#include "core/currency.h"
#include "core/euro_changeover.h"

namespace restomer {
namespace {

// Above it a breakdown is written as counts.
constexpr std::int64_t kMostPiecesAsSum = 10;
// The amounts that cannot be paid named at most.
constexpr std::size_t kMostAmountsListed = 12;

// Coins appear in their stored order, comma separated after the first, closed by a period and a
// newline: {4, 3, 1} gives "Монети: 4, 3, 1.\n".
std::string CoinsLine(const Coins& coins) {
  std::string line = "Монети:";
  for (std::size_t k = 0; k < coins.size(); ++k) {
    line += (k == 0 ? " " : ", ") + std::to_string(coins[k]);
  }
  return line + ".\n";
}

// An empty payment means the amount cannot be paid this way. Otherwise the sum and the piece count
// share one line, e.g. for coins {4, 3, 1} greedy gives "Алчният начин: 6 = 4 + 1 + 1, 3
// бройки.\n".
std::string WayLine(const char* way, std::int64_t amount, const std::optional<Payment>& payment) {
  if (!payment) return std::string(way) + ": " + std::to_string(amount) + " не може да се плати.\n";
  return std::string(way) + ": " + PaymentText(amount, *payment) + ", " +
         PiecesInWords(payment->Pieces()) + ".\n";
}

// Greedy's way and the fewest of paying `amount`.
struct Ways {
  // AmountVerdict reads an empty `fewest` as the amount being unpayable, and an empty `greedy`
  // with a present `fewest` as greedy failing.
  std::optional<Payment> greedy, fewest;
};

Ways WaysOf(const Coins& coins, std::int64_t amount) {
  // FewestUpTo builds a table for every amount up to `amount`, and PaymentOf takes this one
  // amount's payment from it.
  return {Greedy(coins, amount), FewestUpTo(coins, amount).PaymentOf(amount)};
}

std::string BothWays(std::int64_t amount, const Ways& ways) {
  return WayLine("Алчният начин", amount, ways.greedy) +
         WayLine("Най-малко бройки", amount, ways.fewest);
}

// With hundredths the amount is a count of hundredths written as a two-decimal amount, e.g. 150
// becomes "1.50" under default settings. Plain units give the bare integer.
std::string AmountIn(const CoinUnit& unit, std::int64_t amount, const RegionalSettings& settings) {
  return unit.hundredths ? FormatAmount(static_cast<double>(amount) / 100, settings)
                         : std::to_string(amount);
}

// NumberText drops trailing zeros, so a 50-hundredths coin shows as "0.5" before the suffix. Plain
// units get the integer and a possibly empty suffix.
std::string CoinIn(const CoinUnit& unit, std::int64_t value, const RegionalSettings& settings) {
  return (unit.hundredths ? NumberText(static_cast<double>(value) / 100, settings)
                          : std::to_string(value)) +
         std::string(unit.suffix);
}

}  // namespace

// A function-local static built on the first call. Every caller gets the same list by reference.
// The last two systems use a default CoinUnit: whole numbers with an empty suffix and name.
const std::vector<NamedCoins>& NamedCoinSystems() {
  static const std::vector<NamedCoins> systems = {
      {"лев", DenominationsOf(kLev), {true, kLev.unit, "стотинки"}},
      {"евро", DenominationsOf(kEuro), {true, kEuro.unit, "евроцентове"}},
      // Where cash totals are rounded to 5 cents.
      {"евро без 1 и 2 цента",
       TillOf(kEuro, CashRounding::kCommon),
       {true, kEuro.unit, "евроцентове"}},
      {"старите британски пенита", {60, 48, 24, 12, 6, 2, 1}, {false, "", "пенита"}},
      {"американски центове", {25, 10, 5, 1}, {false, "", "центове"}},
      {"1, 3, 4", {4, 3, 1}, {}},
      {"1, 5, 12", {12, 5, 1}, {}},
  };
  return systems;
}

// Each CountUpOf step becomes one line holding the running sum, the count and the coin value, all
// written in `unit`. The closing line gives the payment's total.
std::vector<std::string> CountUpFromZero(const Payment& payment, const CoinUnit& unit,
                                         const RegionalSettings& settings) {
  std::vector<std::string> lines;
  for (const CountUpStep& step : CountUpOf(payment)) {
    lines.push_back(CountUpLine(AmountIn(unit, step.sum, settings), std::to_string(step.count),
                                CoinIn(unit, step.value, settings)));
  }
  lines.push_back(ClosingLine(AmountIn(unit, payment.Sum(), settings)));
  return lines;
}

// Only exactly 1 takes the singular; 0 and every other count take the plural.
std::string PiecesInWords(std::int64_t pieces) {
  return std::to_string(pieces) + (pieces == 1 ? " бройка" : " бройки");
}

// At most kMostPiecesAsSum pieces are spelled out coin by coin: {300: 2, 100: 1} gives "700 = 300
// + 300 + 100". More are written per entry as count × value, so twelve 1s give "12 = 12 × 1".
// `between` is one space before the first term and " + " after it. An empty counts map gives
// "amount = 0".
std::string PaymentText(std::int64_t amount, const Payment& payment) {
  std::string text = std::to_string(amount) + " =";
  if (payment.counts.empty()) return text + " 0";
  const bool as_sum = payment.Pieces() <= kMostPiecesAsSum;
  const char* between = " ";
  for (const auto& [value, count] : payment.counts) {
    for (std::int64_t k = 0; k < (as_sum ? count : 1); ++k) {
      text += between + (as_sum ? "" : std::to_string(count) + " × ") + std::to_string(value);
      between = " + ";
    }
  }
  return text;
}

// The order of checks matters: an empty `fewest` means no way exists and is tested before an empty
// `greedy`. With both present, only a strictly larger greedy count is reported, with the
// difference: on 6 with {4, 3, 1}, 3 against 2 gives "дава 1 бройка повече".
std::string AmountVerdict(const std::optional<Payment>& greedy,
                          const std::optional<Payment>& fewest) {
  if (!fewest) return "Сумата не може да се плати с тези монети.";
  if (!greedy) return "Тук алчният начин не успява, а сумата може да се плати.";
  if (greedy->Pieces() > fewest->Pieces()) {
    return "Тук алчният начин не дава най-малко бройки: дава " +
           PiecesInWords(greedy->Pieces() - fewest->Pieces()) + " повече.";
  }
  return "Тук алчният начин дава най-малко бройки.";
}

// Three cases in order: a counterexample (the smallest failing amount), a check up to checked_to
// that is not a proof, or a proof. With fewer than two coins the proof text names no bound.
std::string SystemVerdict(const GreedyVerdict& verdict, std::size_t coins) {
  if (verdict.counterexample) {
    return "Алчният начин не винаги дава най-малко бройки: най-малката сума, при която греши, е " +
           std::to_string(*verdict.counterexample) + ".";
  }
  if (!verdict.proven) {
    return "За всички суми до " + std::to_string(verdict.checked_to) +
           ", които могат да се платят, алчният начин дава най-малко бройки. Без монета 1 това е "
           "проверка, не доказателство.";
  }
  if (coins < 2) return "Доказано: алчният начин винаги дава най-малко бройки (има една монета).";
  return "Доказано: алчният начин винаги дава най-малко бройки (проверени са всички суми до " +
         std::to_string(verdict.checked_to) +
         ", а ако грешеше, щеше да сгреши под сбора на двете най-големи монети).";
}

// The same lines as InformaticsExplanation, but led by the coin list instead of a pupil's verdict.
std::string AmountAnswer(const Coins& coins, std::int64_t amount) {
  const Ways ways = WaysOf(coins, amount);
  return CoinsLine(coins) + BothWays(amount, ways) + AmountVerdict(ways.greedy, ways.fewest) + "\n";
}

std::string UnpayableAmounts(const Coins& coins) {
  std::int64_t divisor = 0;
  // The gcd starts at 0 so that the first coin sets it. A divisor above 1 is reported alone,
  // because then every amount off its multiples is unpayable.
  for (std::int64_t value : coins) divisor = std::gcd(divisor, value);
  if (divisor > 1) {
    return "Могат да се платят само суми, които се делят на " + std::to_string(divisor) + ".";
  }
  // coins.back() is taken as the smallest coin and coins.front() as the largest. With a coin of 1
  // every amount can be paid, so the empty result tells SystemAnswer to add nothing.
  if (coins.back() == 1) return "";
  // With no common divisor, every amount from (largest − 1) × (smallest − 1)
  // on can be paid (Schur); the table stops at the largest amount, below
  // which more amounts than are named cannot be paid whenever it is reached.
  const std::int64_t beyond = std::min((coins.front() - 1) * (coins.back() - 1), kLargestAmount);
  // In the table a negative entry marks an amount that cannot be paid. Example: {5, 3} gives
  // beyond = 4 × 2 = 8, and the unpayable amounts are 1, 2, 4 and 7.
  const FewestTable table = FewestUpTo(coins, beyond);
  std::vector<std::string> amounts;
  bool more = false;
  // At the thirteenth unpayable amount `more` is set and the amount is not stored, which also ends
  // the loop. So at most kMostAmountsListed amounts are named.
  for (std::int64_t x = 1; x <= beyond && !more; ++x) {
    if (table.fewest[x] >= 0) continue;
    more = amounts.size() == kMostAmountsListed;
    if (!more) amounts.push_back(std::to_string(x));
  }
  std::string list;
  for (std::size_t k = 0; k < amounts.size(); ++k) {
    // The last two amounts are joined by " и " only when the list is complete. A cut list keeps
    // commas and ends in " и други.".
    list += (k == 0 ? "" : k + 1 == amounts.size() && !more ? " и " : ", ") + amounts[k];
  }
  // A single amount takes the singular: {3, 2} gives beyond = 2 and only 1 is unpayable, so "Не
  // може да се плати сумата 1.".
  return (amounts.size() == 1 ? "Не може да се плати сумата " : "Не могат да се платят сумите ") +
         list + (more ? " и други." : ".");
}

// The unpayable line is added only when it is not empty. Both ways are shown only at a
// counterexample, computed for that amount.
std::string SystemAnswer(const Coins& coins) {
  const GreedyVerdict verdict = JudgeGreedy(coins);
  std::string answer = CoinsLine(coins) + SystemVerdict(verdict, coins.size()) + "\n";
  if (const std::string unpayable = UnpayableAmounts(coins); !unpayable.empty()) {
    answer += unpayable + "\n";
  }
  if (verdict.counterexample) {
    answer += BothWays(*verdict.counterexample, WaysOf(coins, *verdict.counterexample));
  }
  return answer;
}

// The coins are listed in their stored order. kFewest asks for the counts; any other question asks
// whether greedy gives the fewest.
std::string InformaticsTaskText(int number, const InformaticsTask& task) {
  std::string coins;
  for (std::int64_t coin : task.coins) coins += (coins.empty() ? "" : ", ") + std::to_string(coin);
  return std::to_string(number) + ". Монети: " + coins + ". Сума: " + std::to_string(task.amount) +
         ". " +
         (task.question == InformaticsTask::Question::kFewest
              ? "Колко монети от всеки вид плащат сумата с най-малко бройки?"
              : "Дава ли тук алчният начин (най-голямата монета първо) най-малко бройки?");
}

std::string InformaticsExplanation(const InformaticsTask& task, std::string_view verdict) {
  const Ways ways = WaysOf(task.coins, task.amount);
  return std::string(verdict) + "\n" + BothWays(task.amount, ways) +
         AmountVerdict(ways.greedy, ways.fewest) + "\n";
}

// Counts are paired with coins by position and stop at the shorter list. Pairs are separated by
// single spaces.
std::string CountsText(const Coins& coins, const std::vector<std::int64_t>& counts) {
  std::string text;
  for (std::size_t k = 0; k < coins.size() && k < counts.size(); ++k) {
    text += (text.empty() ? "" : " ") + std::to_string(counts[k]) + "×" + std::to_string(coins[k]);
  }
  return text;
}

}  // namespace restomer
