#include "core/conversion_practice.h"

#include "core/amount_text.h"
#include "core/currency.h"
#include "core/euro_changeover.h"
#include "core/typed_amount.h"

namespace restomer {

ConversionTask ConversionOf(std::int64_t leva) { return {leva, LevaToEuro(leva)}; }

ConversionPractice::ConversionPractice(std::uint64_t seed, const Level& level, int round_size)
    : prices_(seed, level), level_(level), round_(round_size) {
  NextTask();
}

std::optional<TaskRecord> ConversionPractice::NextTask() {
  const std::optional<TaskRecord> skipped = round_.HasTask() ? Abandon() : std::nullopt;
  // The round's end stands until the next task is asked for.
  if (skipped && round().IsOver()) return skipped;
  task_ = ConversionOf(prices_.Next().price);
  round_.SetNext();
  return skipped;
}

std::optional<TaskRecord> ConversionPractice::Check(const std::string& typed,
                                                    const RegionalSettings& settings) {
  if (!round_.MayAnswer()) return std::nullopt;
  const bool right = ReadTypedAmount(typed, settings, kEuro.unit).hundredths == task_.euro;
  return round_.Count(
      Record(typed, right ? TaskRecord::Outcome::kRight : TaskRecord::Outcome::kWrong));
}

std::optional<TaskRecord> ConversionPractice::Abandon() {
  if (!round_.MayAnswer()) return std::nullopt;
  return round_.Count(Record({}, TaskRecord::Outcome::kSkipped));
}

// The answer as a results row: the price is in leva and the euro price is
// its change, so that the overview reads the amount typed against it. No
// piece is handed, so none is ticked or counted.
TaskRecord ConversionPractice::Record(const std::string& typed, TaskRecord::Outcome outcome) const {
  TaskRecord record{};
  record.price = task_.leva;
  record.paid = 0;
  record.change = task_.euro;
  record.typed = typed;
  record.outcome = outcome;
  record.kind = TaskKind::kConversion;
  return record;
}

}  // namespace restomer
