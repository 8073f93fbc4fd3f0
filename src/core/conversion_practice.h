// Leva into euro: the program gives a price in leva, as a class still meets
// them in its textbooks, and the pupil types it in euro at the fixed rate,
// to the cent. The prices are those of the purchase levels for the seed;
// the round, the one answer a task and the score are every practice's.
#ifndef RESTOMER_CORE_CONVERSION_PRACTICE_H_
#define RESTOMER_CORE_CONVERSION_PRACTICE_H_

#include <cstdint>
#include <optional>
#include <string>

#include "core/conversions.h"
#include "core/practice_round.h"
#include "core/task_generator.h"
#include "core/verdict.h"

namespace restomer {

// A price in stotinki and the same price in cents.
struct ConversionTask {
  std::int64_t leva;
  std::int64_t euro;
};

class ConversionPractice {
 public:
  ConversionPractice(std::uint64_t seed, const Level& level, int round_size);

  // Sets the seed's next task. The task before it, unanswered, is skipped:
  // its record, if there is one; when that skip ends the round, the next
  // task waits for the next call.
  std::optional<TaskRecord> NextTask();

  // Checks the euro amount typed, read as `settings` write amounts or
  // plainly, once a task: its record, or none when the task was answered
  // before or the round is over.
  std::optional<TaskRecord> Check(const std::string& typed, const RegionalSettings& settings);

  // The task set, left when practice ends: skipped unless it was answered.
  std::optional<TaskRecord> Abandon();

  const ConversionTask& task() const { return task_; }
  const Level& level() const { return level_; }
  int task_number() const { return round_.task_number(); }
  const PracticeRound& round() const { return round_.round(); }

 private:
  TaskRecord Record(const std::string& typed, TaskRecord::Outcome outcome) const;

  TaskGenerator prices_;
  const Level& level_;
  NumberedRound round_;
  ConversionTask task_{};
};

// A price in leva and in euro.
ConversionTask ConversionOf(std::int64_t leva);

}  // namespace restomer

#endif  // RESTOMER_CORE_CONVERSION_PRACTICE_H_
