// January 2026: prices in euro paid in leva (or leva and euro), change
// wholly in euro; the check, its reasons and its words.
#include "core/dual_circulation.h"

#include <gtest/gtest.h>

#include "core/dual_circulation_wording.h"
#include "core/euro_changeover.h"

namespace restomer {
namespace {

using Fault = DualCheck::Fault;

// Every task of every level: the customer pays at least the price, the
// leva at the fixed rate, and the euro paid is part of the price only.
TEST(DualCirculation, EveryTaskIsPaidInLevaOrBothAndHasChange) {
  for (const Level& level : DualCirculationLevels()) {
    SCOPED_TRACE(level.number);
    // Each level gets a fresh generator with the same seed, so the draws of one level do not
    // depend on the levels before it.
    DualTasks tasks(11, level);
    int mixed = 0;
    // 2000 draws are enough for both kinds of payment to show up, which the two checks after the
    // loop require.
    for (int k = 0; k < 2000; ++k) {
      const DualTask task = tasks.Next();
      ASSERT_FALSE(task.paid_leva.counts.empty());
      ASSERT_LT(task.paid_euro.Sum(), task.price);
      // The leva are summed first and converted once, so rounding to the cent happens once per
      // task, not once per piece.
      ASSERT_EQ(task.PaidInEuro(), task.paid_euro.Sum() + LevaToEuro(task.paid_leva.Sum()));
      ASSERT_GE(task.Change(), 0);
      mixed += task.paid_euro.counts.empty() ? 0 : 1;
    }
    EXPECT_GT(mixed, 0) << "some paid in both";
    EXPECT_LT(mixed, 2000) << "some in leva only";
  }
}

// Each case builds an answer from the fewest euro change of the same task, then checks the fault,
// the record and a phrase from the verdict.
TEST(DualCirculation, TheChangeIsRightOnlyWhollyInEuro) {
  const RegionalSettings bulgarian{",", "\u00a0", 3, "-", true};
  // The wording formats amounts with these settings, which is why the expected phrases use a
  // decimal comma, as in 12,11 €.
  const DualCirculationWording wording(bulgarian);
  const struct {
    const char* answer;
    // The first member of DualAnswer is the euro given and the second the leva, as the mixed and
    // in-leva cases show. A Payment like {{{1, n}}} is n pieces of value 1.
    DualAnswer (*given)(const Payment& fewest);
    Fault fault;
    const char* said;
  } kCases[] = {
      {"the fewest in euro",
       [](const Payment& f) {
         return DualAnswer{f, {}};
       },
       Fault::kNone, "Вярно!"},
      {"the same sum in cents",
       [](const Payment& f) {
         // Same total, but every piece is a 1-cent coin. It counts as right, and the verdict only
         // notes that fewer pieces would do.
         return DualAnswer{{{{1, f.Sum()}}}, {}};
       },
       Fault::kNone, "Може и с по-малко"},
      {"a cent short",
       [](const Payment& f) {
         return DualAnswer{{{{1, f.Sum() - 1}}}, {}};
       },
       Fault::kWrongSum, "Ти даде"},
      {"mixed",
       [](const Payment& f) {
         // Adds one 1 лв. piece (100 stotinki) to an otherwise correct euro change.
         return DualAnswer{f, {{{100, 1}}}};
       },
       Fault::kMixed, "рестото не се смесва"},
      {"in leva",
       [](const Payment& f) {
         // The euro change converted to stotinki and paid entirely in 1-stotinka pieces.
         return DualAnswer{{}, {{{1, EuroToLeva(f.Sum())}}}};
       },
       Fault::kInLeva, "рестото се връща в евро, не в лева"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.answer);
    // A new practice for each case, with seed 5 at level 4, so every case meets the same task.
    DualCirculationPractice practice(5, *FindLevel(4), 0);
    while (practice.Fewest().Pieces() < 2) practice.NextTask();
    // Check returns an empty optional once the task has been answered, which the last check in the
    // loop relies on.
    const std::optional<DualCheck> check = practice.Check(c.given(practice.Fewest()));
    ASSERT_TRUE(check);
    EXPECT_EQ(check->fault, c.fault);
    EXPECT_EQ(check->IsRight(), c.fault == Fault::kNone);
    EXPECT_EQ(check->record.kind, TaskKind::kDualCirculation);
    // The record keeps the task's change whatever the pupil gave.
    EXPECT_EQ(check->record.change, practice.task().Change());
    const std::vector<std::string> lines = wording.VerdictLines(practice.task(), *check);
    std::string said;
    // The lines are joined so that a phrase can be found in any one of them.
    for (const std::string& line : lines) said += line + "\n";
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
    EXPECT_FALSE(practice.Check(c.given(practice.Fewest()))) << "one answer a task";
  }
}

TEST(DualCirculationWording, TheStoryThePaymentAndTheCountUp) {
  const RegionalSettings bulgarian{",", "\u00a0", 3, "-", true};
  const DualCirculationWording wording(bulgarian);
  // Worked: 5000 stotinki is 2556 cents, plus 500 cents makes 3056 cents; the change is 3056 −
  // 1211 = 1845 cents.
  const DualTask task{1211, {{{5000, 1}}}, {{{500, 1}}}};  // 12,11 €: 5 € and 50 лв.
  EXPECT_EQ(wording.Story(task), "Клиентът купува за 12,11 € (23,69 лв.) и дава 5 € и 50 лв.");
  EXPECT_EQ(wording.PaymentInEuro(task),
            "50,00 лв. = 25,56 € (делено на 1,95583 и закръглено до евроцента — на монетите "
            "пише „стотинка“); заедно с 5,00 € клиентът дава 30,56 €.");
  const std::vector<std::string> lines =
      wording.CountUp(task, *Greedy(DenominationsOf(kEuro), 1845));
  // Counting up begins with the smallest piece: 1211 + 5 = 1216 cents.
  EXPECT_EQ(lines.front(), "12,11 € + 1 × 0,05 € = 12,16 €");
  EXPECT_EQ(lines.back(), "Натрупаната сума е равна на 30,56 €");
}

}  // namespace
}  // namespace restomer
