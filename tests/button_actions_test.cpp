/*
 * Checks the change-counting form's button handlers through a plain FormContent value: the
 * start-up boxes, captions and task statement in lev and in euro, what clearing wipes, and how the
 * enter button turns the price and paid boxes into a change amount, ticked coins and a count-up
 * trace. Most tests build a form with EnterAmounts from the support header, click Command1Click
 * with a button index, and compare boxes, ticked captions or trace lines. Failing input is covered
 * too: an unknown button, an underpayment, and a change too large to break down, after which the
 * form must still work.
 */
#include "core/button_actions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_test_support.h"

namespace restomer {
namespace {

using ::restomer::testing::EnterAmounts;
using ::restomer::testing::TickedCaptions;
using ::restomer::testing::TraceLines;
using Captions = std::vector<std::string>;

// The start-up form has a price and a paid amount but an empty change box and no ticks; the
// captions run from the largest denomination down to the smallest, one per check box up to
// kDenominationCount.
TEST(StartUpContent, HoldsTheStartValues) {
  const FormContent form = StartUpContent();
  EXPECT_EQ(form.Text3[kPriceBox].Text, "25.18");
  EXPECT_EQ(form.Text3[kPaidBox].Text, "30");
  EXPECT_EQ(form.Text3[kChangeBox].Text, "");
  EXPECT_TRUE(TickedCaptions(form).empty());
  const Captions captions = {"100",  "50",   "20",   "10",   "5",    "2",   "1",
                             "0.50", "0.20", "0.10", "0.05", "0.02", "0.01"};
  for (int k = 0; k < kDenominationCount; ++k) EXPECT_EQ(form.Check1[k].Caption, captions[k]);
  EXPECT_EQ(form.Command1[kClearButton].Caption, "Чисти");
  EXPECT_EQ(form.Command1[kEnterButton].Caption, "Въведи");
}

// The statement in Text1[0] must split into exactly five trace lines and end with a CR LF pair,
// which is why the last two characters are compared. Each line is checked only by substrings, so
// the wording around the amounts, subjects and coin lists can change without breaking the test.
TEST(StartUpContent, TaskStatementFollowsTheOutline) {
  const std::vector<std::string> lines = TraceLines(StartUpContent());
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(StartUpContent().Text1[0].Text.substr(StartUpContent().Text1[0].Text.size() - 2),
            "\r\n");
  EXPECT_NE(lines[0].find("27.18"), std::string::npos);
  EXPECT_NE(lines[0].find("30.00"), std::string::npos);
  EXPECT_NE(lines[0].find("0.02; 0.10; 0.20; 0.50; 2 лв."), std::string::npos);
  EXPECT_NE(lines[1].find("математика"), std::string::npos);
  EXPECT_NE(lines[1].find("информатика"), std::string::npos);
  EXPECT_NE(lines[2].find("Restomer"), std::string::npos);
  EXPECT_NE(lines[3].find("(2,5,10,20,50,100)"), std::string::npos);
  EXPECT_NE(lines[3].find("(1,2,5,10,20,50,100)"), std::string::npos);
  EXPECT_NE(lines[4].find("алчен алгоритъм"), std::string::npos);
}

// In euro the boxes gain 500 and 200 at the front, fifteen captions in all, while the start
// amounts stay those of the lev form.
TEST(StartUpContent, InEuroHoldsItsCaptionsAndTaskStatement) {
  const FormContent form = StartUpContent(kEuro);
  EXPECT_EQ(form.Text3[kPriceBox].Text, "25.18");
  EXPECT_EQ(form.Text3[kPaidBox].Text, "30");
  EXPECT_TRUE(TickedCaptions(form).empty());
  std::vector<std::string> captions;
  for (const CheckBox& box : form.Check1) captions.push_back(box.Caption);
  EXPECT_EQ(captions, (Captions{"500", "200", "100", "50", "20", "10", "5", "2", "1", "0.50",
                                "0.20", "0.10", "0.05", "0.02", "0.01"}));
  const std::vector<std::string> lines = TraceLines(form);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_NE(lines[0].find("27.18"), std::string::npos);
  EXPECT_NE(lines[0].find("0.02; 0.10; 0.20; 0.50; 2 €"), std::string::npos);
  EXPECT_NE(lines[1].find("информатика"), std::string::npos);
  EXPECT_NE(lines[2].find("Restomer"), std::string::npos);
  EXPECT_NE(lines[3].find("5, 10, 20, 50, 100, 200, 500 евро"), std::string::npos);
  EXPECT_NE(lines[3].find("1, 2, 5, 10, 20, 50 евроцента; 1 и 2 евро"), std::string::npos);
  EXPECT_NE(lines[3].find("„евроцент“"), std::string::npos);
  EXPECT_NE(lines[3].find("„стотинка“ и „стотинки“"), std::string::npos);
  EXPECT_NE(lines[4].find("алчен алгоритъм"), std::string::npos);
}

// EnterAmounts leaves coins ticked, so this assertion makes sure clearing has ticks to remove.
TEST(Clear, EmptiesAmountsTraceAndTicks) {
  FormContent form = EnterAmounts("25.18", "30");
  ASSERT_FALSE(TickedCaptions(form).empty());
  Command1Click(form, kClearButton, {});
  for (const TextBox& box : form.Text3) EXPECT_EQ(box.Text, "");
  EXPECT_EQ(form.Text1[0].Text, "");
  EXPECT_TRUE(TickedCaptions(form).empty());

  // Both amounts now read as 0.
  Command1Click(form, kEnterButton, {});
  // Two empty boxes give a change of 0.00, and the trace then holds only the final sum line.
  EXPECT_EQ(form.Text3[kChangeBox].Text, "0.00");
  EXPECT_EQ(TraceLines(form), Captions{"Натрупаната сума е равна на 0.00"});
}

// Unlike the clear button, ClearAmounts keeps Text1[0], so the trace is copied first and compared
// afterwards.
TEST(Clear, AmountsOnlyLeavesTheTraceAlone) {
  FormContent form = EnterAmounts("25.18", "30");
  const std::string trace = form.Text1[0].Text;
  ClearAmounts(form);
  for (const TextBox& box : form.Text3) EXPECT_EQ(box.Text, "");
  EXPECT_TRUE(TickedCaptions(form).empty());
  EXPECT_EQ(form.Text1[0].Text, trace);
}

// An index other than the two buttons, including a negative one and the int16 maximum, must leave
// the whole form equal to its copy; a ticked box is set first so that a handler clearing ticks
// before checking the index would fail.
TEST(Click, UnknownIndexDoesNothing) {
  for (std::int16_t index : {-1, 2, 32767}) {
    FormContent form = StartUpContent();
    form.Check1[3].Value = 1;
    const FormContent before = form;
    Command1Click(form, index, {});
    EXPECT_TRUE(form == before) << index;
  }
}

TEST(Enter, WritesTheChange) {
  struct Case {
    const char* price;
    const char* paid;
    const char* change;
  };
  // Traced cases: 30 − 25.18 = 4.82; "25,18" is read only up to the comma as 25, giving 5.00;
  // "abc" reads as 0 and "2.5x" as 2.5; -10 to -4 gives 6.00. 30 − 25.175 = 4.825 shows 4.82, and
  // 0.01 − 0.005 shows 0.00, because the box shows what the ticks pay out.
  const Case cases[] = {
      {"25.18", "30", "4.82"},
      {"10", "10", "0.00"},
      {"25,18", "30", "5.00"},
      {"-5", "30", "35.00"},
      {"0", "1000", "1,000.00"},
      {"25.185", "30", "4.82"},
      {"abc", "2.5x", "2.50"},
      {"-10", "-4", "6.00"},
      {"0", "3276799.99", "3,276,799.99"},
      {"0", "1e20", "1.00"},  // no exponents: the amount is 1
      // The change in the box is the change the ticks pay out.
      {"25.175", "30", "4.82"},
      {"0.005", "0.01", "0.00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EnterAmounts(c.price, c.paid).Text3[kChangeBox].Text, c.change)
        << c.price << " -> " << c.paid;
  }
}

// Typed amounts are parsed with "." whatever the settings, but output uses the settings'
// separators: 1000 − 0.01 = 999.99 shows as "999,99", and the final sum 1000.00 as "1 000,00".
TEST(Enter, FollowsTheRegionalSettings) {
  RegionalSettings bulgarian;
  bulgarian.decimal_separator = ",";
  bulgarian.group_separator = " ";
  // The amounts are still read with "." only.
  const FormContent form = EnterAmounts("0.01", "1000", bulgarian);
  EXPECT_EQ(form.Text3[kChangeBox].Text, "999,99");
  const std::vector<std::string> lines = TraceLines(form);
  EXPECT_EQ(lines.front(), "Към сумата: 0,01 добавям: 2*0,02 лв.");
  EXPECT_EQ(lines.back(), "Натрупаната сума е равна на 1 000,00");
}

// With the boxes swapped so that paid is below price, only Text1[0] changes: the earlier change of
// 4.82 and the ticks stay. The two one-liners cover paying 0 for 0.01 and paying -2 for -1.
TEST(Enter, RefusesAnUnderpaymentAndKeepsTheRest) {
  FormContent form = EnterAmounts("25.18", "30");
  form.Text3[kPriceBox].Text = "30";
  form.Text3[kPaidBox].Text = "25.18";
  FormContent expected = form;
  expected.Text1[0].Text = "Става дума за търговия, а не за филантропия!";
  Command1Click(form, kEnterButton, {});
  EXPECT_TRUE(form == expected) << form.Text1[0].Text;
  EXPECT_EQ(form.Text3[kChangeBox].Text, "4.82");

  EXPECT_EQ(EnterAmounts("0.01", "0").Text1[0].Text, kUnderpaymentMessage);
  EXPECT_EQ(EnterAmounts("-1", "-2").Text1[0].Text, kUnderpaymentMessage);
}

// A change of 3,276,800.00 or more, or an amount beyond any number, cannot be
// broken down; the click ends cleanly with a message.
TEST(Enter, StopsCleanlyWhenTheChangeIsTooLarge) {
  // Four hundred nines are beyond the range of any double, which is what the cases below with an
  // empty change box rely on.
  const std::string huge(400, '9');
  struct Case {
    std::string price;
    std::string paid;
    std::string change;  // what the change box shows afterwards
  };
  // A change of 3,276,800.00 or more still shows in the change box, rounded to hundredths
  // (3276800.01 − 0.01 = 3,276,800.00). The pair of 10^307 gives a change of 0.00, yet scaling it
  // by 100 overflows. Cases with an infinite amount leave the change box empty.
  const Case cases[] = {
      {"0", "3276800", "3,276,800.00"},
      {"0.01", "3276800.01", "3,276,800.00"},
      {"-3000000", "276800", "3,276,800.00"},
      {"0", "21474836.48", "21,474,836.48"},  // beyond the 32-bit hundredths
      {"0", "1" + std::string(20, '0'), "100,000,000,000,000,000,000.00"},
      {"1" + std::string(307, '0'), "1" + std::string(307, '0'), "0.00"},  // x100 overflows
      {"0", huge, ""},
      {"-" + huge, "0", ""},
      {huge, huge, ""},  // infinity minus infinity
  };
  for (const Case& c : cases) {
    FormContent form = StartUpContent();
    // A first enter puts ticks and a trace on screen, and box 0 is ticked by hand, so the refused
    // click is seen to clear all ticks and replace the trace.
    Command1Click(form, kEnterButton, {});  // an earlier answer on screen
    form.Text3[kPriceBox].Text = c.price;
    form.Text3[kPaidBox].Text = c.paid;
    form.Check1[0].Value = 1;
    Command1Click(form, kEnterButton, {});
    EXPECT_EQ(form.Text1[0].Text, kTooLargeMessage) << c.paid;
    EXPECT_EQ(form.Text3[kChangeBox].Text, c.change) << c.paid;
    EXPECT_TRUE(TickedCaptions(form).empty()) << c.paid;
    // A refused click leaves the typed amounts exactly as typed.
    EXPECT_EQ(form.Text3[kPriceBox].Text, c.price);
    EXPECT_EQ(form.Text3[kPaidBox].Text, c.paid);

    // The window goes on working.
    form.Text3[kPriceBox].Text = "25.18";
    form.Text3[kPaidBox].Text = "30";
    Command1Click(form, kEnterButton, {});
    EXPECT_EQ(form.Text3[kChangeBox].Text, "4.82");
  }
}

}  // namespace
}  // namespace restomer
