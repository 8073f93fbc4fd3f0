/*
 * Runs a dual-circulation practice: the pupil clicks pieces in a euro till and a lev till, and
 * each click adds to given_, keyed by currency and value. After each change the counter tray is
 * rebuilt from given_ with new buttons, and clicking one takes that piece back. "Готово" turns
 * given_ into a DualAnswer for practice_.Check. The answered view switches the stacked widget to
 * its explanation page. give and takeBack act only while the tills page is showing, so that page
 * index also freezes the counter.
 */
#include "widgets/dual_circulation_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/picture_wording.h"
#include "io/regional_settings.h"
#include "widgets/piece_button.h"
#include "widgets/piece_tray.h"

namespace restomer {
namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

// Joins the lines with newlines; no lines give an empty string.
QString lines(const std::vector<std::string>& said) {
  QStringList joined;
  for (const std::string& line : said) joined << text(line);
  return joined.join(QLatin1Char('\n'));
}

// The launcher has checked the lesson's level against the purchases' levels.
const Level& levelOf(const Lesson& lesson) {
  const Level* level = FindLevel(lesson.level);
  // A level not found falls back to the first of Levels().
  return level != nullptr ? *level : Levels().front();
}

// Two currencies' tills take twice the room of one: banknotes are shown at
// half their drawing size, coins at most of theirs.
constexpr double kBanknoteScale = 0.5;
constexpr double kCoinScale = 0.8;

}  // namespace

DualCirculationWindow::DualCirculationWindow(const Lesson& lesson, std::uint64_t seed,
                                             QWidget* parent)
    : KindPracticeWindow(parent),
      practice_(seed, levelOf(lesson), lesson.tasks),
      wording_(regionalSettingsOf(QLocale::system())) {
  setWindowTitle(QStringLiteral("Restomer — двойно обращение: упражнение"));
  createControls();
  showTask();
}

DualCirculationWindow::~DualCirculationWindow() = default;

void DualCirculationWindow::createControls() {
  progress_ = new QLabel;
  auto* rule = new QLabel(text(DualCirculationWording::Rule()));
  rule->setWordWrap(true);
  story_ = new QLabel;
  story_->setWordWrap(true);
  QFont large = story_->font();
  large.setPointSizeF(large.pointSizeF() * 1.3);
  story_->setFont(large);
  handed_ = new PieceTray(QString(), 10);
  handed_->setAccessibleName(QStringLiteral("Клиентът дава"));
  counter_ = new PieceTray(QStringLiteral("Сложи рестото тук."), 10);
  counter_->setAccessibleName(QStringLiteral("Тезгях"));
  counter_->setAcceptDrops(false);  // a dragged piece does not say its currency
  // The counter's minimum height is a euro piece's size-hint height plus 24 pixels, so it keeps
  // room for one row while empty.
  counter_->setMinimumHeight(newPiece(kEuro, 1)->sizeHint().height() + 24);
  auto* tills = new QWidget;
  auto* tillsLayout = new QHBoxLayout(tills);
  tillsLayout->setContentsMargins(0, 0, 0, 0);
  // The euro till goes left and the lev till right; till_ collects their buttons in that order.
  tillsLayout->addWidget(createTill(kEuro));
  tillsLayout->addWidget(createTill(kLev));
  explanation_ = new QPlainTextEdit;
  explanation_->setReadOnly(true);
  explanation_->setAccessibleName(QStringLiteral("Обяснение"));
  // Page 0 holds the tills and page 1 the explanation; give and takeBack test this index.
  pages_ = new QStackedWidget;
  pages_->addWidget(tills);
  pages_->addWidget(explanation_);
  done_ = new QPushButton(QStringLiteral("&Готово"));
  next_ = new QPushButton(QStringLiteral("Следваща &задача"));
  connect(done_, &QPushButton::clicked, this, &DualCirculationWindow::checkAnswer);
  connect(next_, &QPushButton::clicked, this, &DualCirculationWindow::nextTask);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(done_);
  buttons->addWidget(next_);
  buttons->addStretch();
  auto* content = new QWidget;
  auto* layout = new QVBoxLayout(content);
  layout->addWidget(progress_);
  layout->addWidget(rule);
  layout->addWidget(story_);
  layout->addWidget(new QLabel(QStringLiteral("Клиентът дава:")));
  layout->addWidget(handed_);
  layout->addWidget(
      new QLabel(QStringLiteral("Тезгях: рестото, което връщаш (натисни монета или банкнота в "
                                "касата)")));
  layout->addWidget(counter_);
  layout->addWidget(pages_, 1);
  layOutScrolling(content, buttons);
}

// A currency's coins in a row, smallest first as a seller lays them out,
// and its banknotes below in rows of four: the two tills side by side.
QWidget* DualCirculationWindow::createTill(const Currency& currency) {
  auto* till = new QWidget;
  till->setAccessibleName(
      QStringLiteral("Каса в %1").arg(QString::fromUtf8(currency.bulgarian_name)));
  std::vector<QHBoxLayout*> rows = {new QHBoxLayout};
  int notes = 0;
  // Walks `hundredths` from its end.
  for (auto value = currency.hundredths.rbegin(); value != currency.hundredths.rend(); ++value) {
    PieceButton* piece = newPiece(currency, *value);
    // The slot keeps a reference to `currency`, so the currency must outlive the button; the value
    // is copied.
    connect(piece, &PieceButton::clicked, this,
            [this, &currency, value = *value] { give(currency, value); });
    // A new row starts before the 1st, 5th, 9th… banknote: six banknotes make a row of four and a
    // row of two. Any coin met after a banknote joins the current banknote row.
    if (IsBanknote(*value) && notes++ % 4 == 0) rows.push_back(new QHBoxLayout);
    rows.back()->addWidget(piece);
    // till_ keeps every till button for tillPiece.
    till_.push_back(piece);
  }
  auto* layout = new QVBoxLayout(till);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(
      new QLabel(QStringLiteral("Каса, %1:").arg(QString::fromUtf8(currency.bulgarian_name))));
  for (QHBoxLayout* row : rows) {
    row->addStretch();
    layout->addLayout(row);
  }
  layout->addStretch();
  return till;
}

PieceButton* DualCirculationWindow::newPiece(const Currency& currency, std::int64_t value) const {
  // The currency is told by address: kEuro gets the euro wording, any other currency the leva
  // wording.
  const PictureWording& words = &currency == &kEuro ? wording_.euro() : wording_.leva();
  return new PieceButton(currency, value, text(words.PieceName(value)),
                         IsBanknote(value) ? kBanknoteScale : kCoinScale);
}

PieceButton* DualCirculationWindow::tillPiece(const Currency& currency, std::int64_t value) const {
  const QString name =
      text((&currency == &kEuro ? wording_.euro() : wording_.leva()).PieceName(value));
  // Equal values can stand in both tills, so a piece must also match the accessible name the
  // wording gives that value in `currency`.
  for (PieceButton* piece : till_) {
    if (piece->value() == value && piece->accessibleName() == name) return piece;
  }
  return nullptr;
}

void DualCirculationWindow::showTask() {
  const DualTask& task = practice_.task();
  const Score score = practice_.round().ScoreAt(practice_.task_number());
  // A score line that is blank after trimming is replaced by "Задача N.".
  QString scoreLine = text(wording_.euro().numbers().ScoreLine(score)).trimmed();
  if (scoreLine.isEmpty()) scoreLine = QStringLiteral("Задача %1.").arg(practice_.task_number());
  progress_->setText(text(LevelText(practice_.level(), kEuro.unit)) + QLatin1Char(' ') + scoreLine);
  story_->setText(text(wording_.Story(task)) + QLatin1Char('\n') +
                  text(DualCirculationWording::Instruction()));
  std::vector<PieceButton*> handed;
  // Euro pieces are laid out before leva pieces, with one button for each counted piece.
  for (const auto& [currency, payment] :
       {std::pair{&kEuro, task.paid_euro}, std::pair{&kLev, task.paid_leva}}) {
    for (const auto& [value, count] : payment.counts) {
      for (std::int64_t k = 0; k < count; ++k) handed.push_back(newPiece(*currency, value));
    }
  }
  // The handed pieces take no focus, so the keyboard moves only through the tills and buttons.
  for (PieceButton* piece : handed) piece->setFocusPolicy(Qt::NoFocus);
  handed_->show(std::move(handed));
  // Empties the counter and shows it empty before returning to the tills page.
  given_.clear();
  showCounter();
  pages_->setCurrentIndex(0);
  done_->setEnabled(true);
  done_->setDefault(true);
}

void DualCirculationWindow::give(const Currency& currency, std::int64_t value) {
  if (pages_->currentIndex() != 0) return;  // answered: the counter stands
  // operator[] inserts a zero count for a new piece before incrementing it.
  ++given_[{&currency, value}];
  showCounter();
}

void DualCirculationWindow::takeBack(const PieceKey& piece) {
  if (pages_->currentIndex() != 0) return;
  // A count that reaches zero is erased, so answer() never sends a zero count; an absent key is
  // inserted, decremented to -1 and erased again.
  if (--given_[piece] <= 0) given_.erase(piece);
  showCounter();
}

void DualCirculationWindow::showCounter() {
  std::vector<PieceButton*> pieces;
  for (const auto& [key, count] : given_) {
    for (int k = 0; k < count; ++k) {
      PieceButton* piece = newPiece(*key.first, key.second);
      piece->setAccessibleDescription(QStringLiteral("Натисни, за да я върнеш в касата."));
      // The key is copied into the slot because takeBack may erase its map entry.
      connect(piece, &PieceButton::clicked, this, [this, key = key] { takeBack(key); });
      pieces.push_back(piece);
    }
  }
  counter_->show(std::move(pieces));
}

DualAnswer DualCirculationWindow::answer() const {
  DualAnswer answer;
  // EuroFirst orders given_ with euro before any other currency and the larger value first, so
  // euro 2.00, euro 0.50 and lev 1.00 come out in that order; every non-euro piece goes into
  // `leva`.
  for (const auto& [key, count] : given_) {
    (key.first == &kEuro ? answer.euro : answer.leva).counts.emplace_back(key.second, count);
  }
  return answer;
}

void DualCirculationWindow::checkAnswer() {
  const std::optional<DualCheck> check = practice_.Check(answer());
  // The answer is kept before it is shown.
  if (!check) return;  // one answer a task
  keep(check->record);
  showAnswered(check);
}

void DualCirculationWindow::nextTask() {
  const std::optional<TaskRecord> skipped = practice_.NextTask();
  if (keepSkipped(skipped)) {
    // A kept skip is shown with no check, which prints "Задача е пропусната.".
    showAnswered(std::nullopt);
  } else {
    showTask();
  }
}

// The verdict and why, the payment in euro and the count-up; the round's
// result when it has ended.
void DualCirculationWindow::showAnswered(const std::optional<DualCheck>& check) {
  const DualTask& task = practice_.task();
  QStringList shown;
  if (check) {
    shown << lines(wording_.VerdictLines(task, *check));
    // The rule is repeated only for the mixed and in-leva faults.
    if (check->fault == DualCheck::Fault::kMixed || check->fault == DualCheck::Fault::kInLeva) {
      shown << text(DualCirculationWording::Rule());
    }
  } else {
    shown << QStringLiteral("Задачата е пропусната.");
  }
  // The payment in euro and the count-up follow, whether the task was answered or skipped.
  shown << text(wording_.PaymentInEuro(task)) << lines(wording_.CountUp(task, practice_.Fewest()));
  if (practice_.round().IsOver()) {
    shown << text(wording_.euro().numbers().RoundResult(practice_.round().LastScore()));
  }
  explanation_->setPlainText(shown.join(QLatin1Char('\n')));
  // Showing the explanation page also stops give and takeBack from changing the counter.
  pages_->setCurrentIndex(1);
  done_->setEnabled(false);
  next_->setDefault(true);
  next_->setFocus();
}

}  // namespace restomer
