// Practice with pictures without a window: its levels, its check under
// either rule, the count-up it explains with and its words.
#include "core/picture_practice.h"

#include <gtest/gtest.h>

#include "core/picture_wording.h"

namespace restomer {
namespace {

using Outcome = TaskRecord::Outcome;

// Pays the whole amount in pieces of the value 1. Counts are (value, count) pairs, so 37 gives
// {{1, 37}}.
Payment AllInCents(std::int64_t hundredths) { return {{{1, hundredths}}}; }

// Takes one piece of the last listed value away. A count that drops to zero removes its pair, so
// no empty entry is left.
Payment WithoutSmallest(Payment payment) {
  if (--payment.counts.back().second == 0) payment.counts.pop_back();
  return payment;
}

// Adds a separate (1, 1) pair instead of raising an existing count, so the payment is exactly one
// cent over.
Payment WithCent(Payment payment) {
  payment.counts.emplace_back(1, 1);
  return payment;
}

// Each case builds an answer from the fewest payment and the change. Under the sum-only rule any
// right sum passes, while the fewest rule also demands the fewest pieces. `missing` and `unneeded`
// report how the answer differs from the fewest payment.
TEST(PicturePractice, ChecksTheSumAndUnderItsRuleTheFewest) {
  const struct {
    const char* answer;
    Payment (*given)(const Payment& fewest, std::int64_t change);
    bool fewest_rule;
    Outcome outcome;
    bool missing, unneeded;
  } kCases[] = {
      {"fewest", [](const Payment& f, std::int64_t) { return f; }, true, Outcome::kRight, false,
       false},
      {"one missing", [](const Payment& f, std::int64_t) { return WithoutSmallest(f); }, false,
       Outcome::kWrong, true, false},
      {"one not needed", [](const Payment& f, std::int64_t) { return WithCent(f); }, false,
       Outcome::kWrong, false, true},
      {"cents, sum only", [](const Payment&, std::int64_t c) { return AllInCents(c); }, false,
       Outcome::kRight, true, true},
      {"cents, fewest", [](const Payment&, std::int64_t c) { return AllInCents(c); }, true,
       Outcome::kWrong, true, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.answer);
    // Seed 5 with picture level 4 gives a first task whose fewest change has several pieces, as
    // the next assertion requires.
    PicturePractice practice(5, *FindPictureLevel(4), kLev, c.fewest_rule, 0);
    const Payment fewest = practice.Fewest();
    ASSERT_GT(fewest.Pieces(), 1) << "a change of several pieces";
    const std::optional<PictureCheck> check = practice.Check(c.given(fewest, practice.change()));
    ASSERT_TRUE(check);
    EXPECT_EQ(check->record.outcome, c.outcome);
    EXPECT_EQ(check->record.kind, TaskKind::kPictures);
    EXPECT_EQ(!check->missing.counts.empty(), c.missing);
    EXPECT_EQ(!check->unneeded.counts.empty(), c.unneeded);
    // The record holds one tick for each piece the pupil gave.
    EXPECT_EQ(check->record.ticked.size(), static_cast<std::size_t>(check->given_pieces))
        << "a tick for every piece given";
    // A second check of the same task returns nothing, even for the right answer.
    EXPECT_FALSE(practice.Check(fewest)) << "one answer a task";
  }
}

// A picture level above 3 must give the same purchases as purchase level n − 3 with the same seed,
// so picture level 6 matches purchase level 3. Levels 1 to 3 are matched against a generator built
// from the picture level itself.
TEST(PicturePractice, YoungestLevelsComeFirstAndTheRestAreThePurchases) {
  for (const Level& level : PictureLevels()) {
    SCOPED_TRACE(level.number);
    PictureTasks tasks(7, level, kEuro);
    TaskGenerator purchases(7, level.number > 3 ? *FindLevel(level.number - 3) : level);
    for (int i = 0; i < 500; ++i) {
      const PictureTask task = tasks.Next();
      const PracticeTask& p = task.purchase;
      ASSERT_EQ(p, purchases.Next()) << "the same seed, the same purchases";
      ASSERT_LT(p.price, p.paid);
      ASSERT_GT(p.price, 0);
      ASSERT_EQ(task.handed.Sum(), p.paid);
      // Levels 1 and 2 use whole prices and pay at most 1000 or 2000 hundredths. Level 3 keeps the
      // change under 100 hundredths.
      if (level.number <= 2) {
        ASSERT_EQ(p.price % 100, 0);
        ASSERT_LE(p.paid, level.number == 1 ? 1000 : 2000);
      }
      if (level.number == 3) ASSERT_LT(p.paid - p.price, 100);
    }
  }
  EXPECT_EQ(PictureLevels().size(), 8u);
}

// From the price, or where the lesson rounds cash totals from the rounded
// total, with no coin below 5 cents in the till then.
TEST(PicturePractice, CountsUpFromTheCashTotalSmallestFirst) {
  for (CashRounding rounding :
       {CashRounding::kNone, CashRounding::kCommon, CashRounding::kSlovakia}) {
    SCOPED_TRACE(static_cast<int>(rounding));
    PicturePractice practice(3, *FindPictureLevel(6), kEuro, true, 0, rounding);
    // The smallest piece in the till is 1 without rounding and 5 under either rounding.
    EXPECT_EQ(practice.Till().back(), rounding == CashRounding::kNone ? 1 : 5);
    for (int task = 0; task < 300; ++task, practice.NextTask()) {
      const PracticeTask& purchase = practice.task().purchase;
      const std::int64_t total = RoundCashTotal(purchase.price, rounding);
      // The change is counted from the rounded total, not the price: paying 2000 against a total
      // of 1845 leaves 155.
      ASSERT_EQ(practice.change(), purchase.paid - total);
      const std::vector<CountUpStep> steps = practice.CountUp();
      if (steps.empty()) {
        ASSERT_EQ(total, purchase.paid) << "no change, nothing to count";
        continue;
      }
      // The steps start at the total, and each step adds count × value. Values rise strictly, and
      // the last step ends exactly at the amount paid: 1845 → 5×1 → 1850 → 50×1 → 1900 → 100×1 →
      // 2000.
      ASSERT_EQ(steps.front().sum, total);
      for (std::size_t i = 1; i < steps.size(); ++i) {
        ASSERT_LT(steps[i - 1].value, steps[i].value);
        ASSERT_EQ(steps[i].sum, steps[i - 1].sum + steps[i - 1].count * steps[i - 1].value);
      }
      ASSERT_EQ(steps.back().sum + steps.back().count * steps.back().value, purchase.paid);
      // Since values rise, the first step's value is the smallest, and it must be a piece that the
      // till holds.
      ASSERT_GE(steps.front().value, practice.Till().back()) << "only pieces of the till";
    }
  }
}

TEST(PictureWording, PiecesAndStoriesInWords) {
  // The comma decimal separator set here is what the expected amounts below show.
  const RegionalSettings bulgarian{",", "\u00a0", 3, "-", true};
  const PictureWording euro(kEuro, bulgarian), lev(kLev, bulgarian);
  EXPECT_EQ(euro.PieceName(50), "монета 50 евроцента");
  EXPECT_EQ(euro.CashTotal(7162, 7165),
            "В брой се плащат 71,65 €: 71,62 €, закръглени до 5 цента.");
  EXPECT_EQ(euro.PieceName(1), "монета 1 евроцент");
  EXPECT_EQ(euro.PieceName(100), "монета 1 евро");
  EXPECT_EQ(euro.PieceName(50000), "банкнота 500 евро");
  EXPECT_EQ(lev.PieceName(1000), "банкнота 10 лева");
  EXPECT_EQ(lev.PieceName(1), "монета 1 стотинка");
  EXPECT_EQ(lev.PieceName(200), "монета 2 лева");
  const PictureItem& apple = PictureItems()[0];
  // A price of 220 with 500 paid, in hundredths. The handed payment is left empty, as none of the
  // expected stories names any pieces.
  const PictureTask task{{220, 500}, &apple, {}};
  EXPECT_EQ(lev.Story(task), "Клиентът купува ябълка за 2,20 лв. и дава 5 лв.");
  // As shops showed prices in 2025 and 2026: the other currency in brackets.
  EXPECT_EQ(PictureWording(kLev, bulgarian, true).Story(task),
            "Клиентът купува ябълка за 2,20 лв. (1,12 €) и дава 5 лв.");
  EXPECT_EQ(PictureWording(kEuro, bulgarian, true).Story({{1211, 2000}, &apple, {}}),
            "Клиентът купува ябълка за 12,11 € (23,69 лв.) и дава 20 €.");
  EXPECT_EQ(lev.StoryInWords(task),
            "Клиентът купува ябълка за два лева и двадесет стотинки и дава пет лева. "
            "Върни рестото.");
  // A step holds the sum, the count and the value: 220 + 1 × 10 gives 230.
  EXPECT_EQ(lev.StepLine({220, 1, 10}), "2,20 лв. + 1 × 0,10 лв. = 2,30 лв.");
  EXPECT_GE(PictureItems().size(), 12u);
}

}  // namespace
}  // namespace restomer
