/*
 * Edits a lesson through a form whose controls mirror Lesson's fields. lesson() reads the form
 * into a Lesson, and setLesson writes one back. The buttons open and save lesson files, try the
 * practice, write a worksheet, open the results overview and the informatics window, each working
 * from lesson() or from the typed results path. Changing the kind or the currency refills the
 * levels and enables only the settings that apply. file_ holds the current lesson's path, which
 * places the dialogs and resolves a results file named without a folder. coins_ comes from the
 * lesson file, is not edited in the form, and makes the lesson informatics whenever it is
 * non-empty.
 */
#include "widgets/teacher_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <optional>

#include "io/lesson_file.h"
#include "io/regional_settings.h"
#include "print/lesson_worksheet.h"
#include "widgets/informatics_window.h"
#include "widgets/overview_window.h"
#include "widgets/practice_launcher.h"

namespace restomer {
namespace {

// Used both as the window title and as every message box's caption.
const QString kTitle = QStringLiteral("Restomer: урок");

QString lessonFilter() {
  return QStringLiteral("Урок на Restomer (*.%1)").arg(QLatin1String(kLessonSuffix));
}

// A row of the form whose field is several controls: the label's buddy is
// the first of them, and screen readers name each.
QHBoxLayout* rowOf(std::initializer_list<QWidget*> controls) {
  auto* row = new QHBoxLayout;
  // Zero margins line the composite row up with the single-control rows.
  row->setContentsMargins(0, 0, 0, 0);
  for (QWidget* control : controls) row->addWidget(control);
  return row;
}

// Whether this user may write the results file (or create it in its folder).
bool writableForResults(const QFileInfo& results) {
  // A file not yet created counts as writable when its folder is. A new file in a read-only folder
  // therefore gives false.
  return results.exists() ? results.isWritable() : QFileInfo(results.absolutePath()).isWritable();
}

QString folderFor(const QString& file) {
  // The lesson's own folder when there is one, otherwise the user's documents folder.
  if (!file.isEmpty()) return QFileInfo(file).absolutePath();
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

}  // namespace

TeacherWindow::TeacherWindow(QWidget* parent) : QWidget(parent) {
  setWindowTitle(kTitle);
  createControls();
  // setLesson writes into the controls, so they must be created first.
  setLesson(NewLesson());
}

// The currency, the kind of practice with its levels, and the settings of
// practice with pictures.
void TeacherWindow::createKindControls() {
  currency_ = new QComboBox;
  // Items follow Currencies() in order, because lesson(), setLesson and fillLevels index
  // Currencies() by the combo's index.
  for (const Currency* currency : Currencies()) {
    currency_->addItem(QString::fromUtf8(currency->bulgarian_name));
  }
  kind_ = new QComboBox;
  for (const TaskKindName& name : TaskKindNames()) {
    // The kind is stored as int item data, which kind() casts back.
    kind_->addItem(QString::fromUtf8(name.label), static_cast<int>(name.kind));
  }
  level_ = new QComboBox;
  connect(currency_, &QComboBox::currentIndexChanged, this, &TeacherWindow::fillLevels);
  connect(kind_, &QComboBox::currentIndexChanged, this, &TeacherWindow::fillLevels);
  // Fills the levels once now, since no index change has fired yet.
  fillLevels();
  fewest_ = new QComboBox;
  fewest_->addItem(QStringLiteral("най-малко бройки"), true);
  fewest_->addItem(QStringLiteral("само вярна сума"), false);
  readAloud_ = new QCheckBox(QStringLiteral("всяка задача се чете на &глас, щом се появи"));
  amountsInWords_ = new QCheckBox(QStringLiteral("сумите и с &думи под цифрите"));
  dualPrices_ = new QCheckBox(
      QStringLiteral("&цените и в другата валута, в скоби, както в магазините през 2025–2026 г."));
  cashRounding_ = new QComboBox;
  // The first item, with an empty key, means no rounding. Each later item stores its country's
  // key.
  cashRounding_->addItem(QStringLiteral("не: всеки цент, както в България"), QString());
  for (const CashRoundingCountry& country : CashRoundingCountries()) {
    cashRounding_->addItem(QStringLiteral("%1, %2").arg(QString::fromUtf8(country.name),
                                                        QString::fromUtf8(country.since)),
                           QString::fromUtf8(country.key));
  }
}

// The lesson's settings, one row each.
QFormLayout* TeacherWindow::createForm() {
  createKindControls();
  tasks_ = new QSpinBox;
  tasks_->setRange(static_cast<int>(TasksRange().least), static_cast<int>(TasksRange().most));
  // QSpinBox shows this text at its minimum, so the least value of TasksRange reads as practice
  // without rounds.
  tasks_->setSpecialValueText(QStringLiteral("без кръгове: упражнението продължава"));

  seed_ = new QLineEdit;
  seed_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,19}")), seed_));
  seed_->setAccessibleName(QStringLiteral("Начално число"));
  newSeed_ = new QPushButton(QStringLiteral("Ново число"));
  connect(newSeed_, &QPushButton::clicked, this, &TeacherWindow::drawNewSeed);
  differentTasks_ = new QCheckBox(QStringLiteral("различни задачи на всеки &компютър"));
  connect(differentTasks_, &QCheckBox::toggled, this, [this](bool different) {
    seed_->setEnabled(!different);
    newSeed_->setEnabled(!different);
    // Turning off "different tasks" while the seed is empty draws a new seed, so the field is not
    // left blank.
    if (!different && seed_->text().isEmpty()) drawNewSeed();
  });

  results_ = new QLineEdit;
  results_->setPlaceholderText(QStringLiteral("без файл: резултатите не се записват"));
  results_->setAccessibleName(QStringLiteral("Файл с резултати"));
  auto* chooseResults = new QPushButton(QStringLiteral("Из&бери…"));
  chooseResults->setAccessibleName(QStringLiteral("Избери файл с резултати"));
  connect(chooseResults, &QPushButton::clicked, this, &TeacherWindow::chooseResultsFile);

  askName_ = new QCheckBox(QStringLiteral("упражнението пита ученика за името му"));

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("&Валута:"), currency_);
  form->addRow(QStringLiteral("Вид &упражнение:"), kind_);
  form->addRow(QStringLiteral("&Ниво:"), level_);
  form->addRow(QStringLiteral("Рестото е вярно &с:"), fewest_);
  form->addRow(QString(), readAloud_);
  form->addRow(QString(), amountsInWords_);
  form->addRow(QString(), dualPrices_);
  form->addRow(QStringLiteral("Закръгляне до &5 цента:"), cashRounding_);
  form->addRow(QStringLiteral("&Задачи в кръг:"), tasks_);
  auto* seedLabel = new QLabel(QStringLiteral("Начално &число:"));
  seedLabel->setBuddy(seed_);
  form->addRow(seedLabel, rowOf({seed_, newSeed_}));
  form->addRow(QString(), differentTasks_);
  // Said beside the seed while it is no seed; saving waits for one.
  seedProblem_ = new QLabel;
  seedProblem_->setWordWrap(true);
  seedProblem_->setStyleSheet(QStringLiteral("color: rgb(160, 0, 0);"));
  form->addRow(QString(), seedProblem_);
  connect(seed_, &QLineEdit::textChanged, this, &TeacherWindow::checkSeed);
  // The seed message is checked again on every edit of the seed and every toggle of the checkbox.
  connect(differentTasks_, &QCheckBox::toggled, this, &TeacherWindow::checkSeed);
  auto* resultsLabel = new QLabel(QStringLiteral("&Файл с резултати:"));
  resultsLabel->setBuddy(results_);
  form->addRow(resultsLabel, rowOf({results_, chooseResults}));
  form->addRow(QStringLiteral("&Питай за името:"), askName_);
  // form_ must be set before enableKindSettings, which looks up field labels through it.
  form_ = form;
  connect(kind_, &QComboBox::currentIndexChanged, this, &TeacherWindow::enableKindSettings);
  connect(currency_, &QComboBox::currentIndexChanged, this, &TeacherWindow::enableKindSettings);
  enableKindSettings();
  return form;
}

// What the teacher does with the lesson.
QHBoxLayout* TeacherWindow::createButtons() {
  auto* open = new QPushButton(QStringLiteral("&Отвори урок…"));
  connect(open, &QPushButton::clicked, this, [this] {
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Отвори урок"),
                                                      folderFor(file_), lessonFilter());
    // A cancelled dialog returns an empty path and changes nothing.
    if (!path.isEmpty()) openLesson(path);
  });
  auto* save = new QPushButton(QStringLiteral("З&апази урока…"));
  connect(save, &QPushButton::clicked, this, [this] {
    QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Запази урока"),
        file_.isEmpty() ? QDir(folderFor(file_)).filePath(QStringLiteral("урок.restomer")) : file_,
        lessonFilter());
    if (path.isEmpty()) return;
    // A name typed without a suffix gets the lesson suffix, so "урок" becomes "урок." plus
    // kLessonSuffix.
    if (QFileInfo(path).suffix().isEmpty()) path += QLatin1Char('.') + QLatin1String(kLessonSuffix);
    saveLesson(path);
  });
  auto* tryIt = new QPushButton(QStringLiteral("Опи&тай"));
  tryIt->setToolTip(
      QStringLiteral("Упражнението с тези настройки, както го вижда ученикът; "
                     "резултатите от пробата не се записват."));
  connect(tryIt, &QPushButton::clicked, this, &TeacherWindow::tryLesson);
  auto* worksheet = new QPushButton(QStringLiteral("&Работен лист…"));
  connect(worksheet, &QPushButton::clicked, this, [this] {
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Работен лист"),
        QDir(folderFor(file_)).filePath(QStringLiteral("работен лист.pdf")),
        QStringLiteral("PDF (*.pdf)"));
    // The PDF is named in the lesson's folder by default.
    if (!path.isEmpty()) writeWorksheetTo(path);
  });

  auto* results = new QPushButton(QStringLiteral("Р&езултати…"));
  results->setToolTip(
      QStringLiteral("Обзор на резултатите на урока или на целия клас: ученици, задачи, "
                     "уроци и най-честите грешки."));
  auto* which = new QMenu(results);
  // Two ways to open the overview: this lesson's results file, or the class folder above it.
  which->addAction(QStringLiteral("На &този урок"), this,
                   [this] { showResults(Results::kLesson); });
  which->addAction(QStringLiteral("На целия &клас (папката над папката на урока)"), this,
                   [this] { showResults(Results::kClass); });
  results->setMenu(which);

  auto* informatics = new QPushButton(QStringLiteral("&Информатика"));
  informatics->setToolTip(
      QStringLiteral("Дава ли алчният начин винаги най-малко бройки? Прозорецът за информатика, "
                     "с монетите на урока, ако има."));
  connect(informatics, &QPushButton::clicked, this, [this] {
    auto* window = new InformaticsWindow(regionalSettingsOf(QLocale::system()));
    // With no coins in the lesson, the window keeps its own.
    if (!coins_.empty()) window->setCoins(coins_);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
  });

  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {open, save, tryIt, worksheet, results, informatics}) {
    buttons->addWidget(button);
  }
  return buttons;
}

void TeacherWindow::createControls() {
  QFormLayout* form = createForm();
  QHBoxLayout* buttons = createButtons();
  status_ = new QLabel;
  status_->setWordWrap(true);
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* intro = new QLabel(QStringLiteral(
      "Настройте урока и го запазете в папка, която всички компютри виждат. Учениците го "
      "отварят с двойно щракване, а резултатите им се събират във файла с резултати."));
  intro->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  // The window grows where a line is added (a message, a long path), so
  // that the form is never squeezed.
  layout->setSizeConstraint(QLayout::SetMinimumSize);
  layout->addWidget(intro);
  layout->addSpacing(8);
  layout->addLayout(form);
  layout->addSpacing(8);
  layout->addLayout(buttons);
  layout->addWidget(status_);
  layout->addStretch();
}

TaskKind TeacherWindow::kind() const { return static_cast<TaskKind>(kind_->currentData().toInt()); }

// The kind's levels in words, in the unit of the currency chosen.
void TeacherWindow::fillLevels() {
  // The chosen level number is kept across the refill. If the new list lacks it, findData gives -1
  // and the first level is selected.
  const int chosen = level_->currentData().toInt();
  // The unit of the chosen currency words the levels.
  const std::string_view unit = Currencies()[currency_->currentIndex()]->unit;
  level_->clear();
  for (const LevelChoice& level : LevelChoices(kind(), unit)) {
    level_->addItem(QString::fromStdString(level.text), level.number);
  }
  level_->setCurrentIndex(std::max(0, level_->findData(chosen)));
}

bool TeacherWindow::roundsCash() const {
  return MayRoundCash(kind(), *Currencies()[currency_->currentIndex()]);
}

void TeacherWindow::enableKindSettings() {
  const bool pictures = kind() == TaskKind::kPictures;
  // These settings apply only to picture practice, so each one and its form label are greyed out
  // for other kinds.
  for (QWidget* setting : std::initializer_list<QWidget*>{fewest_, readAloud_, amountsInWords_}) {
    setting->setEnabled(pictures);
    if (QWidget* label = form_->labelForField(setting)) label->setEnabled(pictures);
  }
  // Prices are converted from leva into euro, and January's change is in
  // euro, whatever the currency chosen.
  const bool ownCurrency = kind() != TaskKind::kConversion && kind() != TaskKind::kDualCirculation;
  currency_->setEnabled(ownCurrency);
  if (QWidget* label = form_->labelForField(currency_)) label->setEnabled(ownCurrency);
  // Prices in both currencies apply only to purchases and pictures.
  dualPrices_->setEnabled(kind() == TaskKind::kPurchases || pictures);
  const bool rounds = roundsCash();
  // Cash rounding, together with its label, is enabled only where MayRoundCash allows it for this
  // kind and currency.
  cashRounding_->setEnabled(rounds);
  if (QWidget* label = form_->labelForField(cashRounding_)) label->setEnabled(rounds);
}

void TeacherWindow::drawNewSeed() { seed_->setText(QString::number(NewSeed())); }

void TeacherWindow::chooseResultsFile() {
  const QString path = QFileDialog::getSaveFileName(
      this, QStringLiteral("Файл с резултати"),
      results_->text().isEmpty() ? QDir(folderFor(file_)).filePath(QStringLiteral("резултати.csv"))
                                 : results_->text(),
      QStringLiteral("CSV (*.csv)"), nullptr, QFileDialog::DontConfirmOverwrite);
  // Separators are shown in the platform's native form.
  if (!path.isEmpty()) results_->setText(QDir::toNativeSeparators(path));
}

Lesson TeacherWindow::lesson() const {
  Lesson lesson;
  lesson.currency = Currencies()[currency_->currentIndex()];
  lesson.level = level_->currentData().toInt();
  lesson.tasks = tasks_->value();
  if (!differentTasks_->isChecked()) {
    // Empty when the text is not a whole number within SeedRange. checkSeed then stops the save.
    lesson.seed = WholeNumberIn(seed_->text().toStdString(), SeedRange());
  }
  lesson.results = results_->text().trimmed().toStdString();
  lesson.ask_name = askName_->isChecked();
  lesson.coins = coins_;
  // Coins from the lesson file make it informatics, whatever the kind combo shows.
  lesson.kind = coins_.empty() ? kind() : TaskKind::kInformatics;
  lesson.fewest_pieces = fewest_->currentData().toBool();
  lesson.read_aloud = readAloud_->isChecked();
  lesson.amounts_in_words = amountsInWords_->isChecked();
  lesson.dual_prices = dualPrices_->isChecked();
  // The rounding stays where the lesson can round: pictures in euro.
  if (roundsCash()) {
    // Where the lesson cannot round, cash_rounding keeps its default.
    lesson.cash_rounding =
        FindCashRoundingCountry(cashRounding_->currentData().toString().toStdString());
  }
  return lesson;
}

void TeacherWindow::setLesson(const Lesson& lesson, const QString& file) {
  const auto currencies = Currencies();
  // The currency is matched by pointer against Currencies().
  currency_->setCurrentIndex(static_cast<int>(
      std::find(currencies.begin(), currencies.end(), lesson.currency) - currencies.begin()));
  // Setting the kind before the level lets fillLevels, fired by the kind change, refill the list
  // before the lesson's level is looked up in it.
  kind_->setCurrentIndex(kind_->findData(static_cast<int>(lesson.kind)));
  level_->setCurrentIndex(level_->findData(lesson.level));
  fewest_->setCurrentIndex(fewest_->findData(lesson.fewest_pieces));
  readAloud_->setChecked(lesson.read_aloud);
  amountsInWords_->setChecked(lesson.amounts_in_words);
  dualPrices_->setChecked(lesson.dual_prices);
  cashRounding_->setCurrentIndex(
      std::max(0, cashRounding_->findData(lesson.cash_rounding != nullptr
                                              ? QString::fromUtf8(lesson.cash_rounding->key)
                                              : QString())));
  tasks_->setValue(lesson.tasks);
  // Unchecking with an empty seed field may draw a seed, but the next line then puts the lesson's
  // own seed in.
  differentTasks_->setChecked(!lesson.seed.has_value());
  seed_->setText(lesson.seed ? QString::number(*lesson.seed) : QString());
  results_->setText(QString::fromStdString(lesson.results));
  askName_->setChecked(lesson.ask_name);
  coins_ = lesson.coins;
  // Updates the seed message for the loaded lesson before showing its file name.
  checkSeed();
  showFile(file);
}

void TeacherWindow::showFile(const QString& path) {
  file_ = path;
  // For example, "урок.restomer — Restomer: урок".
  setWindowTitle(
      path.isEmpty() ? kTitle : QStringLiteral("%1 — %2").arg(QFileInfo(path).fileName(), kTitle));
}

QString TeacherWindow::say(const QString& error) {
  // Warns only on a non-empty error and returns it, so callers can return say(...) in one step.
  if (!error.isEmpty()) QMessageBox::warning(this, kTitle, error);
  return error;
}

// `sentence` with `path` for its %1, the path elided in the middle to one
// line of the window's width: a long path neither widens the window nor
// squeezes the form. The whole path is in the tooltip.
void TeacherWindow::showStatus(const QString& sentence, const QString& path) {
  const QString native = QDir::toNativeSeparators(path);
  const QFontMetrics metrics = status_->fontMetrics();
  // The width left for the path is the window's contents minus the layout's margins and the width
  // of „“. around it. This keeps the whole sentence's path on one line.
  const int width = contentsRect().width() - layout()->contentsMargins().left() -
                    layout()->contentsMargins().right() -
                    metrics.horizontalAdvance(QStringLiteral("„“."));
  status_->setText(sentence.arg(metrics.elidedText(native, Qt::ElideMiddle, width)));
  status_->setToolTip(native);
}

QString TeacherWindow::openLesson(const QString& path) {
  Lesson lesson;
  // A file that cannot be read leaves the form unchanged.
  if (const QString error = readLessonFile(path, lesson); !error.isEmpty()) return say(error);
  setLesson(lesson, path);
  showStatus(QStringLiteral("Отворен е урокът „%1“."), path);
  return {};
}

// A share may let the pupils write where the teacher may not: she decides.
bool TeacherWindow::confirmUnwritable(const QFileInfo& results) {
  // Answering Yes saves anyway.
  return QMessageBox::question(
             this, kTitle,
             QStringLiteral("Този потребител не може да записва във „%1“. Ако и учениците не "
                            "могат, резултатите им няма да се запишат. Да се запази ли урокът?")
                 .arg(QDir::toNativeSeparators(results.absoluteFilePath()))) == QMessageBox::Yes;
}

QString TeacherWindow::checkSeed() {
  // A seed is missing only when the same tasks are wanted and no valid seed is typed.
  const bool noSeed = !differentTasks_->isChecked() && !lesson().seed;
  seedProblem_->setText(
      noSeed ? QStringLiteral("Напишете начално число (цифри) или отметнете „различни задачи на "
                              "всеки компютър“.")
             : QString());
  // The window is resized only when the message appears or disappears, and only while the window
  // is shown.
  if (seedProblem_->isVisibleTo(this) != noSeed) {
    seedProblem_->setVisible(noSeed);
    if (isVisible()) adjustSize();
  }
  // The message doubles as the result: empty means the seed is fine.
  return seedProblem_->text();
}

QString TeacherWindow::saveLesson(const QString& path) {
  if (const QString problem = checkSeed(); !problem.isEmpty()) {
    seed_->setFocus();
    // The save stops here and the seed field gets focus so the teacher can type one.
    return problem;
  }
  Lesson lesson = this->lesson();
  // A results file named without a folder is the lesson's folder's; a
  // lesson the pupils could not open is not saved.
  if (!lesson.results.empty()) {
    QString missing;
    // An empty result means the results file's folder does not exist, and `missing` names that
    // folder.
    const QString results = resultsBesideLesson(QFileInfo(path).absolutePath(),
                                                QString::fromStdString(lesson.results), missing);
    if (results.isEmpty()) {
      return say(QStringLiteral("Папката на файла с резултати „%1“ не съществува.").arg(missing));
    }
    lesson.results = results.toStdString();
    // Declining saves nothing and returns no error, so no warning follows.
    if (!writableForResults(QFileInfo(results)) && !confirmUnwritable(QFileInfo(results))) {
      return {};
    }
  }
  if (const QString error = writeLessonFile(path, lesson); !error.isEmpty()) return say(error);
  showFile(path);
  showStatus(QStringLiteral("Урокът е записан в „%1“. Учениците го отварят с двойно щракване."),
             path);
  return {};
}

QString TeacherWindow::writeWorksheetTo(const QString& path) {
  Lesson lesson = this->lesson();
  // A lesson without a seed gets one for this sheet, and the status reports it so the same tasks
  // can be set again.
  if (!lesson.seed) lesson.seed = NewSeed();
  if (const QString error = writeLessonWorksheet(path, lesson); !error.isEmpty()) {
    return say(error);
  }
  showStatus(QStringLiteral("Работният лист е записан в „%1“ (начално число %2).")
                 .arg(QStringLiteral("%1"), QString::number(*lesson.seed)),
             path);
  return {};
}

OverviewWindow* TeacherWindow::showResults(Results which) {
  const QString typed = results_->text().trimmed();
  if (typed.isEmpty()) {
    say(QStringLiteral("Урокът няма файл с резултати: изберете го в „Файл с резултати“."));
    return nullptr;
  }
  // A results file named without a folder is the lesson's folder's, as
  // the pupils' practice finds it.
  const QString path = QFileInfo(QDir(folderFor(file_)), typed).absoluteFilePath();
  QDir classFolder = QFileInfo(path).absoluteDir();
  // The class folder is the parent of the results file's folder, so …/class/lesson/results.csv
  // gives …/class.
  classFolder.cdUp();
  auto* overview =
      new OverviewWindow({which == Results::kLesson ? path : classFolder.absolutePath()});
  overview->setAttribute(Qt::WA_DeleteOnClose);
  overview->show();
  return overview;
}

// A try writes no results: the class's file stays as the pupils leave it.
void TeacherWindow::tryLesson() {
  QString error;
  // The practice uses the form as it stands, saved or not, and any error is ignored.
  openPractice(lesson(), false, error, this);
}

}  // namespace restomer
