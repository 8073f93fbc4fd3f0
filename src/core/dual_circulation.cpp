#include "core/dual_circulation.h"

#include "core/amount_text.h"
#include "core/currency.h"
#include "core/euro_changeover.h"
#include "core/picture_practice.h"

namespace restomer {

std::int64_t DualTask::PaidInEuro() const { return paid_euro.Sum() + LevaToEuro(paid_leva.Sum()); }

DualTask DualTasks::Next() {
  const PracticeTask purchase = prices_.Next();
  // The customer pays the rest of the price in leva, with the next round
  // sum the level pays with: its step, in leva.
  const std::int64_t step = 100 * level_.paid_steps[numbers_.Below(level_.paid_steps.size())];
  const bool mixed = numbers_.Below(2) == 1 && purchase.price >= 200;
  const std::int64_t in_euro = mixed ? purchase.price / 200 * 100 : 0;
  const std::int64_t rest_in_leva = EuroToLeva(purchase.price - in_euro);
  const std::int64_t leva = (rest_in_leva / step + 1) * step;
  DualTask task{purchase.price, *Greedy(DenominationsOf(kLev), leva), {}};
  if (in_euro > 0) task.paid_euro = *Greedy(DenominationsOf(kEuro), in_euro);
  return task;
}

DualCirculationPractice::DualCirculationPractice(std::uint64_t seed, const Level& level,
                                                 int round_size)
    : tasks_(seed, level), level_(level), round_(round_size) {
  NextTask();
}

std::optional<TaskRecord> DualCirculationPractice::NextTask() {
  const std::optional<TaskRecord> skipped = round_.HasTask() ? Abandon() : std::nullopt;
  // The round's end stands until the next task is asked for.
  if (skipped && round().IsOver()) return skipped;
  task_ = tasks_.Next();
  round_.SetNext();
  return skipped;
}

// More leva always pay at least the price: the change is never negative.
Payment DualCirculationPractice::Fewest() const {
  return *Greedy(DenominationsOf(kEuro), task_.Change());
}

std::optional<DualCheck> DualCirculationPractice::Check(const DualAnswer& answer) {
  if (!round_.MayAnswer()) return std::nullopt;
  using Fault = DualCheck::Fault;
  const bool euro = !answer.euro.counts.empty(), leva = !answer.leva.counts.empty();
  const Fault fault = euro && leva                          ? Fault::kMixed
                      : leva                                ? Fault::kInLeva
                      : answer.euro.Sum() != task_.Change() ? Fault::kWrongSum
                                                            : Fault::kNone;
  const auto outcome =
      fault == Fault::kNone ? TaskRecord::Outcome::kRight : TaskRecord::Outcome::kWrong;
  return DualCheck{*round_.Count(Record(answer, outcome)), fault, answer.euro.Sum(),
                   answer.euro.Pieces(), Fewest().Pieces()};
}

std::optional<TaskRecord> DualCirculationPractice::Abandon() {
  if (!round_.MayAnswer()) return std::nullopt;
  return round_.Count(Record({}, TaskRecord::Outcome::kSkipped));
}

// In euro, as the overview reads it: the price, the sum paid and the
// change; the euro pieces given are the ticks, and the answer "typed" is
// their sum, or what was given in leva ("5.00 лв.", "2.00 € + 5.00 лв."),
// which reads as no amount and so as a wrong change.
TaskRecord DualCirculationPractice::Record(const DualAnswer& answer,
                                           TaskRecord::Outcome outcome) const {
  TaskRecord record{};
  record.price = task_.price;
  record.paid = task_.PaidInEuro();
  record.change = task_.Change();
  record.pieces = PiecesOf(Fewest(), kEuro);
  record.outcome = outcome;
  record.kind = TaskKind::kDualCirculation;
  if (outcome == TaskRecord::Outcome::kSkipped) return record;
  const bool leva = !answer.leva.counts.empty();
  record.typed = !leva                        ? AmountText(answer.euro.Sum())
                 : answer.euro.counts.empty() ? AmountText(answer.leva.Sum()) + " лв."
                                              : AmountText(answer.euro.Sum()) + " € + " +
                                                    AmountText(answer.leva.Sum()) + " лв.";
  for (const Piece& piece : PiecesOf(answer.euro, kEuro)) {
    record.ticked.insert(record.ticked.end(), piece.count, piece.caption);
  }
  return record;
}

}  // namespace restomer
