// Leva into euro in a window: the pupil reads a price in leva, types it in
// euro, and "Провери" checks it and shows the division by the rate, the
// rounding to the cent and the way back; "Следваща" sets the next price.
// The practice launcher opens it.
#ifndef RESTOMER_WIDGETS_CONVERSION_PRACTICE_WINDOW_H_
#define RESTOMER_WIDGETS_CONVERSION_PRACTICE_WINDOW_H_

#include "core/conversion_practice.h"
#include "core/conversion_wording.h"
#include "core/lesson.h"
#include "core/results_row.h"
#include "widgets/kind_practice_window.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace restomer {

class ConversionPracticeWindow : public KindPracticeWindow {
  Q_OBJECT

 public:
  ConversionPracticeWindow(const Lesson& lesson, std::uint64_t seed, QWidget* parent = nullptr);
  ~ConversionPracticeWindow() override;

  const ConversionTask& task() const { return practice_.task(); }
  QLabel* question() const { return question_; }
  QLineEdit* answer() const { return answer_; }
  QPushButton* checkButton() const { return check_; }
  QPlainTextEdit* explanation() const { return explanation_; }

  // "Провери" and "Следваща".
  void checkAnswer();
  void nextTask();

 protected:
  const PracticeRound& round() const override { return practice_.round(); }
  std::optional<TaskRecord> abandon() override { return practice_.Abandon(); }

 private:
  void createControls();
  void showTask();
  void showAnswered(const TaskRecord& record);

  ConversionPractice practice_;
  RegionalSettings settings_;
  ConversionWording wording_;
  QLabel* progress_ = nullptr;
  QLabel* question_ = nullptr;
  QLineEdit* answer_ = nullptr;
  QPushButton* check_ = nullptr;
  QPushButton* next_ = nullptr;
  QPlainTextEdit* explanation_ = nullptr;
};

}  // namespace restomer

#endif  // RESTOMER_WIDGETS_CONVERSION_PRACTICE_WINDOW_H_
