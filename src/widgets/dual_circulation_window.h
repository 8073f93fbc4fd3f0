// January 2026 in a window: a price in euro paid in leva (or leva and
// euro), and tills of both currencies. The pupil puts the change on the
// counter by click or key; "Готово" says whether it is the change wholly in
// euro and, if not, why, with the payment converted and the count-up.
// The practice launcher opens it.
#ifndef RESTOMER_WIDGETS_DUAL_CIRCULATION_WINDOW_H_
#define RESTOMER_WIDGETS_DUAL_CIRCULATION_WINDOW_H_

#include <map>
#include <utility>
#include <vector>

#include "core/dual_circulation.h"
#include "core/dual_circulation_wording.h"
#include "core/lesson.h"
#include "core/results_row.h"
#include "widgets/kind_practice_window.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace restomer {

class PieceButton;
class PieceTray;

class DualCirculationWindow : public KindPracticeWindow {
  Q_OBJECT

 public:
  DualCirculationWindow(const Lesson& lesson, std::uint64_t seed, QWidget* parent = nullptr);
  ~DualCirculationWindow() override;

  const DualCirculationPractice& practice() const { return practice_; }
  // The till's piece of that currency and value; none where there is none.
  PieceButton* tillPiece(const Currency& currency, std::int64_t value) const;
  PieceTray* counter() const { return counter_; }
  QLabel* story() const { return story_; }
  QPlainTextEdit* explanation() const { return explanation_; }

  // "Готово" and "Следваща задача".
  void checkAnswer();
  void nextTask();

 protected:
  const PracticeRound& round() const override { return practice_.round(); }
  std::optional<TaskRecord> abandon() override { return practice_.Abandon(); }

 private:
  // A piece by its currency and value, and the order the counter shows
  // them in: euro first, each currency's largest first.
  using PieceKey = std::pair<const Currency*, std::int64_t>;
  struct EuroFirst {
    bool operator()(const PieceKey& a, const PieceKey& b) const {
      return std::pair(a.first != &kEuro, -a.second) < std::pair(b.first != &kEuro, -b.second);
    }
  };

  void createControls();
  QWidget* createTill(const Currency& currency);
  PieceButton* newPiece(const Currency& currency, std::int64_t value) const;
  void showTask();
  void give(const Currency& currency, std::int64_t value);
  void takeBack(const PieceKey& piece);
  void showCounter();
  void showAnswered(const std::optional<DualCheck>& check);
  DualAnswer answer() const;

  DualCirculationPractice practice_;
  DualCirculationWording wording_;
  // The pieces on the counter.
  std::map<PieceKey, int, EuroFirst> given_;
  std::vector<PieceButton*> till_;
  QLabel* progress_ = nullptr;
  QLabel* story_ = nullptr;
  PieceTray* handed_ = nullptr;
  PieceTray* counter_ = nullptr;
  QStackedWidget* pages_ = nullptr;
  QPlainTextEdit* explanation_ = nullptr;
  QPushButton* done_ = nullptr;
  QPushButton* next_ = nullptr;
};

}  // namespace restomer

#endif  // RESTOMER_WIDGETS_DUAL_CIRCULATION_WINDOW_H_
