// Leva into euro: the explanation's division and the way back, and
// practice's check of the euro amount typed.
#include "core/conversion_practice.h"

#include <gtest/gtest.h>

#include "core/conversion_wording.h"

namespace restomer {
namespace {

// Comma decimals and space groups, used both for the wording and for reading typed euro amounts.
RegionalSettings Bulgarian() {
  RegionalSettings settings;
  settings.decimal_separator = ",";
  settings.group_separator = " ";
  return settings;
}

// The division shows the euro to four decimals, with "…" when more digits follow, then rounds to
// cents; the way back multiplies the rounded euro by the rate. So 23,68 лв. gives 12,1073… € ≈
// 12,11 €, and back 12,11 × 1,95583 = 23,6851… ≈ 23,69 лв., not the 23,68 it started from.
TEST(ConversionWording, ShowsTheDivisionItsRoundingAndTheWayBack) {
  const ConversionWording wording(Bulgarian());
  EXPECT_EQ(wording.Rate(), "1 € = 1,95583 лв.");
  const struct {
    std::int64_t leva;
    const char* division;
    const char* back;
  } kRows[] = {
      {2368, "23,68 лв. ÷ 1,95583 = 12,1073… € ≈ 12,11 €",
       "12,11 € × 1,95583 = 23,6851… лв. ≈ 23,69 лв."},
      {196, "1,96 лв. ÷ 1,95583 = 1,0021… € ≈ 1,00 €", "1,00 € × 1,95583 = 1,9558… лв. ≈ 1,96 лв."},
      // Exactly 1000 €: no dots, and the way back is exact too.
      {195583, "1 955,83 лв. ÷ 1,95583 = 1 000,0000 € ≈ 1 000,00 €",
       "1 000,00 € × 1,95583 = 1 955,8300 лв. ≈ 1 955,83 лв."},
      {0, "0,00 лв. ÷ 1,95583 = 0,0000 € ≈ 0,00 €", "0,00 € × 1,95583 = 0,0000 лв. ≈ 0,00 лв."},
      {1, "0,01 лв. ÷ 1,95583 = 0,0051… € ≈ 0,01 €", "0,01 € × 1,95583 = 0,0195… лв. ≈ 0,02 лв."},
  };
  for (const auto& row : kRows) {
    EXPECT_EQ(wording.Division(ConversionOf(row.leva)), row.division);
    EXPECT_EQ(wording.Multiplication(ConversionOf(row.leva)), row.back);
  }
  // The rounding is explained by the third decimal: 12,107 has a 7 and rounds up, while 1,002 has
  // a 2 and rounds down.
  EXPECT_NE(wording.Rounding(ConversionOf(2368)).find("е 7, 5 или повече, затова нагоре: 12,11 €"),
            std::string::npos);
  EXPECT_NE(wording.Rounding(ConversionOf(196)).find("е 2, по-малко от 5, затова надолу: 1,00 €"),
            std::string::npos);
}

// The digits shown before "≈" always agree with the rounding after it: at
// ",xx49…" down, at ",xx50…" up, for every amount to 10 000,00 лв.
TEST(ConversionWording, TheQuotientShownAgreesWithItsRounding) {
  // The digits between " = " and the first "…" or space are taken with both separators removed,
  // giving ten-thousandths; rounding those half up to cents must equal ConversionOf's euro.
  // 1'000'000 hundredths is 10 000 leva.
  const ConversionWording wording(RegionalSettings{});
  for (std::int64_t leva = 0; leva <= 1'000'000; ++leva) {
    const std::string line = wording.Division(ConversionOf(leva));
    const std::size_t equals = line.find(" = ") + 3;
    std::string digits = line.substr(equals, line.find_first_of("… ", equals) - equals);
    std::erase(digits, ',');
    std::erase(digits, '.');
    const std::int64_t tenThousandths = std::stoll(digits);
    ASSERT_EQ((tenThousandths + 50) / 100, ConversionOf(leva).euro) << line;
  }
}

// Comma or point and an optional € with spaces all count as right; 12,1 and the leva amount count
// as wrong. The record keeps the leva as price and the euro in cents as change. After one answer,
// a second Check and Abandon both return nothing.
TEST(ConversionPractice, ReadsTheEuroAmountAsTypedAndAnswersOnce) {
  const struct {
    const char* typed;
    TaskRecord::Outcome outcome;
  } kAnswers[] = {
      {"12,11", TaskRecord::Outcome::kRight},   {"12.11 €", TaskRecord::Outcome::kRight},
      {" 12,11€", TaskRecord::Outcome::kRight}, {"12,1", TaskRecord::Outcome::kWrong},
      {"12,10", TaskRecord::Outcome::kWrong},   {"23,68", TaskRecord::Outcome::kWrong},
      {"", TaskRecord::Outcome::kWrong},        {"12,11 лв.", TaskRecord::Outcome::kWrong},
  };
  for (const auto& answer : kAnswers) {
    // Find a seed's task of 23,68 лв. by trying the answer on its own price.
    ConversionPractice practice(1, *FindConversionLevel(2), 0);
    while (practice.task().leva != 2368) practice.NextTask();
    const std::optional<TaskRecord> record = practice.Check(answer.typed, Bulgarian());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->outcome, answer.outcome) << answer.typed;
    EXPECT_EQ(record->kind, TaskKind::kConversion);
    EXPECT_EQ(record->price, 2368);
    EXPECT_EQ(record->change, 1211);
    EXPECT_EQ(record->typed, answer.typed);
    EXPECT_FALSE(practice.Check("12,11", Bulgarian())) << "one answer a task";
    EXPECT_FALSE(practice.Abandon());
  }
}

// NextTask before any answer records the current task as skipped, with its leva as price. With the
// third argument of 2, the round is over once the second task is answered, even though "0" is
// wrong.
TEST(ConversionPractice, SkipsATaskLeftAndEndsTheRound) {
  ConversionPractice practice(7, *FindConversionLevel(1), 2);
  const ConversionTask first = practice.task();
  EXPECT_LT(first.leva, 1000);
  EXPECT_EQ(first.euro, ConversionOf(first.leva).euro);
  const std::optional<TaskRecord> skipped = practice.NextTask();
  ASSERT_TRUE(skipped);
  EXPECT_EQ(skipped->outcome, TaskRecord::Outcome::kSkipped);
  EXPECT_EQ(skipped->price, first.leva);
  ASSERT_TRUE(practice.Check("0", RegionalSettings{}));
  EXPECT_TRUE(practice.round().IsOver());
  EXPECT_EQ(practice.round().skipped(), 1);
}

}  // namespace
}  // namespace restomer
