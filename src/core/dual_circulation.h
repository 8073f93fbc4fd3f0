// January 2026, when the lev and the euro circulated together: a price in
// euro (its lev price beside it) is paid in leva, or in leva and euro
// together, and the change must come back wholly in euro, never mixed. The
// pupil puts pieces of either currency on the counter; the check says
// whether they are the change in euro, and why not.
#ifndef RESTOMER_CORE_DUAL_CIRCULATION_H_
#define RESTOMER_CORE_DUAL_CIRCULATION_H_

#include <cstdint>
#include <optional>
#include <vector>

#include "core/coin_system.h"
#include "core/practice_round.h"
#include "core/task_generator.h"
#include "core/verdict.h"

namespace restomer {

struct DualTask {
  std::int64_t price;  // in cents
  Payment paid_leva;   // the customer's lev pieces, in stotinki
  Payment paid_euro;   // and euro pieces, in cents; often none
  // What the customer pays, in euro: the leva at the fixed rate, to the
  // cent, and the euro as they are.
  std::int64_t PaidInEuro() const;
  std::int64_t Change() const { return PaidInEuro() - price; }
};

// The tasks of one seed and level, always the same sequence: the level's
// prices in euro, paid with the next round sum in leva, or (every other
// task or so) with whole euros for about half the price and leva for the
// rest.
class DualTasks {
 public:
  DualTasks(std::uint64_t seed, const Level& level)
      : prices_(seed, level), numbers_(seed ^ 0x1a2026), level_(level) {}
  DualTask Next();

 private:
  TaskGenerator prices_;
  SeededNumbers numbers_;
  const Level& level_;
};

// The pieces on the counter, by currency.
struct DualAnswer {
  Payment euro;
  Payment leva;
};

// What "Готово" decided.
struct DualCheck {
  enum class Fault { kNone, kMixed, kInLeva, kWrongSum };
  TaskRecord record;
  Fault fault;
  std::int64_t given_sum;      // of the euro pieces given
  std::int64_t given_pieces;   // euro pieces given
  std::int64_t fewest_pieces;  // the fewest euro pieces of the change
  bool IsRight() const { return fault == Fault::kNone; }
};

class DualCirculationPractice {
 public:
  DualCirculationPractice(std::uint64_t seed, const Level& level, int round_size);

  // Sets the seed's next task. The task before it, unanswered, is skipped:
  // its record, if there is one; when that skip ends the round, the next
  // task waits for the next call.
  std::optional<TaskRecord> NextTask();
  // Checks the pieces on the counter, once a task.
  std::optional<DualCheck> Check(const DualAnswer& answer);
  // The task set, left when practice ends: skipped unless it was answered.
  std::optional<TaskRecord> Abandon();

  const DualTask& task() const { return task_; }
  // The change in the fewest euro pieces, and the seller's count-up of them
  // from the price to the sum paid in euro.
  Payment Fewest() const;
  const Level& level() const { return level_; }
  int task_number() const { return round_.task_number(); }
  const PracticeRound& round() const { return round_.round(); }

 private:
  TaskRecord Record(const DualAnswer& answer, TaskRecord::Outcome outcome) const;

  DualTasks tasks_;
  const Level& level_;
  NumberedRound round_;
  DualTask task_{};
};

}  // namespace restomer

#endif  // RESTOMER_CORE_DUAL_CIRCULATION_H_
