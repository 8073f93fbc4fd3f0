// What the practice windows of every kind but purchases share: the results
// file they append to, the line that says results wait, and at closing the
// task left open.
#ifndef RESTOMER_WIDGETS_KIND_PRACTICE_WINDOW_H_
#define RESTOMER_WIDGETS_KIND_PRACTICE_WINDOW_H_

#include <QWidget>
#include <optional>

#include "core/practice_round.h"
#include "core/results_row.h"
#include "widgets/practice_results.h"

class QBoxLayout;
class QLabel;
class QScrollArea;

namespace restomer {

class KindPracticeWindow : public QWidget {
  Q_OBJECT

 public:
  // Writes a row for every task answered or skipped to the results file at
  // `path`; the reason it cannot, or an empty string.
  QString writeResultsTo(const QString& path, ResultsContext context);
  // The line that says results wait; hidden while none do. A window lays it
  // out where it likes.
  QLabel* notice() const { return notice_; }

 protected:
  explicit KindPracticeWindow(QWidget* parent);

  // The practice's round, and its task left open, skipped at closing.
  virtual const PracticeRound& round() const = 0;
  virtual std::optional<TaskRecord> abandon() = 0;

  // Lays the window out for a task of pictures: `content` scrolls where the
  // screen is too small for it, and `buttons` and the notice below it stay
  // in view. Once shown, the window is as large as the content asks, within
  // the screen's room.
  void layOutScrolling(QWidget* content, QBoxLayout* buttons);
  void showEvent(QShowEvent* event) override;

  // Appends the record of a task answered or skipped.
  void keep(const TaskRecord& record);
  // Keeps the record of the task that asking for the next one skipped, if
  // any: whether that skip ended the round, whose end then stands instead
  // of the next task.
  bool keepSkipped(const std::optional<TaskRecord>& skipped);
  void closeEvent(QCloseEvent* event) override;

 private:
  void showNotice();
  void fitScreen();

  PracticeResults results_;
  QLabel* notice_;
  QScrollArea* scroll_ = nullptr;
  bool fitted_ = false;
};

}  // namespace restomer

#endif  // RESTOMER_WIDGETS_KIND_PRACTICE_WINDOW_H_
