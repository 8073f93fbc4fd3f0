// Practice with pictures driven as a pupil drives it: pieces put on the
// counter with the keyboard, clicks and drags, taken back, checked under
// either rule, the count-up stepped, the task read aloud, and the rows
// read back by the overview.
#include "widgets/picture_practice_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "core/overview.h"
#include "core/results_reader.h"
#include "core/row_filter.h"
#include "mnemonics.h"
#include "print/item_drawing.h"
#include "print/piece_drawing.h"
#include "widgets/filter_bar.h"
#include "widgets/piece_button.h"
#include "widgets/piece_tray.h"
#include "widgets/practice_launcher.h"

namespace restomer {
namespace {

// Hears what the window hands the voice.
class ListeningVoice : public Voice {
 public:
  // Keeps a reference to the caller's list, so the list must outlive the voice; each test declares
  // `heard` before its window.
  explicit ListeningVoice(QStringList& heard) : heard_(heard) {}
  // Needs no preparation and is ready at once, so the window may speak as soon as it is shown.
  void prepare() override {}
  bool isReady() const override { return true; }
  QString missing() const override { return {}; }
  void say(const QString& words) override { heard_ << words; }

 private:
  QStringList& heard_;
};

Lesson picturesLesson(bool fewest) {
  Lesson lesson;
  lesson.kind = TaskKind::kPictures;
  lesson.currency = &kEuro;
  // With level 4, every task has a fewest change of more than one piece, which the window tests
  // assert before they answer.
  lesson.level = 4;  // change under 1 €, in coins
  lesson.fewest_pieces = fewest;
  return lesson;
}

// The pieces to put on the counter, one value at a time.
std::vector<std::int64_t> piecesOf(const Payment& payment) {
  // Gives one entry per piece: {{50, 1}, {20, 2}} becomes 50, 20, 20.
  std::vector<std::int64_t> pieces;
  for (const auto& [value, count] : payment.counts) pieces.insert(pieces.end(), count, value);
  return pieces;
}

// Gives the widget focus first, so Space acts on it as a keyboard user's press would.
void pressSpace(QWidget* widget) {
  widget->setFocus();
  QTest::keyClick(widget, Qt::Key_Space);
}

// Sends the drag-enter and the drop that a drag from elsewhere would bring, with the MIME data a
// till piece carries. The enter must be accepted even for values that are then refused.
void drop(PieceTray* tray, std::int64_t value) {
  QMimeData* data = PieceButton::mimeDataOf(value);
  const QPointF at = tray->rect().center();
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(tray, &enter);
  ASSERT_TRUE(enter.isAccepted());
  QDropEvent dropped(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(tray, &dropped);
  // Neither event takes the MIME data over, so it is freed here after both have been handled.
  delete data;
}

// Each way puts pieces on the counter and presses Done. The verdict must match the rule and the
// answer, and Done is then disabled.
TEST(PicturePracticeWindow, ChecksWhatLiesOnTheCounter) {
  enum class Way { kFewestByKeyboard, kOneMissingByClicks, kCentDragged, kAllInSmallCoins };
  const struct {
    Way way;
    bool fewest_rule;
    const char* verdict;
  } kCases[] = {
      {Way::kFewestByKeyboard, true, "Вярно! Рестото е "},
      {Way::kOneMissingByClicks, false, "Липсват: "},
      {Way::kCentDragged, true, "Не са нужни: "},
      {Way::kAllInSmallCoins, true, "Сумата е вярна, но с "},
      {Way::kAllInSmallCoins, false, "Може и с по-малко: "},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.way));
    QStringList heard;
    Lesson lesson = picturesLesson(c.fewest_rule);
    // The window takes the listening voice over, so anything it speaks ends up in `heard`.
    PicturePracticeWindow window(lesson, 5, std::make_unique<ListeningVoice>(heard));
    window.show();
    const Payment fewest = window.practice().Fewest();
    ASSERT_GT(fewest.Pieces(), 1);
    std::vector<std::int64_t> pieces = piecesOf(fewest);
    switch (c.way) {
      case Way::kFewestByKeyboard:
        for (std::int64_t value : pieces) pressSpace(window.tillPiece(value));
        break;
      case Way::kOneMissingByClicks:
        // Leaving out the last listed piece makes the sum one piece short.
        pieces.pop_back();
        for (std::int64_t value : pieces)
          QTest::mouseClick(window.tillPiece(value), Qt::LeftButton);
        break;
      case Way::kCentDragged:
        for (std::int64_t value : pieces)
          QTest::mouseClick(window.tillPiece(value), Qt::LeftButton);
        // What is no piece of the till, dropped from another program, is not taken.
        for (std::int64_t value : {3LL, -500LL, 9'000'000'000'000'000'000LL}) {
          drop(window.counter(), value);
        }
        QApplication::processEvents();
        // None of the three odd values added a piece to the counter.
        ASSERT_EQ(window.counter()->pieces().size(), pieces.size());
        // A dropped 1-cent piece adds one piece that the fewest payment does not need.
        drop(window.counter(), 1);
        break;
      case Way::kAllInSmallCoins:
        // A piece too many put down and taken back with a click.
        QTest::mouseClick(window.tillPiece(200), Qt::LeftButton);
        QApplication::processEvents();
        // Clicking a till piece puts exactly one piece of that value on the counter.
        ASSERT_EQ(window.counter()->pieces().size(), 1u);
        // Clicking a piece on the counter takes it back off.
        QTest::mouseClick(window.counter()->pieces().front(), Qt::LeftButton);
        // The change in 5-cent coins and the rest in 1-cent coins.
        for (std::int64_t k = 0; k < window.practice().change() / 5; ++k) {
          QTest::mouseClick(window.tillPiece(5), Qt::LeftButton);
        }
        // A change of 37 gives seven 5-cent coins and two 1-cent coins.
        for (std::int64_t k = 0; k < window.practice().change() % 5; ++k) {
          QTest::mouseClick(window.tillPiece(1), Qt::LeftButton);
        }
        break;
    }
    // Lets the counter's updates run before Done is pressed.
    QApplication::processEvents();
    pressSpace(window.doneButton());
    EXPECT_TRUE(window.verdict()->text().contains(c.verdict))
        << window.verdict()->text().toStdString();
    EXPECT_FALSE(window.doneButton()->isEnabled()) << "one answer a task";
  }
}

TEST(PicturePracticeWindow, StepsTheCountUpAndReadsAloud) {
  QStringList heard;
  Lesson lesson = picturesLesson(true);
  lesson.read_aloud = lesson.amounts_in_words = true;
  PicturePracticeWindow window(lesson, 5, std::make_unique<ListeningVoice>(heard));
  window.show();
  // The task is spoken once, when the window appears.
  ASSERT_EQ(heard.size(), 1) << "the task is read as it appears";
  EXPECT_TRUE(heard[0].startsWith("Клиентът купува ")) << heard[0].toStdString();
  EXPECT_TRUE(heard[0].contains(" евро")) << "amounts in words, not digits";
  // With amounts in words, not one digit may remain in what is spoken.
  EXPECT_FALSE(heard[0].contains(QRegularExpression("[0-9]"))) << heard[0].toStdString();
  EXPECT_EQ(window.words()->text(), heard[0]) << "the words under the digits";
  QTest::mouseClick(window.readButton(), Qt::LeftButton);
  EXPECT_EQ(heard.size(), 2);

  // Pressing Done with nothing on the counter is a wrong answer, and the verdict is spoken.
  QTest::mouseClick(window.doneButton(), Qt::LeftButton);  // nothing on the counter
  EXPECT_TRUE(heard.back().startsWith("Не е вярно. Рестото е ")) << heard.back().toStdString();
  const int steps = static_cast<int>(window.practice().CountUp().size());
  EXPECT_EQ(window.stepsShown(), 0);
  // Each press shows one more step. The button takes one press more than CountUp has steps before
  // it is disabled.
  for (int shown = 1; shown <= steps + 1; ++shown) {
    ASSERT_TRUE(window.stepButton()->isEnabled());
    pressSpace(window.stepButton());
    EXPECT_EQ(window.stepsShown(), shown);
  }
  EXPECT_FALSE(window.stepButton()->isEnabled()) << "the whole count-up is shown";

  // Every piece is a button a screen reader names.
  QAccessibleInterface* piece = QAccessible::queryAccessibleInterface(window.tillPiece(50));
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(piece->text(QAccessible::Name), "монета 50 евроцента");
  EXPECT_EQ(piece->role(), QAccessible::Button);
}

TEST(PicturePracticeWindow, RowsAreReadBackAsPicturePractice) {
  QTemporaryDir dir;
  const QString results = dir.filePath(QStringLiteral("резултати.csv"));
  Lesson lesson = picturesLesson(true);
  lesson.tasks = 3;
  lesson.seed = 9;
  lesson.results = results.toStdString();
  QString error;
  // openPractice returns the opened window, or null with `error` set. The cast checks that a
  // picture lesson opens a picture window.
  auto* window = qobject_cast<PicturePracticeWindow*>(openPractice(lesson, true, error));
  ASSERT_NE(window, nullptr) << error.toStdString();
  EXPECT_EQ(testing::mnemonicsUsedTwice(*window), "");
  for (std::int64_t value : piecesOf(window->practice().Fewest()))
    window->tillPiece(value)->click();
  // The first task is answered with the fewest pieces, the second with nothing, and the third is
  // left unanswered when the window closes. All three must be written as rows.
  window->checkAnswer();
  window->nextTask();
  window->checkAnswer();  // nothing given
  window->nextTask();
  window->close();  // the third left open: skipped

  QFile file(results);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  // The results file is read back as bytes and handed to the reader as a string view.
  const ResultsRead read = ReadResults(std::string_view(bytes.constData(), bytes.size()));
  ASSERT_EQ(read.rows.size(), 3u);
  const Overview overview = Summarize(read.rows);
  ASSERT_EQ(overview.pupils.size(), 1u);
  // Only the first task counts as right.
  EXPECT_EQ(overview.pupils[0].right, 1);
  // The overview's filter offers them as "с картинки" and takes them so.
  FilterBar bar;
  bar.setChoices(ChoicesOf(read.rows));
  // The filter offers all kinds plus the one kind that the rows contain.
  ASSERT_EQ(bar.kinds()->count(), 2);  // "всички" and the one kind
  bar.kinds()->setCurrentText(QStringLiteral("с картинки"));
  ASSERT_EQ(bar.filter().kind, TaskKind::kPictures);
  for (const ResultRow& row : read.rows) EXPECT_TRUE(bar.filter().Takes(row));
  // A fresh practice with the lesson's seed 9, level 4 and euro gives the first task's fewest
  // payment again, whose pieces the first row must tick.
  EXPECT_EQ(read.rows[0].ticked.get().size(),
            static_cast<std::size_t>(
                PicturePractice(9, *FindPictureLevel(4), kEuro, true, 3).Fewest().Pieces()))
      << "a tick for every piece given";
}

// Every denomination and every thing bought has a picture: coins at
// least 16 mm across, banknotes larger as they are worth more.
TEST(Pictures, EveryPieceAndThingIsDrawn) {
  // Each currency's values are walked in reverse. Every banknote met must be wider than the one
  // before it, and every coin must be at least 16 mm wide and as tall as it is wide.
  for (const Currency* currency : Currencies()) {
    double noteWidth = 0;
    for (auto value = currency->hundredths.rbegin(); value != currency->hundredths.rend();
         ++value) {
      const QSizeF size = pieceSizeMm(*currency, *value);
      SCOPED_TRACE(*value);
      if (IsBanknote(*value)) {
        EXPECT_GT(size.width(), noteWidth);
        noteWidth = size.width();
      } else {
        EXPECT_GE(size.width(), 16.0);
        EXPECT_EQ(size.width(), size.height());
      }
    }
    // A value that is no piece of the currency gets an empty size.
    EXPECT_TRUE(pieceSizeMm(*currency, 3).isEmpty()) << "no piece of 3";
  }
  // A small image is enough, because only whether paintItem knows each key is checked; an unknown
  // key returns false.
  QImage image(50, 50, QImage::Format_ARGB32);
  QPainter painter(&image);
  for (const PictureItem& item : PictureItems())
    EXPECT_TRUE(paintItem(painter, image.rect(), item.key));
  EXPECT_FALSE(paintItem(painter, image.rect(), "unicorn"));
}

#ifndef _WIN32
// Where speech-dispatcher runs (started here as a desktop session starts
// it), the system's voice is espeak-ng's Bulgarian one.
TEST(Voice, FindsABulgarianVoiceWhereSpeechDispatcherRuns) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "speech-dispatcher's list of voices takes minutes to read under "
                  "AddressSanitizer; the suite without it reads it";
#endif
  // Starts the daemon here. If it does not finish normally within 20 seconds, the test is skipped,
  // not failed.
  QProcess spawn;
  spawn.start(QStringLiteral("speech-dispatcher"), {QStringLiteral("--spawn")});
  if (!spawn.waitForFinished(20'000) || spawn.exitStatus() != QProcess::NormalExit) {
    GTEST_SKIP() << "speech-dispatcher does not run here: " << spawn.errorString().toStdString();
  }
  const std::unique_ptr<Voice> voice = systemVoice();
  voice->prepare();
  // The voice may become ready some time after prepare, so readiness is polled for up to 30
  // seconds before missing() must be empty.
  ASSERT_TRUE(QTest::qWaitFor([&] { return voice->isReady(); }, 30'000));
  EXPECT_EQ(voice->missing().toStdString(), "");
}
#endif

}  // namespace
}  // namespace restomer
