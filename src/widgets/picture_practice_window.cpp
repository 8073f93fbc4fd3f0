/*
 * Runs one round of picture practice in a window. The constructor builds the practice from the
 * lesson, lays out the story, the counter, the till and the explanation pages, then shows the
 * first task. A task moves from showTask (page 0, empty counter, "Готово" enabled), through give
 * and takeBack, which change given_ and rebuild the counter, to checkAnswer or nextTask. Those
 * lead to showAnswered (page 1), where showNextStep reveals the hidden count-up rows one at a
 * time. The index of pages_ is the shared state that tells give and takeBack whether the task is
 * still open, and given_ is the only record of what lies on the counter.
 */
#include "widgets/picture_practice_window.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/count_up.h"
#include "io/regional_settings.h"
#include "print/item_drawing.h"
#include "widgets/piece_button.h"
#include "widgets/piece_tray.h"

namespace restomer {
namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

// The launcher has checked the lesson's level against the pictures' levels.
const Level& levelOf(const Lesson& lesson) {
  const Level* level = FindPictureLevel(lesson.level);
  // A lesson level that is not among the picture levels falls back to the first picture level, so
  // the practice always gets a level to reference.
  return level != nullptr ? *level : PictureLevels().front();
}

// Banknotes in the till, on the counter and in the count-up are shown
// smaller than their drawing size, so that the window fits a school
// computer's screen at 200 %; they are still taller than the largest coin.
constexpr double kBanknoteScale = 0.8;

// A step shows each piece it adds, up to this many; more as one and "× N".
constexpr std::int64_t kPiecesShownInAStep = 5;

// Scales the label's current point size by `factor`, so 1.5 on a 10-point font gives 15 points.
// Word wrap keeps long stories inside the window's width.
QLabel* largeLabel(double factor) {
  auto* label = new QLabel;
  QFont font = label->font();
  font.setPointSizeF(font.pointSizeF() * factor);
  label->setFont(font);
  label->setWordWrap(true);
  return label;
}

}  // namespace

// The initialisers follow the members' order in the class, so practice_ exists before
// createControls asks it for the till and the currency. cashRule_ is left empty when the lesson
// has no cash rounding, and createControls then adds no rule label.
PicturePracticeWindow::PicturePracticeWindow(const Lesson& lesson, std::uint64_t seed,
                                             std::unique_ptr<Voice> voice, QWidget* parent)
    : KindPracticeWindow(parent),
      practice_(seed, levelOf(lesson), *lesson.currency, lesson.fewest_pieces, lesson.tasks,
                CashRoundingOf(lesson)),
      wording_(*lesson.currency, regionalSettingsOf(QLocale::system()), lesson.dual_prices),
      voice_(std::move(voice)),
      readEachTask_(lesson.read_aloud),
      showWords_(lesson.amounts_in_words),
      cashRule_(lesson.cash_rounding != nullptr ? text(CashRoundingRule(*lesson.cash_rounding))
                                                : QString()) {
  setWindowTitle(QStringLiteral("Restomer — упражнение с картинки"));
  // The controls must exist before showTask, which writes into every one of them.
  createControls();
  showTask();
}

PicturePracticeWindow::~PicturePracticeWindow() = default;

void PicturePracticeWindow::createControls() {
  progress_ = new QLabel;
  counter_ = new PieceTray(QStringLiteral("Сложи рестото тук."), 8);
  counter_->setAccessibleName(QStringLiteral("Тезгях"));
  // One one-unit piece's height plus 24 keeps room for a row of pieces while the counter is still
  // empty.
  counter_->setMinimumHeight(PieceButton(practice_.currency(), 1, {}).sizeHint().height() + 24);
  // Dropped values reach give, which ignores any value that no till piece has.
  connect(counter_, &PieceTray::dropped, this, &PicturePracticeWindow::give);
  pages_ = new QStackedWidget;
  // Page 0 is the till and page 1 the explanation. give, takeBack and showTask all rely on these
  // two indexes.
  pages_->addWidget(createTill());
  pages_->addWidget(createExplanation());
  done_ = new QPushButton(QStringLiteral("&Готово"));
  step_ = new QPushButton(QStringLiteral("Следваща &стъпка"));
  next_ = new QPushButton(QStringLiteral("Следваща &задача"));
  connect(done_, &QPushButton::clicked, this, &PicturePracticeWindow::checkAnswer);
  connect(step_, &QPushButton::clicked, this, &PicturePracticeWindow::showNextStep);
  connect(next_, &QPushButton::clicked, this, &PicturePracticeWindow::nextTask);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {done_, step_, next_}) buttons->addWidget(button);
  buttons->addStretch();
  auto* counterLabel = new QLabel(QStringLiteral("Тезгях: рестото, което връщаш"));
  counterLabel->setBuddy(counter_);
  // On a small screen the task scrolls rather than squeezing the pieces
  // below their size.
  auto* content = new QWidget;
  auto* layout = new QVBoxLayout(content);
  layout->addWidget(progress_);
  if (!cashRule_.isEmpty()) {
    auto* rule = new QLabel(cashRule_);
    rule->setWordWrap(true);
    layout->addWidget(rule);
  }
  layout->addWidget(createStory());
  layout->addWidget(counterLabel);
  layout->addWidget(counter_);
  // Stretch factor 1 gives the pages whatever height is left over.
  layout->addWidget(pages_, 1);
  layOutScrolling(content, buttons);
}

// The thing bought, the story with its amounts, the customer's pieces and
// "Прочети".
QWidget* PicturePracticeWindow::createStory() {
  item_ = new QLabel;
  story_ = largeLabel(1.5);
  words_ = new QLabel;
  words_->setWordWrap(true);
  words_->setVisible(showWords_);
  handed_ = new PieceTray(QString(), 8);
  handed_->setFrameShape(QFrame::NoFrame);
  handed_->setAutoFillBackground(false);
  handed_->setAccessibleName(QStringLiteral("Клиентът дава"));
  // The customer's pieces are only shown; nothing can be dropped onto them.
  handed_->setAcceptDrops(false);
  read_ = new QPushButton(QStringLiteral("&Прочети"));
  // The tooltip gives the voice's reason for not reading while missing() is non-empty. It is
  // worked out again each time the voice signals ready.
  const auto sayWhetherItReads = [this] {
    const QString missing = voice_->missing();
    read_->setToolTip(missing.isEmpty() ? QStringLiteral("Прочита задачата на глас.") : missing);
  };
  sayWhetherItReads();
  connect(voice_.get(), &Voice::ready, this, sayWhetherItReads);
  // The voice starts as the pupil reaches for the button, not before.
  read_->installEventFilter(this);
  connect(read_, &QPushButton::clicked, this, &PicturePracticeWindow::readAloud);
  auto* handedRow = new QHBoxLayout;
  handedRow->addWidget(new QLabel(QStringLiteral("Клиентът дава:")));
  handedRow->addWidget(handed_);
  handedRow->addStretch();
  auto* texts = new QVBoxLayout;
  texts->addWidget(story_);
  texts->addWidget(words_);
  texts->addLayout(handedRow);
  auto* box = new QWidget;
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(item_, 0, Qt::AlignTop);
  row->addLayout(texts, 1);
  row->addWidget(read_, 0, Qt::AlignTop);
  return box;
}

// Every coin in a row, smallest first as a seller lays them out, and the
// banknotes below.
QWidget* PicturePracticeWindow::createTill() {
  auto* till = new QWidget;
  till->setAccessibleName(QStringLiteral("Каса"));
  // Rows of at most four banknotes, so that the till fits a small screen.
  std::vector<QHBoxLayout*> rows = {new QHBoxLayout};
  int notes = 0;
  const std::vector<std::int64_t> values = practice_.Till();
  for (auto value = values.rbegin(); value != values.rend(); ++value) {
    PieceButton* piece = newPiece(*value);
    // The value is copied into the lambda, so each button keeps its own value after the loop's
    // iterator moves on.
    connect(piece, &PieceButton::clicked, this, [this, value = *value] { give(value); });
    // Each banknote whose running index is 0, 4, 8, … opens a new row before it is added. So with
    // six banknotes, the first four share a row and the last two share the next one.
    if (IsBanknote(*value) && notes++ % 4 == 0) rows.push_back(new QHBoxLayout);
    rows.back()->addWidget(piece);
    // till_ is what tillPiece searches, and give uses it to tell till pieces from anything else.
    till_.push_back(piece);
  }
  auto* layout = new QVBoxLayout(till);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new QLabel(QStringLiteral("Каса: натисни или довлечи монета или банкнота")));
  for (QHBoxLayout* row : rows) {
    row->addStretch();
    layout->addLayout(row);
  }
  layout->addStretch();
  return till;
}

QWidget* PicturePracticeWindow::createExplanation() {
  verdict_ = largeLabel(1.2);
  // Plain text, so a verdict is never read as rich text.
  verdict_->setTextFormat(Qt::PlainText);
  auto* steps = new QWidget;
  // steps_ stays empty here and is filled by showAnswered.
  steps_ = new QVBoxLayout(steps);
  steps_->setAlignment(Qt::AlignTop);
  auto* scroll = new QScrollArea;
  scroll->setWidget(steps);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(verdict_);
  layout->addWidget(scroll, 1);
  return page;
}

PieceButton* PicturePracticeWindow::newPiece(std::int64_t value) const {
  // Each call makes a new widget that belongs to whoever places it. Banknotes are drawn at
  // kBanknoteScale and coins at full size.
  return new PieceButton(practice_.currency(), value, text(wording_.PieceName(value)),
                         IsBanknote(value) ? kBanknoteScale : 1.0);
}

PieceButton* PicturePracticeWindow::tillPiece(std::int64_t value) const {
  // A linear search that returns nullptr for a value the till lacks.
  for (PieceButton* piece : till_) {
    if (piece->value() == value) return piece;
  }
  return nullptr;
}

void PicturePracticeWindow::showTask() {
  const PictureTask& task = practice_.task();
  const Score score = practice_.round().ScoreAt(practice_.task_number());
  QString scoreLine = text(wording_.numbers().ScoreLine(score)).trimmed();
  // When the score line is blank, the task's number is shown instead, for example "Задача 3.".
  if (scoreLine.isEmpty()) scoreLine = QStringLiteral("Задача %1.").arg(practice_.task_number());
  progress_->setText(text(LevelText(practice_.level(), practice_.currency().unit)) +
                     QLatin1Char(' ') + scoreLine);
  // The picture is four lines of the story font high. With a 20-pixel line it is 80 logical
  // pixels, drawn on 160 device pixels at a ratio of 2 so that it stays sharp.
  const int side = story_->fontMetrics().height() * 4;
  QPixmap picture(QSize(side, side) * devicePixelRatioF());
  picture.setDevicePixelRatio(devicePixelRatioF());
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  paintItem(painter, QRectF(0, 0, side, side), task.item->key);
  painter.end();
  item_->setPixmap(picture);
  item_->setAccessibleName(text(std::string(task.item->name)));
  QString story = text(wording_.Story(task)) + QLatin1Char('\n');
  // The total differs from the price only when cash rounding has changed it, and then the story
  // gains a line explaining the total.
  if (practice_.total() != task.purchase.price) {
    story += text(wording_.CashTotal(task.purchase.price, practice_.total())) + QLatin1Char('\n');
  }
  story_->setText(story + text(PictureWording::Instruction(practice_.fewest())));
  words_->setText(text(wording_.StoryInWords(task)));
  std::vector<PieceButton*> handed;
  for (const auto& [value, count] : task.handed.counts) {
    // One widget per piece, so a count of two 10s shows two pieces.
    for (std::int64_t k = 0; k < count; ++k) handed.push_back(newPiece(value));
  }
  // Taking focus away lets Tab skip the customer's pieces.
  for (PieceButton* piece : handed) piece->setFocusPolicy(Qt::NoFocus);
  handed_->show(std::move(handed));
  // Clearing before showCounter empties the counter for the new task.
  given_.clear();
  showCounter();
  // Going back to page 0 reopens the counter to give and takeBack.
  pages_->setCurrentIndex(0);
  done_->setEnabled(true);
  done_->setDefault(true);
  step_->setEnabled(false);
  if (readEachTask_) readAloud();
}

void PicturePracticeWindow::give(std::int64_t value) {
  if (pages_->currentIndex() != 0) return;  // answered: the counter stands
  if (tillPiece(value) == nullptr) return;  // dropped from elsewhere: no piece of the till
  // A value not yet in the map starts at zero, so its first piece makes a count of 1.
  ++given_[value];
  showCounter();
}

void PicturePracticeWindow::takeBack(std::int64_t value) {
  if (pages_->currentIndex() != 0) return;
  // An exhausted value is erased, so given() never reports a zero count.
  if (--given_[value] <= 0) given_.erase(value);
  showCounter();
}

void PicturePracticeWindow::showCounter() {
  // The counter is rebuilt from given_ each time, in the map's largest-first order.
  std::vector<PieceButton*> pieces;
  for (const auto& [value, count] : given_) {
    for (std::int64_t k = 0; k < count; ++k) {
      PieceButton* piece = newPiece(value);
      piece->setAccessibleDescription(QStringLiteral("Натисни, за да я върнеш в касата."));
      // The init-capture copies the structured binding. Each piece returns one piece of its value
      // to the till.
      connect(piece, &PieceButton::clicked, this, [this, value = value] { takeBack(value); });
      pieces.push_back(piece);
    }
  }
  counter_->show(std::move(pieces));
}

Payment PicturePracticeWindow::given() const {
  Payment payment;
  // Counts come out in the map's order, largest value first.
  for (const auto& [value, count] : given_) payment.counts.emplace_back(value, count);
  return payment;
}

void PicturePracticeWindow::checkAnswer() {
  const std::optional<PictureCheck> check = practice_.Check(given());
  // A repeated check yields nothing, so the record is kept only once.
  if (!check) return;  // one answer a task
  keep(check->record);
  showAnswered(check);
}

void PicturePracticeWindow::nextTask() {
  const std::optional<TaskRecord> skipped = practice_.NextTask();
  // When keepSkipped reports true, the skipped task gets its explanation page, without a count-up.
  // Otherwise the next task is shown at once.
  if (keepSkipped(skipped)) {
    showAnswered(std::nullopt);
  } else {
    showTask();
  }
}

// The verdict and, for a wrong answer, the count-up a step at a time; the
// round's result when it has ended.
void PicturePracticeWindow::showAnswered(const std::optional<PictureCheck>& check) {
  QStringList lines;
  if (check) {
    for (const std::string& line : wording_.VerdictLines(*check)) lines << text(line);
    if (showWords_) lines << text(wording_.VerdictInWords(*check));
  } else {
    lines << QStringLiteral("Задачата е пропусната.");
  }
  if (practice_.round().IsOver()) {
    lines << text(wording_.numbers().RoundResult(practice_.round().LastScore()));
  }
  verdict_->setText(lines.join(QLatin1Char('\n')));
  // Deleting a row widget also removes it from steps_.
  for (QWidget* row : stepRows_) delete row;
  stepRows_.clear();
  // Only a wrong answer gets a count-up. Right or skipped tasks leave stepRows_ empty, so
  // "Следваща стъпка" stays disabled.
  if (check && !check->IsRight()) {
    if (practice_.total() != practice_.task().purchase.price) {
      stepRows_.push_back(new QLabel(
          text(wording_.CountUpFrom(practice_.task().purchase.price, practice_.total()))));
    }
    for (const CountUpStep& step : practice_.CountUp()) {
      auto* row = new QWidget;
      auto* pieces = new QHBoxLayout(row);
      pieces->setContentsMargins(0, 0, 0, 0);
      pieces->addWidget(new QLabel(text(wording_.Amount(step.sum)) + QStringLiteral(" +")));
      // Up to five pieces are drawn, and more collapse to one piece. Seven pieces show a single
      // piece followed by "× 7", while three show three pieces and no label.
      const std::int64_t shown = step.count <= kPiecesShownInAStep ? step.count : 1;
      for (std::int64_t k = 0; k < shown; ++k) {
        PieceButton* piece = newPiece(step.value);
        piece->setFocusPolicy(Qt::NoFocus);
        pieces->addWidget(piece);
      }
      if (shown < step.count) pieces->addWidget(new QLabel(QStringLiteral("× %1").arg(step.count)));
      pieces->addWidget(new QLabel(QStringLiteral("= ") +
                                   text(wording_.Amount(step.sum + step.count * step.value))));
      pieces->addStretch();
      row->setAccessibleName(text(wording_.StepLine(step)));
      stepRows_.push_back(row);
    }
    stepRows_.push_back(
        new QLabel(text(ClosingLine(wording_.Amount(practice_.task().purchase.paid)))));
    // Every row starts hidden, and showNextStep reveals them in order.
    for (QWidget* row : stepRows_) {
      row->hide();
      steps_->addWidget(row);
    }
  }
  pages_->setCurrentIndex(1);
  done_->setEnabled(false);
  step_->setEnabled(!stepRows_.empty());
  // The verdict is spoken only for an answer, not for a skip, and only when each task is read
  // aloud.
  if (check && readEachTask_) voice_->say(text(wording_.VerdictInWords(*check)));
  QPushButton* focus = step_->isEnabled() ? step_ : next_;
  focus->setDefault(true);
  focus->setFocus();
}

int PicturePracticeWindow::stepsShown() const {
  // Counts rows not explicitly hidden. Because rows are revealed in order, this count is also the
  // index of the next hidden row.
  return static_cast<int>(std::count_if(stepRows_.begin(), stepRows_.end(),
                                        [](const QWidget* row) { return !row->isHidden(); }));
}

void PicturePracticeWindow::showNextStep() {
  const int shown = stepsShown();
  // With three rows and two shown, row 2 is shown. The count then reaches three, which disables
  // the button and moves the default to "Следваща задача".
  if (shown < static_cast<int>(stepRows_.size())) stepRows_[shown]->show();
  if (stepsShown() == static_cast<int>(stepRows_.size())) {
    step_->setEnabled(false);
    next_->setDefault(true);
    next_->setFocus();
  }
}

void PicturePracticeWindow::readAloud() {
  voice_->say(text(wording_.StoryInWords(practice_.task())));
}

bool PicturePracticeWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == read_ && (event->type() == QEvent::Enter || event->type() == QEvent::FocusIn)) {
    voice_->prepare();
  }
  // The event is always passed on, so the filter never swallows an event.
  return QWidget::eventFilter(watched, event);
}

}  // namespace restomer
