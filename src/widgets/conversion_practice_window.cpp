/*
 * Runs a leva-to-euro practice in a window whose state lives in one ConversionPractice. The
 * constructor builds the widgets and shows the first task. "Провери" or Enter passes the typed
 * text to practice_.Check, keeps the record and switches to the answered state. "Следваща" asks
 * the practice for the next task and either shows a record that keepSkipped takes or the new task.
 * Parsing and wording share one set of regional settings.
 */
#include "widgets/conversion_practice_window.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "io/regional_settings.h"

namespace restomer {
namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

// The launcher has checked the lesson's level against the conversion levels.
const Level& levelOf(const Lesson& lesson) {
  const Level* level = FindConversionLevel(lesson.level);
  // A level the conversion levels do not know falls back to the first of them.
  return level != nullptr ? *level : ConversionLevels().front();
}

}  // namespace

ConversionPracticeWindow::ConversionPracticeWindow(const Lesson& lesson, std::uint64_t seed,
                                                   QWidget* parent)
    : KindPracticeWindow(parent),
      practice_(seed, levelOf(lesson), lesson.tasks),
      settings_(regionalSettingsOf(QLocale::system())),
      wording_(settings_) {
  setWindowTitle(QStringLiteral("Restomer — лева в евро: упражнение"));
  // The controls must exist first, because showTask writes into the widget pointers, which are
  // null until then.
  createControls();
  showTask();
  resize(640, 420);
}

ConversionPracticeWindow::~ConversionPracticeWindow() = default;

void ConversionPracticeWindow::createControls() {
  progress_ = new QLabel;
  auto* rate = new QLabel(text(wording_.Rate()));
  question_ = new QLabel;
  QFont large = question_->font();
  // Enlarges the question by half, e.g. 10 pt becomes 15 pt; the answer field reuses this font.
  large.setPointSizeF(large.pointSizeF() * 1.5);
  question_->setFont(large);
  auto* instruction = new QLabel(text(ConversionWording::Instruction()));
  instruction->setWordWrap(true);
  answer_ = new QLineEdit;
  answer_->setFont(large);
  auto* form = new QFormLayout;
  // The form makes this label the field's buddy, so Alt+В focuses the answer.
  form->addRow(QStringLiteral("&В евро:"), answer_);
  check_ = new QPushButton(QStringLiteral("&Провери"));
  next_ = new QPushButton(QStringLiteral("&Следваща"));
  connect(check_, &QPushButton::clicked, this, &ConversionPracticeWindow::checkAnswer);
  connect(next_, &QPushButton::clicked, this, &ConversionPracticeWindow::nextTask);
  // Enter in the field checks the answer just as the button does.
  connect(answer_, &QLineEdit::returnPressed, this, &ConversionPracticeWindow::checkAnswer);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(check_);
  buttons->addWidget(next_);
  buttons->addStretch();
  explanation_ = new QPlainTextEdit;
  explanation_->setReadOnly(true);
  explanation_->setAccessibleName(QStringLiteral("Обяснение"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(progress_);
  layout->addWidget(rate);
  layout->addWidget(question_);
  layout->addWidget(instruction);
  layout->addLayout(form);
  layout->addLayout(buttons);
  layout->addWidget(notice());
  layout->addWidget(explanation_);
}

void ConversionPracticeWindow::nextTask() {
  const std::optional<TaskRecord> skipped = practice_.NextTask();
  if (keepSkipped(skipped)) {
    showAnswered(*skipped);
  } else {
    showTask();
  }
}

void ConversionPracticeWindow::showTask() {
  const Level& level = practice_.level();
  const int number = practice_.task_number();
  const int roundSize = practice_.round().round_size();
  // A positive round size gives "Задача 3 от 10."; otherwise only "Задача 3.".
  progress_->setText(text(LevelText(level, kLev.unit)) + QLatin1Char(' ') +
                     (roundSize > 0 ? QStringLiteral("Задача %1 от %2.").arg(number).arg(roundSize)
                                    : QStringLiteral("Задача %1.").arg(number)));
  question_->setText(text(wording_.Question(practice_.task())));
  // Undoes what showAnswered locked: the field is writable again and "Провери" is enabled and
  // default.
  answer_->clear();
  answer_->setReadOnly(false);
  explanation_->clear();
  check_->setEnabled(true);
  check_->setDefault(true);
  answer_->setFocus();
}

void ConversionPracticeWindow::checkAnswer() {
  // The answer is parsed with the same regional settings the wording was built from.
  const std::optional<TaskRecord> record =
      practice_.Check(answer_->text().toStdString(), settings_);
  if (!record) return;  // one answer a task
  // The record is kept before the explanation is shown.
  keep(*record);
  showAnswered(*record);
}

void ConversionPracticeWindow::showAnswered(const TaskRecord& record) {
  std::string shown = wording_.Explanation(practice_.task(), record);
  // The round's result is appended only once the round is over.
  if (practice_.round().IsOver()) {
    shown += wording_.euro().RoundResult(practice_.round().LastScore()) + "\n";
  }
  explanation_->setPlainText(text(shown));
  // Locks the answer and makes "Следваща" the default and focused, so the next Enter moves on.
  answer_->setReadOnly(true);
  check_->setEnabled(false);
  next_->setDefault(true);
  next_->setFocus();
}

}  // namespace restomer
