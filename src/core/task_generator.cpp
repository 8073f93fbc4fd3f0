/*
 * Holds the level tables of the three practice families and draws each purchase from the level a
 * TaskGenerator was built with. Rows point by span at shared constexpr arrays of whole parts and
 * paid steps. The picture table is built once, on first use, by renumbering the purchase rows
 * after the youngest ones. Lookups scan a table for a level number and return a pointer into it,
 * which stays valid for the program's life.
 */
#include "core/task_generator.h"

#include <iterator>
#include <string_view>
#include <vector>

namespace restomer {
namespace {

// Each array lists the largest whole parts a level may draw, one picked with equal chance; a
// single entry fixes it.
constexpr std::int64_t kUnder10[] = {9};
constexpr std::int64_t kUnder10Or100[] = {9, 99};
constexpr std::int64_t kUnder10Or100Or500[] = {9, 99, 499};
constexpr std::int64_t kUnder10000[] = {9999};
// Paid steps in whole units; Next multiplies the chosen one by 100 to get hundredths.
constexpr std::int64_t kNextUnit[] = {1};
constexpr std::int64_t kNext5Or10[] = {5, 10};
constexpr std::int64_t kNext5To100[] = {5, 10, 20, 50, 100};
constexpr std::int64_t kNext1To200[] = {1, 5, 10, 20, 50, 100, 200};
constexpr std::int64_t kNext100To1000[] = {100, 200, 500, 1000};

// With `smallest_units` 0, half the prices have a whole part of 0 and half one from 0 to 2.
constexpr std::int64_t kUnder3[] = {0, 2};
constexpr std::int64_t kTo9[] = {9};
constexpr std::int64_t kTo19[] = {19};
constexpr std::int64_t kNext5Or10To20[] = {5, 10, 20};

// Level 5 starts its whole part at 1000, so its prices stay in the thousands.
constexpr Level kLevels[] = {
    {1, 0, kUnder10, kNextUnit, "ресто под 1{}, само монети"},
    {2, 0, kUnder10Or100, kNext5Or10, "ресто под 10{}"},
    {3, 0, kUnder10Or100, kNext5To100, "покупки под 100{}"},
    {4, 0, kUnder10Or100Or500, kNext1To200, "покупки под 500{}, ресто до 200{}"},
    {5, 1000, kUnder10000, kNext100To1000, "покупки за хиляди{}, ресто до 1000{}"},
};

constexpr std::int64_t kUnder100[] = {99};
constexpr std::int64_t kUnder500[] = {499};
constexpr std::int64_t kUnder1000[] = {999};

// Prices to convert: the paid steps are never used.
constexpr Level kConversionLevels[] = {
    {1, 0, kUnder10, kNextUnit, "цени под 10{}"},
    {2, 0, kUnder100, kNextUnit, "цени под 100{}"},
    {3, 0, kUnder500, kNextUnit, "цени под 500{}"},
    {4, 0, kUnder1000, kNextUnit, "цени под 1000{}"},
    {5, 1000, kUnder10000, kNextUnit, "цени от 1000{} нагоре"},
};

// The first two rows are `whole` and start at 1, so their prices have no cents and are never zero.
constexpr Level kYoungestLevels[] = {
    {1, 1, kTo9, kNext5Or10, "цели суми до 10{}", true},
    {2, 1, kTo19, kNext5Or10To20, "цели суми до 20{}", true},
    {3, 0, kUnder3, kNextUnit, "ресто под 1{}, цени под 3{}"},
};

// The youngest levels, then the purchases' levels numbered after them.
std::vector<Level> MakePictureLevels() {
  std::vector<Level> levels(std::begin(kYoungestLevels), std::end(kYoungestLevels));
  for (Level level : kLevels) {
    // Shifted by the three youngest rows: purchase level 1 becomes picture level 4, and 5 becomes
    // 8.
    level.number += static_cast<int>(std::size(kYoungestLevels));
    levels.push_back(level);
  }
  return levels;
}

const Level* FindIn(std::span<const Level> levels, int number) {
  for (const Level& level : levels) {
    if (level.number == number) return &level;
  }
  return nullptr;
}

}  // namespace

std::span<const Level> Levels() { return kLevels; }

const Level* FindLevel(int number) { return FindIn(kLevels, number); }

std::span<const Level> PictureLevels() {
  // Built once and kept for the program's life, so the spans and pointers handed out into it stay
  // valid.
  static const std::vector<Level> levels = MakePictureLevels();
  return levels;
}

const Level* FindPictureLevel(int number) { return FindIn(PictureLevels(), number); }

std::span<const Level> ConversionLevels() { return kConversionLevels; }

const Level* FindConversionLevel(int number) { return FindIn(kConversionLevels, number); }

std::span<const Level> DualCirculationLevels() { return Levels().first(4); }

std::string LevelText(const Level& level, std::string_view unit) {
  std::string text = "Ниво " + std::to_string(level.number) + ": " + level.description;
  // Replaces every "{}", not just the first.
  for (std::size_t at; (at = text.find("{}")) != std::string::npos;) text.replace(at, 2, unit);
  // A dot is added only when the text does not already end in one, as it does when the unit ends
  // in a dot.
  return text + (text.ends_with('.') ? "" : ".");
}

PracticeTask TaskGenerator::Next() {
  const std::int64_t largest = level_.largest_units[Below(level_.largest_units.size())];
  const auto units =
      level_.smallest_units + static_cast<std::int64_t>(Below(largest - level_.smallest_units + 1));
  const auto cents = level_.whole ? 0 : static_cast<std::int64_t>(1 + Below(99));
  const std::int64_t step = 100 * level_.paid_steps[Below(level_.paid_steps.size())];
  const std::int64_t price = units * 100 + cents;
  // The payment is the next multiple of `step` strictly above the price: 47,82 with step 500 gives
  // (4782 / 500 + 1) × 500 = 5000; a whole 10,00 with step 500 gives 1500, not 1000.
  return {price, (price / step + 1) * step};
}

}  // namespace restomer
