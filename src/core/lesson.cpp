/*
 * Supplies what lessons share: the starting lesson, level ranges and level choices by task kind,
 * the ranges for the task and seed fields, a new random seed, and the checked reading of a whole
 * number. Range and choice functions pick a kind's level table through LevelsOf, except for
 * informatics, whose levels come from their own table and are handled first.
 */
#include "core/lesson.h"

#include <charconv>
#include <limits>
#include <random>

#include "core/informatics_tasks.h"

namespace restomer {
namespace {

// The table of levels of every kind but informatics, whose levels are
// coin systems.
std::span<const Level> LevelsOf(TaskKind kind) {
  // Purchases and informatics both fall through to the purchases table; the callers below deal
  // with informatics before they get here.
  switch (kind) {
    case TaskKind::kPictures:
      return PictureLevels();
    case TaskKind::kConversion:
      return ConversionLevels();
    case TaskKind::kDualCirculation:
      return DualCirculationLevels();
    case TaskKind::kPurchases:
    case TaskKind::kInformatics:
      break;
  }
  return Levels();
}

}  // namespace

Lesson NewLesson() {
  Lesson lesson;
  // A default Lesson is in lev, so the starting lesson switches it to euro.
  lesson.currency = &kEuro;
  return lesson;
}

// These read the first and last entries of the purchases table, so the table must not be empty and
// must list levels in rising order.
int LowestLevel() { return Levels().front().number; }

int HighestLevel() { return Levels().back().number; }

FieldRange LevelRange(TaskKind kind) {
  // Each kind's table numbers its levels without a gap.
  const auto range = [](auto levels) {
    // The generic lambda serves both the Level and InformaticsLevel tables.
    return FieldRange{static_cast<std::uint64_t>(levels.front().number),
                      static_cast<std::uint64_t>(levels.back().number)};
  };
  return kind == TaskKind::kInformatics ? range(InformaticsLevels()) : range(LevelsOf(kind));
}

std::vector<LevelChoice> LevelChoices(TaskKind kind, std::string_view unit) {
  std::vector<LevelChoice> choices;
  if (kind == TaskKind::kInformatics) {
    for (const InformaticsLevel& level : InformaticsLevels()) {
      choices.push_back(
          {level.number, "Ниво " + std::to_string(level.number) + ": " + level.description + "."});
    }
    return choices;
  }
  for (const Level& level : LevelsOf(kind)) {
    // Conversion levels name amounts in lev and dual-circulation levels in euro, whatever unit the
    // caller passes; other kinds use `unit`.
    choices.push_back(
        {level.number, LevelText(level, kind == TaskKind::kConversion        ? kLev.unit
                                        : kind == TaskKind::kDualCirculation ? kEuro.unit
                                                                             : unit)});
  }
  return choices;
}

FieldRange TasksRange() { return {0, kMostTasks}; }

FieldRange SeedRange() { return {0, std::numeric_limits<std::uint64_t>::max()}; }

std::uint64_t NewSeed() {
  constexpr std::uint64_t kMost = 999'999;
  std::random_device device;
  // Two draws are combined into one 64-bit value; the cast comes before the shift so the high word
  // is kept. Taking modulo 999 999 and adding one gives a seed from 1 to 999 999, never 0.
  return 1 + (static_cast<std::uint64_t>(device()) << 32 | device()) % kMost;
}

std::optional<std::uint64_t> WholeNumberIn(std::string_view text, std::uint64_t least,
                                           std::uint64_t most) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  // The text must start with a digit, which turns away empty text, leading blanks and signs before
  // from_chars reads it.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // A value too large for 64 bits sets an error, and trailing characters, as in "12a", leave stop
  // short of end; either case, like a value out of range, gives nullopt.
  if (error != std::errc() || stop != end || value < least || value > most) return std::nullopt;
  return value;
}

}  // namespace restomer
