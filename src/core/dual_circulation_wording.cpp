/*
 * Turns a dual-circulation task and its check into the lines practice shows: the purchase story,
 * the fixed rule and instruction, the verdict, the payment converted to euro and the seller's
 * count-up. Euro amounts go through the euro PictureWording and lev amounts through the lev one,
 * both built from the same regional settings, so each currency keeps its own notation. No method
 * changes the task or the check; Story builds on Paid, and CountUp takes the fewest-pieces payment
 * the practice computes.
 */
#include "core/dual_circulation_wording.h"

#include "core/euro_changeover.h"

namespace restomer {

// Only the lev sum is named when no euro pieces were paid; otherwise the euro sum comes first,
// joined to the leva with "и".
std::string DualCirculationWording::Paid(const DualTask& task) const {
  const std::string leva = leva_.Amount(task.paid_leva.Sum());
  if (task.paid_euro.counts.empty()) return leva;
  return euro_.Amount(task.paid_euro.Sum()) + " и " + leva;
}

// The price is shown in euro with its lev value in brackets, converted to the nearest stotinka.
// The paid part may already end in a full stop, as "50 лв." does, and then no second one is added.
std::string DualCirculationWording::Story(const DualTask& task) const {
  const std::string story = "Клиентът купува за " + euro_.Amount(task.price) + " (" +
                            leva_.numbers().Amount(EuroToLeva(task.price)) + ") и дава " +
                            Paid(task);
  return story.ends_with('.') ? story : story + ".";
}

std::string DualCirculationWording::Rule() {
  return "От 1 до 31 януари 2026 г. левът и еврото се плащат заедно. С каквото и да плаща "
         "клиентът — лева, евро или и двете, — рестото се връща изцяло в евро (в лева само "
         "ако в магазина няма евро) и никога смесено.";
}

std::string DualCirculationWording::Instruction() {
  return "Върни рестото в евро: сложи монети и банкноти на тезгяха и натисни „Готово“.";
}

// Only a right answer can have a second line, which appears when more euro pieces were given than
// needed, for example "3 instead of 5". Each fault's lines state the change computed from the
// task, not from the pieces given.
std::vector<std::string> DualCirculationWording::VerdictLines(const DualTask& task,
                                                              const DualCheck& check) const {
  const std::string change = euro_.numbers().Amount(task.Change());
  switch (check.fault) {
    case DualCheck::Fault::kNone:
      if (check.given_pieces > check.fewest_pieces) {
        return {"Вярно! Рестото е " + change + ".",
                "Може и с по-малко: " + std::to_string(check.fewest_pieces) + " вместо " +
                    std::to_string(check.given_pieces) + "."};
      }
      return {"Вярно! Рестото е " + change + "."};
    case DualCheck::Fault::kMixed:
      return {"Не е вярно: рестото не се смесва — ти даде и лева, и евро.",
              "Рестото е " + change + ", изцяло в евро."};
    case DualCheck::Fault::kInLeva:
      return {"Не е вярно: през януари 2026 г. рестото се връща в евро, не в лева.",
              "Рестото е " + change + "."};
    // A wrong sum falls through to the lines after the switch, which set the expected change
    // beside the euro sum actually given.
    case DualCheck::Fault::kWrongSum:
      break;
  }
  return {"Не е вярно. Рестото е " + change + ".",
          "Ти даде " + euro_.numbers().Amount(check.given_sum) + "."};
}

// The rate is written with five decimals from kLevRateTimes100000 in the user's notation. When
// euro were paid as well, the line adds that euro sum and the total PaidInEuro.
std::string DualCirculationWording::PaymentInEuro(const DualTask& task) const {
  const std::int64_t leva = task.paid_leva.Sum();
  std::string line = leva_.numbers().Amount(leva) + " = " +
                     euro_.numbers().Amount(LevaToEuro(leva)) + " (делено на " +
                     DecimalText(kLevRateTimes100000, 5, settings_) +
                     " и закръглено до евроцента — на монетите пише „стотинка“)";
  if (!task.paid_euro.counts.empty()) {
    line += "; заедно с " + euro_.numbers().Amount(task.paid_euro.Sum()) + " клиентът дава " +
            euro_.numbers().Amount(task.PaidInEuro());
  }
  return line + ".";
}

// The fewest pieces sum to the change, which is PaidInEuro minus the price, so the closing amount
// equals the price plus what the steps add.
std::vector<std::string> DualCirculationWording::CountUp(const DualTask& task,
                                                         const Payment& fewest) const {
  std::vector<std::string> lines;
  for (const CountUpStep& step : CountUpOf(fewest, task.price)) {
    lines.push_back(euro_.StepLine(step));
  }
  lines.push_back(ClosingLine(euro_.numbers().Amount(task.PaidInEuro())));
  return lines;
}

}  // namespace restomer
