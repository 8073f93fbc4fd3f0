/*
 * Builds the informatics practice window's controls once, then for each task rebuilds one spin box
 * per coin or shows the да/не pair, depending on the question. "Провери" turns the inputs into an
 * InformaticsAnswer for practice_.Check(), and "Следваща" asks practice_ for the next task. Each
 * record either one produces goes through keep() from KindPracticeWindow, and its explanation is
 * then shown. practice_ holds the task, level and round that showTask() reads.
 */
#include "widgets/informatics_practice_window.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "core/coin_wording.h"

namespace restomer {
namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

// The launcher has checked the lesson's level against the informatics levels.
const InformaticsLevel& levelOf(const Lesson& lesson) {
  const InformaticsLevel* level = FindInformaticsLevel(lesson.level);
  // An unknown level falls back to the first informatics level rather than yielding a null
  // reference.
  return level != nullptr ? *level : InformaticsLevels().front();
}

}  // namespace

InformaticsPracticeWindow::InformaticsPracticeWindow(const Lesson& lesson, std::uint64_t seed,
                                                     QWidget* parent)
    : KindPracticeWindow(parent), practice_(seed, levelOf(lesson), lesson.coins, lesson.tasks) {
  setWindowTitle(QStringLiteral("Restomer — информатика: упражнение"));
  createControls();
  showTask();
  resize(640, 460);
}

InformaticsPracticeWindow::~InformaticsPracticeWindow() = default;
void InformaticsPracticeWindow::createControls() {
  progress_ = new QLabel;
  question_ = new QLabel;
  question_->setWordWrap(true);
  countsBox_ = new QWidget;
  countsLayout_ = new QHBoxLayout(countsBox_);
  countsLayout_->setContentsMargins(0, 0, 0, 0);
  yesNoBox_ = new QWidget;
  auto* yesNo = new QHBoxLayout(yesNoBox_);
  yesNo->setContentsMargins(0, 0, 0, 0);
  yes_ = new QRadioButton(QStringLiteral("&да"));
  no_ = new QRadioButton(QStringLiteral("&не"));
  auto* group = new QButtonGroup(this);
  for (QRadioButton* button : {yes_, no_}) {
    group->addButton(button);
    yesNo->addWidget(button);
  }
  yesNo->addStretch();
  check_ = new QPushButton(QStringLiteral("&Провери"));
  next_ = new QPushButton(QStringLiteral("&Следваща"));
  connect(check_, &QPushButton::clicked, this, &InformaticsPracticeWindow::checkAnswer);
  connect(next_, &QPushButton::clicked, this, &InformaticsPracticeWindow::nextTask);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(check_);
  buttons->addWidget(next_);
  buttons->addStretch();
  explanation_ = new QPlainTextEdit;
  explanation_->setReadOnly(true);
  explanation_->setAccessibleName(QStringLiteral("Обяснение"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(progress_);
  layout->addWidget(question_);
  layout->addWidget(countsBox_);
  layout->addWidget(yesNoBox_);
  layout->addLayout(buttons);
  layout->addWidget(notice());
  layout->addWidget(explanation_);
}

void InformaticsPracticeWindow::nextTask() {
  // NextTask() yields a record only when it skipped a task that was left unanswered.
  const std::optional<TaskRecord> skipped = practice_.NextTask();
  if (keepSkipped(skipped)) {
    // When that skip ended the round, no new task is shown; the skipped task's explanation stays
    // in its place.
    showAnswered(*skipped);
  } else {
    showTask();
  }
}

// The question, and a box for each coin's count or "да" and "не".
void InformaticsPracticeWindow::showTask() {
  const InformaticsTask& task = practice_.task();
  const InformaticsLevel& level = practice_.level();
  const int number = practice_.task_number();
  const int roundSize = practice_.round().round_size();
  // With a round size of 10 the line ends "Задача 3 от 10."; a size of 0 leaves the count open as
  // "Задача 3.".
  progress_->setText(
      QStringLiteral("Ниво %1: %2. ").arg(level.number).arg(QString::fromUtf8(level.description)) +
      (roundSize > 0 ? QStringLiteral("Задача %1 от %2.").arg(number).arg(roundSize)
                     : QStringLiteral("Задача %1.").arg(number)));
  question_->setText(text(InformaticsTaskText(number, task)));
  // The last task's boxes and the stretch after them, which would
  // otherwise pile up and push the boxes to the right.
  while (QLayoutItem* item = countsLayout_->takeAt(0)) {
    // The stretch's item has no widget, so for it this deletes a null pointer, which does nothing.
    delete item->widget();
    delete item;
  }
  // The old spin boxes were just deleted, so their pointers are dropped as well.
  counts_.clear();
  for (std::int64_t coin : task.coins) {
    auto* count = new QSpinBox;
    // The cap keeps the cast to int in range; an amount of 37 gives a range of 0 to 37.
    count->setRange(0, static_cast<int>(std::min<std::int64_t>(task.amount, 1'000'000)));
    count->setAccessibleName(QStringLiteral("Монети от %1").arg(coin));
    auto* label = new QLabel(QStringLiteral("%1:").arg(coin));
    label->setBuddy(count);
    countsLayout_->addWidget(label);
    countsLayout_->addWidget(count);
    counts_.push_back(count);
  }
  countsLayout_->addStretch();
  const bool fewest = task.question == InformaticsTask::Question::kFewest;
  // The fewest-coins question shows the counts; the greedy question shows да and не instead.
  countsBox_->setVisible(fewest);
  yesNoBox_->setVisible(!fewest);
  yes_->setAutoExclusive(false);
  yes_->setChecked(false);
  no_->setChecked(false);
  yes_->setAutoExclusive(true);
  explanation_->clear();
  check_->setEnabled(true);
  check_->setDefault(true);
  if (fewest && !counts_.empty()) counts_.front()->setFocus();
}

InformaticsAnswer InformaticsPracticeWindow::answer() const {
  InformaticsAnswer answer;
  for (const QSpinBox* count : counts_) answer.counts.push_back(count->value());
  // With neither button checked, greedy_is_fewest keeps its default.
  if (yes_->isChecked() || no_->isChecked()) answer.greedy_is_fewest = yes_->isChecked();
  return answer;
}

void InformaticsPracticeWindow::checkAnswer() {
  // A record comes back only for the first check of a task; it is kept for the results file and
  // then explained.
  const std::optional<TaskRecord> record = practice_.Check(answer());
  if (!record) return;  // one answer a task
  keep(*record);
  showAnswered(*record);
}

void InformaticsPracticeWindow::showAnswered(const TaskRecord& record) {
  explanation_->setPlainText(text(practice_.Explanation(record)));
  // With "Провери" disabled and "Следваща" the default, Enter moves on; showTask() turns "Провери"
  // back on.
  check_->setEnabled(false);
  next_->setDefault(true);
  next_->setFocus();
}

}  // namespace restomer
