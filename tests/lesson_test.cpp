// Lesson files as the program reads them, the teacher's window that writes
// them, and a lesson file on the command line.
#include "core/lesson.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "io/command_line.h"
#include "io/lesson_file.h"
#include "io/translations.h"
#include "mnemonics.h"
#include "print/worksheet.h"
#include "widgets/overview_window.h"
#include "widgets/pupil_name.h"
#include "widgets/teacher_window.h"

namespace restomer {
namespace {

using restomer::Lesson;

QString write(const QTemporaryDir& dir, const QString& name, const QByteArray& text) {
  const QString path = dir.filePath(name);
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
  return path;
}

// Each case is written to its own file and read with readLessonFile. A good file must give an
// empty error and exactly the expected Lesson. A bad file must give an error that contains the
// case's text and the file's native path, and the Lesson must stay default-built.
TEST(LessonFile, ReadsEachKeyAndRefusesWhatIsWrong) {
  QTemporaryDir dir;
  // The Cyrillic subfolder shows that a relative Results path with non-ASCII names is resolved
  // against the lesson's folder. A Results path into a folder that does not exist is refused
  // further down.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("клас")));
  // Expected results paths are absolute and use native separators, because that is how the reader
  // must store a Results value after resolving it beside the lesson file.
  const auto inDir = [&dir](const char* name) {
    return QDir::toNativeSeparators(dir.filePath(QString::fromUtf8(name))).toStdString();
  };
  // Builds an expected Lesson by applying `change` to a default one, so each case names only the
  // fields its file sets.
  const auto lesson = [](auto change) {
    Lesson lesson;
    change(lesson);
    return lesson;
  };
  // `text` is the file's bytes, `expected` is what a valid file must read as, and `error` is a
  // part the refusal message must contain.
  const struct {
    QByteArray text;  // the file; empty: there is none
    Lesson expected;
    QString error;  // what the message must contain; empty: none
  } cases[] = {
      {"[Lesson]\n", Lesson{}, ""},
      {"[Lesson]\nCurrency=euro\nLevel=2\nTasks=10\nSeed=2026\nAskName=true\nColour=red\n",
       lesson([](Lesson& l) {
         // Colour=red has no field here, yet the case expects no error, so a key the reader does
         // not know is passed over rather than refused.
         l.currency = &restomer::kEuro, l.level = 2, l.tasks = 10, l.seed = 2026;
         l.ask_name = true;
       }),
       ""},
      {"[Lesson]\nTasks=0\nSeed=18446744073709551615\nAskName=false\n",
       lesson([](Lesson& l) { l.seed = 18446744073709551615ull; }), ""},
      {"[Lesson]\nResults=клас/резултати.csv\n",
       lesson([&](Lesson& l) { l.results = inDir("клас/резултати.csv"); }), ""},
      {"[Lesson]\nResults=\"" + QDir(dir.path()).filePath("r, 1.csv").toUtf8() + "\"\n",
       lesson([&](Lesson& l) { l.results = inDir("r, 1.csv"); }), ""},
      {"[Lesson]\nResults=r, 1.csv\n",
       {},
       "Results=r,1.csv — стойност със запетая се пише в кавички."},
      {"[Lesson]\nCoins=1 3 4\n", lesson([](Lesson& l) {
         // Coins listed smallest first are stored largest first. Giving coins alone makes the
         // lesson informatics without any Kind key.
         l.coins = {4, 3, 1};
         l.kind = TaskKind::kInformatics;
       }),
       ""},
      {"[Lesson]\nLevel=6\nCoins=1 3 4\n", {}, "Level=6 — трябва да е цяло число от 1 до 5."},
      {"[Lesson]\nKind=pictures\nLevel=8\nFewestPieces=false\nReadAloud=true\n"
       "AmountsInWords=true\n",
       lesson([](Lesson& l) {
         // Level 8 is accepted for pictures, while conversion stops at 5 and dual at 4, as the
         // refusals below show.
         l.kind = TaskKind::kPictures, l.level = 8, l.fewest_pieces = false;
         l.read_aloud = l.amounts_in_words = true;
       }),
       ""},
      {"[Lesson]\nKind=pictures\nCoins=1 3\n", {}, "урок с монети (Coins=) е по информатика."},
      {"[Lesson]\nKind=informatics\nLevel=8\n", {}, "Level=8 — трябва да е цяло число от 1 до 5."},
      {"[Lesson]\nCurrency=euro\nKind=pictures\nCashRounding=slovakia\nDualPrices=true\n",
       lesson([](Lesson& l) {
         // The cash rounding is kept only for a euro lesson with pictures and is looked up by its
         // country name. The next case shows that "none" leaves the default.
         l.currency = &kEuro, l.kind = TaskKind::kPictures, l.dual_prices = true;
         l.cash_rounding = FindCashRoundingCountry("slovakia");
       }),
       ""},
      {"[Lesson]\nCurrency=euro\nKind=pictures\nCashRounding=none\n",
       lesson([](Lesson& l) { l.currency = &kEuro, l.kind = TaskKind::kPictures; }), ""},
      {"[Lesson]\nKind=pictures\nCashRounding=finland\n",
       {},
       "CashRounding=finland — до 5 цента се закръглява само в упражнението с картинки в евро."},
      {"[Lesson]\nCurrency=euro\nCashRounding=finland\n", {}, "само в упражнението с картинки"},
      {"[Lesson]\nCashRounding=bulgaria\n", {}, "закръглянето може да бъде none, finland,"},
      {"[Lesson]\nKind=conversion\nLevel=5\n",
       lesson([](Lesson& l) { l.kind = TaskKind::kConversion, l.level = 5; }), ""},
      {"[Lesson]\nKind=conversion\nLevel=6\n", {}, "Level=6 — трябва да е цяло число от 1 до 5."},
      {"[Lesson]\nKind=dual\nLevel=4\n",
       lesson([](Lesson& l) { l.kind = TaskKind::kDualCirculation, l.level = 4; }), ""},
      {"[Lesson]\nKind=dual\nLevel=5\n", {}, "Level=5 — трябва да е цяло число от 1 до 4."},
      {"[Lesson]\nKind=coins\n",
       {},
       "Kind=coins — видът може да бъде purchases, pictures, informatics, conversion или dual."},
      {"[Lesson]\nCoins=1 3 3\n", {}, "Coins=1 3 3 — монетата 3 е дадена два пъти."},
      {"[Lesson]\nLevel=9\n", {}, "Level=9 — трябва да е цяло число от 1 до 5."},
      {"[Lesson]\nLevel=2x\n", {}, "Level=2x"},
      {"[Lesson]\nCurrency=yen\n", {}, "Currency=yen — валутата може да бъде lev или euro."},
      {"[Lesson]\nTasks=101\n", {}, "Tasks=101 — трябва да е цяло число от 0 до 100."},
      {"[Lesson]\nSeed=-1\n", {}, "Seed=-1"},
      {"[Lesson]\nAskName=maybe\n", {}, "AskName=maybe — трябва да е true или false."},
      {"[Lesson]\nResults=няма/r.csv\n", {}, "няма“ не съществува"},
      {"Level=2\n", {}, "не е урок на Restomer: в него няма група [Lesson]."},
      {"\x89PNG\r\n\x1a\n\0\0", {}, "не е урок на Restomer"},
      {"", {}, "не може да бъде прочетен: "},
  };
  // Numbers the cases so that every case reads its own file, and no file left by an earlier case
  // can be read by a later one.
  int number = 0;
  for (const auto& c : cases) {
    const QString name = QStringLiteral("урок %1.restomer").arg(++number);
    // An empty text means no file is written, so the last case reads a path that does not exist
    // and must give the unreadable-file message.
    const QString path = c.text.isEmpty() ? dir.filePath(name) : write(dir, name, c.text);
    // A fresh default Lesson for each case, so the checks below can see whether a refused file
    // touched it.
    Lesson read;
    const QString error = readLessonFile(path, read);
    if (c.error.isEmpty()) {
      EXPECT_EQ(error.toStdString(), "") << c.text.toStdString();
      // On a mismatch the message also prints the results path that was read, the field resolved
      // against the folder and so the one most likely to differ.
      EXPECT_TRUE(read == c.expected) << c.text.toStdString() << " read as " << read.results;
    } else {
      EXPECT_TRUE(error.contains(c.error)) << error.toStdString();
      // Every refusal must name the file in native separators, so a teacher can tell which of
      // several lessons is wrong.
      EXPECT_TRUE(error.contains(QDir::toNativeSeparators(path))) << error.toStdString();
      // A refused file must leave `read` equal to a default Lesson; no field may be half-filled
      // from the lines before the bad key.
      EXPECT_TRUE(read == Lesson{}) << "a bad file changes nothing";
    }
  }
}

// What the teacher saves opens again as the same lesson, and a pupil who
// double-clicks it practises exactly as the options would have set it.
TEST(LessonFile, SavedByTheTeacherOpensAsTheOptionsWould) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("урок.restomer"));
  Lesson lesson;
  lesson.currency = &restomer::kEuro;
  lesson.level = 2;
  lesson.tasks = 5;
  lesson.seed = 77;
  // The results file lies in the lesson's own folder. The check below expects only its bare name
  // to be saved, and the equality after openLesson expects reading to resolve it back to this
  // absolute path.
  lesson.results = QDir::toNativeSeparators(dir.filePath("резултати.csv")).toStdString();
  lesson.ask_name = true;
  // The window's lesson is written out as a lesson file.
  TeacherWindow teacher;
  teacher.setLesson(lesson);
  // The window must keep every field it is given, or the round trips below could not compare
  // equal.
  ASSERT_TRUE(teacher.lesson() == lesson);
  // An empty string from saveLesson means the lesson was saved.
  ASSERT_EQ(teacher.saveLesson(path).toStdString(), "");
  QFile saved(path);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_TRUE(saved.readAll().contains("Results=резултати.csv")) << "beside the lesson";
  saved.close();  // Windows replaces no file that is open, and the lesson is saved again below

  TeacherWindow again;
  // A second, fresh window must read the saved file back into an equal lesson.
  ASSERT_EQ(again.openLesson(path).toStdString(), "");
  EXPECT_TRUE(again.lesson() == lesson);

  // A lesson file as the only argument starts practice. Its lesson must equal the same settings
  // typed as options, except that the title comes from the file's name without its extension.
  const CommandLine opened = parseCommandLine({"restomer", path});
  const CommandLine typed = parseCommandLine(
      {"restomer", "--practice", "--currency=euro", "--level=2", "--tasks=5", "--seed=77",
       "--results=" + QString::fromStdString(lesson.results), "--ask-name"});
  EXPECT_EQ(opened.mode, Mode::kPractice);
  Lesson fromFile = typed.lesson;
  fromFile.title = "урок";  // the file's name, which its results rows carry
  EXPECT_TRUE(opened.lesson == fromFile);
  // Options beside the file win; --worksheet writes the lesson's tasks.
  const CommandLine sheet =
      parseCommandLine({"restomer", path, "--worksheet=sheet.pdf", "--level=3"});
  // Options given with the path override the file field by field; --worksheet switches the mode
  // and --level replaces the file's level.
  EXPECT_EQ(sheet.mode, Mode::kWorksheet);
  EXPECT_EQ(sheet.lesson.level, 3);
  // Here --level comes before the path and still wins, so options win wherever they stand. The
  // seed of 77 still comes from the file.
  const CommandLine named = parseCommandLine({"restomer", "--level=3", path, "--name=Ива"});
  EXPECT_EQ(named.lesson.level, 3);
  EXPECT_EQ(named.lesson.name, "Ива");
  EXPECT_EQ(named.lesson.seed, 77u);

  // A lesson of a coin system opens the informatics window, and the
  // teacher's window, which does not show the coins, saves them again.
  lesson.coins = {12, 5, 1};
  // Saving again replaces the same file, which is why `saved` had to be closed above.
  teacher.setLesson(lesson);
  ASSERT_EQ(teacher.saveLesson(path).toStdString(), "");
  Lesson read;
  // The window has no control for the coins, so only reading the file proves they were written.
  ASSERT_EQ(readLessonFile(path, read), "");
  EXPECT_EQ(read.coins, lesson.coins);
  // With coins, the bare path opens the informatics window instead of practice. The same path with
  // --practice practises with the informatics flag set.
  EXPECT_EQ(parseCommandLine({"restomer", path}).mode, Mode::kInformatics);
  const CommandLine practised = parseCommandLine({"restomer", "--practice", path});
  EXPECT_EQ(practised.mode, Mode::kPractice);
  EXPECT_TRUE(practised.informatics) << "practice of a coin system is informatics practice";
  // --informatics with a level goes straight to practice, while --informatics alone opens the
  // window.
  const CommandLine levelled = parseCommandLine({"restomer", "--informatics", "--level=3"});
  EXPECT_EQ(levelled.mode, Mode::kPractice);
  EXPECT_TRUE(levelled.informatics);
  EXPECT_EQ(levelled.lesson.level, 3);
  EXPECT_EQ(parseCommandLine({"restomer", "--informatics"}).mode, Mode::kInformatics);

  // A lesson with pictures keeps its kind, level and settings, and a
  // double-click opens its practice.
  lesson.coins.clear();
  lesson.kind = TaskKind::kPictures;
  lesson.level = 7;
  lesson.fewest_pieces = false;
  lesson.read_aloud = true;
  lesson.dual_prices = true;
  // Estonia's rounding is looked up as an allowed value; a euro lesson with pictures is the only
  // kind the reader keeps a rounding for.
  lesson.cash_rounding = FindCashRoundingCountry("estonia");
  teacher.setLesson(lesson);
  ASSERT_TRUE(teacher.lesson() == lesson);
  ASSERT_EQ(teacher.saveLesson(path).toStdString(), "");
  // A double-clicked picture lesson opens its practice, not the teacher's window.
  const CommandLine pictures = parseCommandLine({"restomer", path});
  EXPECT_EQ(pictures.mode, Mode::kPractice);
  // The expectation is the saved lesson itself with the title added, since every picture setting
  // must come through the file unchanged.
  fromFile = lesson;
  fromFile.title = "урок";
  EXPECT_TRUE(pictures.lesson == fromFile);

  // Rounding a lev lesson cannot have is left out of its file, which opens.
  lesson.currency = &kLev;
  // The lev lesson still carries Estonia's rounding. Writing must leave it out, or reading would
  // refuse the file, like the lev and rounding cases of the first test.
  ASSERT_EQ(writeLessonFile(path, lesson).toStdString(), "");
  Lesson back;
  ASSERT_EQ(readLessonFile(path, back).toStdString(), "");
  // The rounding read back is null, the same as a lesson with no rounding.
  EXPECT_EQ(back.cash_rounding, nullptr);
}

// Every control of the teacher's window is reached with Tab and has a name a
// screen reader says.
TEST(TeacherWindow, EveryControlIsReachedByTabAndNamed) {
  TeacherWindow window;
  window.show();
  QApplication::setActiveWindow(&window);
  // Tab moves focus only in the active window, so the test waits for activation before pressing
  // keys.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QSet<QWidget*> reached;
  // Forty presses are taken as enough to go round the whole Tab chain. Every widget that held
  // focus along the way is collected.
  for (int k = 0; k < 40; ++k) {
    reached.insert(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  int controls = 0;
  for (QWidget* control : window.findChildren<QWidget*>()) {
    // Only buttons, combo boxes, spin boxes and line edits count as controls; labels and
    // containers are passed over.
    if (!qobject_cast<QAbstractButton*>(control) && !qobject_cast<QComboBox*>(control) &&
        !qobject_cast<QAbstractSpinBox*>(control) && !qobject_cast<QLineEdit*>(control)) {
      continue;
    }
    // A disabled control is out of the Tab chain. A line edit whose parent is a spin box is
    // reached through that spin box, so neither is counted.
    if (!control->isEnabled() || qobject_cast<QAbstractSpinBox*>(control->parentWidget())) continue;
    ++controls;
    // A control with a focus proxy takes focus through that proxy, so the proxy is what Tab must
    // have reached.
    QWidget* focused = control->focusProxy() ? control->focusProxy() : control;
    EXPECT_TRUE(reached.contains(focused)) << control->metaObject()->className();
    // Asks Qt's accessibility layer for the name a screen reader would say; a control without an
    // interface fails the test outright.
    const QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(spoken, nullptr);
    EXPECT_FALSE(spoken->text(QAccessible::Name).isEmpty()) << control->metaObject()->className();
  }
  // At least eleven controls must have been checked, so the loop cannot pass by finding none.
  EXPECT_GE(controls, 11);
  // An empty string means no Alt shortcut is underlined by two controls.
  EXPECT_EQ(testing::mnemonicsUsedTwice(window), "");
}

// The teacher's window saves no lesson without a seed unless every computer
// is to get other tasks, and says so beside the seed; a results file named
// without a folder is the lesson folder's.
TEST(TeacherWindow, SavesASeedAndResultsBesideTheLesson) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("урок.restomer"));
  Lesson lesson;
  // A bare results name, with no folder, is expected to be saved as the file of that name beside
  // the lesson.
  lesson.seed = 5;
  lesson.results = "резултати.csv";
  TeacherWindow teacher;
  // Checked before setLesson: a window built with no lesson proposes euro.
  EXPECT_EQ(teacher.lesson().currency, &restomer::kEuro) << "a new lesson is proposed in euro";
  teacher.setLesson(lesson);
  teacher.show();
  // The first line edit found is taken to be the seed field; the check that it shows 5 confirms
  // it.
  auto* seed = teacher.findChild<QLineEdit*>();
  ASSERT_EQ(seed->text(), "5");
  seed->clear();
  // With the seed field empty, saving is refused. The message mentions the seed, no file is
  // written, and the same text must appear in a visible label.
  const QString refused = teacher.saveLesson(path);
  EXPECT_TRUE(refused.contains("начално число")) << refused.toStdString();
  EXPECT_FALSE(QFile::exists(path));
  QStringList shown;
  for (const QLabel* label : teacher.findChildren<QLabel*>()) {
    if (label->isVisible()) shown << label->text();
  }
  EXPECT_TRUE(shown.contains(refused));

  seed->setText("2026");
  // A seed typed as text is saved and read back as the number.
  ASSERT_EQ(teacher.saveLesson(path), "");
  Lesson read;
  ASSERT_EQ(readLessonFile(path, read), "");
  EXPECT_EQ(read.seed, 2026u);
  EXPECT_EQ(read.results, QDir::toNativeSeparators(dir.filePath("резултати.csv")).toStdString());
  // "Резултати…" offers the lesson's file or the class's folder above it.
  const QPushButton* results = nullptr;
  // The Results button is found by its text, including the & that underlines its Alt shortcut.
  for (const auto* button : teacher.findChildren<QPushButton*>()) {
    if (button->text() == "Р&езултати…") results = button;
  }
  ASSERT_NE(results, nullptr);
  ASSERT_NE(results->menu(), nullptr);
  // The menu offers exactly two choices: the lesson's results file and the class folder.
  EXPECT_EQ(results->menu()->actions().size(), 2);
  // Saving into a lesson folder inside a class folder moves both choices. The lesson choice must
  // name results beside the new file, and the class choice the folder above the lesson's folder.
  const QString inClass = dir.filePath("5а/урок-1/урок.restomer");
  ASSERT_TRUE(QDir().mkpath(QFileInfo(inClass).absolutePath()));
  ASSERT_EQ(teacher.saveLesson(inClass), "");
  for (const auto& [which, shown] :
       {std::pair{TeacherWindow::Results::kLesson, dir.filePath("5а/урок-1/резултати.csv")},
        {TeacherWindow::Results::kClass, dir.filePath("5а")}}) {
    // showResults returns the overview it opened. Each overview is closed before the next choice
    // is tried.
    OverviewWindow* overview = teacher.showResults(which);
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(overview->paths(), QStringList{shown}) << "beside the lesson, not the working folder";
    overview->close();
  }

  // A long path is elided in the status line: the window keeps its size and
  // the form its rows.
  const QSize size = teacher.size();
  // A folder name of ninety letters makes the full path too long for the status line unless it is
  // elided.
  const QString deep = dir.filePath(QString(90, u'п') + "/урок.restomer");
  ASSERT_TRUE(QDir().mkpath(QFileInfo(deep).absolutePath()));
  ASSERT_EQ(teacher.saveLesson(deep), "");
  // Lets the layout take in the new status text before sizes are compared.
  QApplication::processEvents();
  EXPECT_EQ(teacher.size(), size);
  // Every visible direct child must be at least as tall as its minimum size hint, so no row of the
  // form is squeezed.
  for (const QWidget* field : teacher.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (field->isVisible()) {
      EXPECT_GE(field->height(), field->minimumSizeHint().height())
          << field->metaObject()->className();
    }
  }
  // The status line is taken to be the last label that findChildren returns.
  const auto* status = teacher.findChildren<QLabel*>().back();
  EXPECT_TRUE(status->text().contains(u'…')) << status->text().toStdString();
  // The tooltip keeps the whole native path that the label cuts short.
  EXPECT_EQ(status->toolTip(), QDir::toNativeSeparators(deep));
}

// The name dialog starts practice only with a name: blanks leave "Започни"
// disabled, and the name comes back trimmed.
TEST(PupilName, StartsOnlyWithAName) {
  bool checked = false;
  // askPupilName runs a modal dialog. A zero-delay timer fires inside the dialog's event loop, so
  // the checks run while it is open and end by clicking the button that closes it.
  QTimer::singleShot(0, [&checked] {
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    QPushButton* start = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    EXPECT_EQ(start->text(), "Започни");
    EXPECT_FALSE(start->isEnabled());
    // A name of spaces alone still leaves the button disabled, so blanks are trimmed before the
    // name is judged.
    dialog->setTextValue("   ");
    EXPECT_FALSE(start->isEnabled());
    dialog->setTextValue(" Ива ");
    EXPECT_TRUE(start->isEnabled());
    checked = true;
    start->click();
  });
  // The name comes back without its surrounding spaces.
  EXPECT_EQ(askPupilName(), std::optional<QString>("Ива"));
  // `checked` shows that the timer's checks really ran before the dialog closed.
  EXPECT_TRUE(checked);
}

// Qt's own texts are Bulgarian too: a file dialog's labels and buttons, and
// the reason a worksheet in a missing folder cannot be written.
TEST(QtTexts, DialogsAndReasonsAreBulgarian) {
  installQtTranslations();
  const QRegularExpression cyrillic(QStringLiteral("[а-яА-Я]"));
  QFileDialog dialog;
  // A non-native dialog is made of Qt widgets, so its labels and buttons can be found as children.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  QStringList texts;
  for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
  for (const QAbstractButton* button : dialog.findChild<QDialogButtonBox*>()->buttons()) {
    texts << button->text();
  }
  // None of Qt's English default texts may remain, and at least one text must contain a Cyrillic
  // letter.
  for (const char* english : {"Look in:", "File name:", "&Save", "Cancel"}) {
    EXPECT_FALSE(texts.contains(english)) << english;
  }
  EXPECT_FALSE(texts.filter(cyrillic).isEmpty()) << texts.join('|').toStdString();

  QTemporaryDir dir;
  WorksheetOptions options;
  options.tasks = 1;
  // Writing into a folder that does not exist must fail. The part after the first ": " is the
  // reason the file could not be written.
  const QString error = writeWorksheet(dir.filePath("няма/лист.pdf"), options);
  // section(": ", 1) keeps everything after the first ": ", so a reason that itself contains ": "
  // is kept whole.
  const QString reason = error.section(QStringLiteral(": "), 1);
  EXPECT_FALSE(reason.isEmpty()) << error.toStdString();
  EXPECT_TRUE(reason.contains(cyrillic)) << error.toStdString();
  // The reason starts in lower case because it follows a colon in the middle of the sentence.
  EXPECT_TRUE(reason[0].isLower()) << "it reads inside the sentence: " << error.toStdString();
}

}  // namespace
}  // namespace restomer
