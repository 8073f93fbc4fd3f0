/*
 * Turns the program's arguments into a CommandLine: the mode to run, the lesson and its settings,
 * the files to read or write, and an error message, empty on success. One table of options drives
 * both the help text and the setting of values. parseCommandLine installs Bulgarian texts for the
 * parser, parses, answers help and version, then hands over to the coins, results or lesson
 * reading. Each of these picks the mode, rejects options that do not fit it and applies the rest.
 */
#include "io/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QTranslator>
#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "core/task_generator.h"
#include "io/lesson_file.h"

namespace restomer {
namespace {

// The command-line parser's texts in the program's own Bulgarian words,
// which its help and messages have always used; installed after Qt's
// Bulgarian translation, which words them otherwise, they win over it.
class BulgarianParserTexts : public QTranslator {
 public:
  // It loads no translation file yet answers from the table below, so it reports itself as not
  // empty.
  bool isEmpty() const override { return false; }

  QString translate(const char* context, const char* sourceText, const char* = nullptr,
                    int = -1) const override {
    // Keyed by the parser's English source texts and built on the first call.
    static const QHash<QByteArrayView, QString> texts = {
        {"Displays version information.", QStringLiteral("Показва версията.")},
        {"Usage: %1", QStringLiteral("Употреба: %1")},
        {"[options]", QStringLiteral("[опции]")},
        {"Options:", QStringLiteral("Опции:")},
        {"Arguments:", QStringLiteral("Аргументи:")},
        {"Unknown option '%1'.", QStringLiteral("Непозната опция „%1“.")},
        {"Unknown options: %1.", QStringLiteral("Непознати опции: %1.")},
        {"Missing value after '%1'.", QStringLiteral("Липсва стойност след „%1“.")},
        {"Unexpected value after '%1'.", QStringLiteral("Неочаквана стойност след „%1“.")},
    };
    // An empty result leaves the text to the other installed translators, so texts outside the
    // parser are untouched.
    if (QByteArrayView(context) != "QCommandLineParser") return {};
    // A parser text missing from the table also gives an empty string and is worded as the other
    // translators word it.
    return texts.value(QByteArrayView(sourceText));
  }
};

// The options QApplication takes for itself (-platform, -style …), so that
// the parser passes them over: it reads the command line before the
// application object that removes them exists.
void passOverQtOptions(QCommandLineParser& parser) {
  // Registered with a value name so that the parser consumes the next word: in "-style fusion",
  // "fusion" does not become a positional argument.
  static const char* const kWithValue[] = {"platform",      "platformpluginpath",
                                           "platformtheme", "plugin",
                                           "qmljsdebugger", "qwindowgeometry",
                                           "qwindowicon",   "qwindowtitle",
                                           "session",       "display",
                                           "geometry",      "title",
                                           "icon",          "style",
                                           "stylesheet",    "dialogs"};
  // Switches of Qt's that take no value.
  static const char* const kWithoutValue[] = {"reverse", "widgetcount", "nograb",
                                              "dograb",  "visual",      "sync"};
  for (const char* name : kWithValue) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    // Accepted but kept out of the help, which lists only the program's options.
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : kWithoutValue) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

// "Непозната опция „--bogus“.": the options as they were written, dashes
// and all.
QString unknownOptionsError(const QStringList& names, const QStringList& arguments) {
  QStringList written;
  // For each unknown name, the first argument after the program's own whose part before '=', minus
  // one or two leading dashes, equals the name gives the spelling: "-bogus=1" shows as "-bogus".
  // Without a match the name is shown with two dashes.
  for (const QString& name : names) {
    QString shown = QStringLiteral("--") + name;
    for (const QString& argument : arguments.mid(1)) {
      const QString option = argument.section(QLatin1Char('='), 0, 0);
      if (option.startsWith(QLatin1Char('-')) &&
          option.mid(option.startsWith(QStringLiteral("--")) ? 2 : 1) == name) {
        shown = option;
        break;
      }
    }
    written << QStringLiteral("„%1“").arg(shown);
  }
  // One unknown option gets the singular sentence; several get the plural one with a
  // comma-separated list.
  if (written.size() == 1) return QStringLiteral("Непозната опция %1.").arg(written.front());
  return QStringLiteral("Непознати опции: %1.").arg(written.join(QStringLiteral(", ")));
}

// The levels in words, for the help: "Ниво 1: ресто под 1 лв., само монети. …",
// the first `count` of them.
QString levelDescriptions(TaskKind kind, std::size_t count) {
  QStringList levels;
  // The loop keeps only the first `count` level texts in the order LevelChoices gives them and
  // joins them with spaces, so a count of 0 gives an empty string.
  for (const LevelChoice& level : LevelChoices(kind, kLev.unit)) {
    if (static_cast<std::size_t>(levels.size()) == count) break;
    levels << QString::fromStdString(level.text);
  }
  return levels.join(QLatin1Char(' '));
}

// The value of a whole-number option from `least` to `most`, or what is
// wrong with it.
QString setNumber(const char* name, const QString& text, FieldRange range,
                  const std::function<void(std::uint64_t)>& set) {
  // A value that is not a whole number in `range` sets nothing; the message quotes the text as
  // typed and the bounds, e.g. "Стойността на --level „9“ не е цяло число от 1 до 5." for a range
  // of 1 to 5.
  const auto value = WholeNumberIn(text.toStdString(), range);
  if (value) {
    set(*value);
    return {};
  }
  return QStringLiteral("Стойността на --%1 „%2“ не е цяло число от %3 до %4.")
      .arg(QLatin1String(name), text)
      .arg(range.least)
      .arg(range.most);
}

QString setFile(const char* name, const QString& path, const std::function<void()>& set) {
  // An empty value, as in "--results=", is rejected before `set` runs.
  if (path.isEmpty()) return QStringLiteral("--%1 иска име на файл.").arg(QLatin1String(name));
  set();
  return {};
}

// Every option of the program, in the order the help lists them after -h
// and -v: what it is called, the name of its value (none for a switch), its
// help, the mode it asks for, the modes it makes sense in (any when none are
// named), and what it does to the command line.
struct OptionRow {
  // Serves both as the parser's option name and as the name shown in error messages.
  const char* name;
  // The value's name in the help; nullptr makes the option a switch.
  const char* value;
  // Called when the parser is built, so help texts that count or describe the level tables are
  // computed there.
  QString (*help)();
  // Read by readResultsMode, which applies only the row whose mode it chose; the lesson modes read
  // their switches by name instead.
  std::optional<Mode> asks;
  // Checked by misplacedOption and readCoinsMode; empty means any mode.
  std::vector<Mode> belongs;
  // Applies the option's value to the command line and returns an error message, empty on success.
  QString (*set)(const QString& value, CommandLine& commandLine);
};

// For switches whose effect is read with isSet while the mode is decided, not by applying a value.
QString setNothing(const QString&, CommandLine&) { return {}; }

// Where the tasks' options make sense.
const std::vector<Mode> kTaskModes = {Mode::kPractice, Mode::kWorksheet, Mode::kTeacher};

// Help order and also the order in which readLesson applies values, so when several options are
// wrong, the first one in this table is reported.
const std::vector<OptionRow> kOptionRows = {
    {"currency",
     "валута",
     [] {
       return QStringLiteral("Банкнотите и монетите: %1 (по подразбиране lev).")
           .arg(QString::fromStdString(CurrencyNames()));
     },
     std::nullopt,
     {},
     [](const QString& value, CommandLine& commandLine) {
       // An unknown name leaves the lesson's currency as it was and lists the known names.
       const Currency* currency = FindCurrency(value.toStdString());
       if (currency == nullptr) {
         return QStringLiteral("Непозната валута „%1“: може да бъде %2.")
             .arg(value, QString::fromStdString(CurrencyNames()));
       }
       commandLine.lesson.currency = currency;
       return QString();
     }},
    {"practice",
     nullptr,
     [] {
       return QStringLiteral(
           "Упражнение: програмата дава покупка, ученикът пише рестото и отбелязва "
           "банкнотите и монетите, „Въведи“ проверява.");
     },
     Mode::kPractice,
     {Mode::kPractice},
     setNothing},
    {"pictures", nullptr,
     [] {
       return QStringLiteral(
           "С картинки, за най-малките: ученикът връща рестото, като слага монети и банкноти "
           "на тезгяха; с --worksheet — работен лист с картинки.");
     },
     std::nullopt, kTaskModes, setNothing},
    {"conversion", nullptr,
     [] {
       return QStringLiteral(
           "Лева в евро: ученикът пише цена в лева в евро по курса 1,95583, закръглена до "
           "евроцента; с --worksheet — работен лист.");
     },
     std::nullopt, kTaskModes, setNothing},
    {"dual", nullptr,
     [] {
       return QStringLiteral(
           "Двойно обращение, януари 2026 г.: цена в евро, платена в лева или в лева и евро; "
           "рестото се връща изцяло в евро. С --worksheet — работен лист.");
     },
     std::nullopt, kTaskModes, setNothing},
    {"teacher",
     nullptr,
     [] {
       return QStringLiteral(
           "Прозорецът на учителя: настройва урок, записва го във файл, пробва го и пише "
           "работен лист.");
     },
     Mode::kTeacher,
     {Mode::kTeacher},
     setNothing},
    {"seed", "число",
     [] {
       return QStringLiteral(
           "Начално число на задачите: с едно и също число всички компютри дават едни и "
           "същи задачи.");
     },
     std::nullopt, kTaskModes,
     [](const QString& value, CommandLine& commandLine) {
       return setNumber("seed", value, SeedRange(),
                        [&](std::uint64_t seed) { commandLine.lesson.seed = seed; });
     }},
    {"level", "ниво",
     [] {
       // With pictures, the youngest pupils' levels come before the others.
       const auto pictures = static_cast<int>(LevelRange(TaskKind::kPictures).most);
       // If the picture range ends at 8 and HighestLevel is 5, the youngest levels number 8 − 5 =
       // 3, and the help reads "Нива 4 до 8".
       const int youngest = pictures - HighestLevel();
       // %5 appears twice and both take the same argument; %6 describes only the youngest levels,
       // the first `youngest` picture levels.
       return QStringLiteral(
                  "Трудност на задачите, от %1 до %2 (по подразбиране %3). %4 С --pictures — от "
                  "1 до %5: %6 Нива %7 до %5: нивата от 1 до %2. С --conversion — от 1 до %8: %9 "
                  "С --dual — от 1 до %10: нивата от 1 до %10, в евро.")
           .arg(LowestLevel())
           .arg(HighestLevel())
           .arg(kDefaultLevel)
           .arg(levelDescriptions(TaskKind::kPurchases, Levels().size()))
           .arg(pictures)
           .arg(levelDescriptions(TaskKind::kPictures, static_cast<std::size_t>(youngest)))
           .arg(youngest + 1)
           .arg(ConversionLevels().size())
           .arg(levelDescriptions(TaskKind::kConversion, ConversionLevels().size()))
           .arg(DualCirculationLevels().size());
     },
     std::nullopt, kTaskModes,
     [](const QString& value, CommandLine& commandLine) {
       // The kind is known before the options are set: each has its levels.
       return setNumber(
           "level", value, LevelRange(commandLine.lesson.kind),
           [&](std::uint64_t level) { commandLine.lesson.level = static_cast<int>(level); });
     }},
    {"tasks", "брой",
     [] {
       return QStringLiteral(
                  "Кръг от толкова задачи (от 1 до %1; 0 — без кръгове), после обобщение; в "
                  "работен лист — броят задачи (по подразбиране %2).")
           .arg(TasksRange().most)
           .arg(kWorksheetTasks);
     },
     std::nullopt, kTaskModes,
     [](const QString& value, CommandLine& commandLine) {
       // The bounds come from TasksRange, and the value becomes the lesson's round size.
       return setNumber("tasks", value, TasksRange(), [&](std::uint64_t tasks) {
         commandLine.lesson.tasks = static_cast<int>(tasks);
       });
     }},
    {"results",
     "файл",
     [] {
       return QStringLiteral(
           "Добавя ред за всяка проверена или пропусната задача към този CSV файл.");
     },
     std::nullopt,
     {Mode::kPractice, Mode::kTeacher},
     [](const QString& value, CommandLine& commandLine) {
       // Set after any lesson file is read, so it replaces the file's results path.
       return setFile("results", value, [&] { commandLine.lesson.results = value.toStdString(); });
     }},
    {"name",
     "име",
     [] { return QStringLiteral("Името на ученика във файла с резултатите."); },
     std::nullopt,
     {Mode::kPractice},
     [](const QString& value, CommandLine& commandLine) {
       // Any text, the empty one included, is taken as the pupil's name.
       commandLine.lesson.name = value.toStdString();
       return QString();
     }},
    {"ask-name",
     nullptr,
     [] { return QStringLiteral("Упражнението пита ученика за името му, преди първата задача."); },
     std::nullopt,
     {Mode::kPractice, Mode::kTeacher},
     [](const QString&, CommandLine& commandLine) {
       commandLine.lesson.ask_name = true;
       return QString();
     }},
    {"overview",
     "резултати.csv",
     [] {
       return QStringLiteral(
           "Прозорец с обзор на файловете с резултати, дадени тук и след опциите, и на "
           "папките с тях (папка на клас, в нея папка на урок): ученици, задачи, уроци и "
           "най-честите грешки. Следи файловете, докато учениците упражняват.");
     },
     Mode::kOverview,
     {Mode::kOverview},
     [](const QString& value, CommandLine& commandLine) {
       // The value replaces the list of results paths; readResultsMode then appends the positional
       // ones after it.
       return setFile("overview", value, [&] { commandLine.resultsPaths = {value}; });
     }},
    {"report",
     "отчет.pdf|.xlsx",
     [] {
       return QStringLiteral(
           "Записва обзора на файловете и папките с резултати, дадени след опциите, като PDF "
           "или Excel (.xlsx), без прозорец.");
     },
     Mode::kReport,
     {Mode::kReport},
     [](const QString& value, CommandLine& commandLine) {
       return setFile("report", value, [&] { commandLine.report = value; });
     }},
    {"per-pupil",
     nullptr,
     [] {
       return QStringLiteral(
           "С --report: по една страница A4 за всеки ученик (PDF), за папката му или за "
           "родителите: уроците, верните във всеки урок и какво да упражнява.");
     },
     std::nullopt,
     {Mode::kReport},
     [](const QString&, CommandLine& commandLine) {
       commandLine.perPupil = true;
       return QString();
     }},
    {"informatics",
     nullptr,
     [] {
       return QStringLiteral(
           "Информатика: дава ли алчният начин винаги най-малко бройки? Прозорец, който сравнява "
           "двата начина за всякакви монети; с --practice или --level — упражнение по нива, с "
           "--worksheet — работен лист с такива задачи.");
     },
     Mode::kInformatics,
     {Mode::kInformatics, Mode::kWorksheet, Mode::kPractice},
     [](const QString&, CommandLine& commandLine) {
       commandLine.informatics = true;
       return QString();
     }},
    {"coins",
     "монети",
     [] {
       return QStringLiteral(
                  "Информатика: стойностите на монетите, цели числа в една единица (\"4 3 1\", "
                  "до %1 монети). Казва дали алчният начин винаги дава най-малко бройки, а с "
                  "--amount — как двата начина плащат сумата.")
           .arg(kMostCoins);
     },
     Mode::kCoins,
     {Mode::kCoins},
     [](const QString& value, CommandLine& commandLine) {
       // The coins are kept only when ReadCoins reports no error.
       CoinsRead read = ReadCoins(value.toStdString());
       if (!read.error.empty()) return QString::fromStdString(read.error);
       commandLine.coins = std::move(read.coins);
       return QString();
     }},
    {"amount",
     "сума",
     [] {
       return QStringLiteral("Сумата, в единицата на монетите, от 0 до %1.").arg(kLargestAmount);
     },
     std::nullopt,
     {Mode::kCoins},
     [](const QString& value, CommandLine& commandLine) {
       // Amounts are in the coins' own unit; 0 is allowed.
       return setNumber("amount", value, FieldRange{0, kLargestAmount}, [&](std::uint64_t amount) {
         commandLine.amount = static_cast<std::int64_t>(amount);
       });
     }},
    {"worksheet",
     "файл.pdf",
     [] {
       return QStringLiteral(
           "Записва работен лист със задачите и ключ с отговорите в този PDF файл, без "
           "прозорец.");
     },
     Mode::kWorksheet,
     {Mode::kWorksheet},
     [](const QString& value, CommandLine& commandLine) {
       return setFile("worksheet", value, [&] { commandLine.worksheet = value; });
     }},
};

bool isLessonFile(const QString& argument) {
  // Compares the part after the last dot with the lesson suffix, ignoring case.
  return QFileInfo(argument).suffix().compare(QLatin1String(kLessonSuffix), Qt::CaseInsensitive) ==
         0;
}

// Whether a window was asked for, read from the words alone: a command line
// that could not be parsed still says whether it wanted a worksheet.
bool asksForWindow(const QStringList& arguments) {
  // Any option ending in "-worksheet" or "-coins", with one or two dashes and with or without
  // "=value", means no window; everything else, unparsable words included, keeps the window.
  for (const QString& argument : arguments.mid(1)) {
    const QString option = argument.section(QLatin1Char('='), 0, 0);
    if (option.endsWith(QLatin1String("-worksheet")) || option.endsWith(QLatin1String("-coins"))) {
      return false;
    }
  }
  return true;
}

// The parser of the program's options, the table's and -h and -v.
class OptionParser {
 public:
  OptionParser() {
    // "-practice" is "--practice", as "-platform" is Qt's option.
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Without these, the parser would report Qt's own options as unknown.
    passOverQtOptions(parser_);
    parser_.setApplicationDescription(QStringLiteral(
        "Показва рестото с най-малко банкноти и монети и как продавачът го отброява."));
    // The third argument is the form the usage line shows, naming both a lesson and a results
    // file.
    parser_.addPositionalArgument(
        QStringLiteral("урок.%1").arg(QLatin1String(kLessonSuffix)),
        QStringLiteral("Урок, записан от прозореца на учителя: отваря упражнението с неговите "
                       "настройки."),
        QStringLiteral("[урок.%1 | резултати.csv]").arg(QLatin1String(kLessonSuffix)));
    // Not Qt's own help option, which adds --help-all for options the
    // program does not list.
    parser_.addOption(
        {{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Показва тази помощ.")});
    // Adds -v and --version; printsSomething writes the version text itself.
    parser_.addVersionOption();
    for (const OptionRow& row : kOptionRows) {
      const QString name = QString::fromLatin1(row.name);
      // A row with a value name becomes an option that takes a value; one without becomes a
      // switch.
      parser_.addOption(row.value
                            ? QCommandLineOption(name, row.help(), QString::fromUtf8(row.value))
                            : QCommandLineOption(name, row.help()));
    }
  }

  QCommandLineParser& parser() { return parser_; }
  bool isSet(const OptionRow& row) const { return parser_.isSet(QString::fromLatin1(row.name)); }
  bool isSet(const char* name) const { return parser_.isSet(QString::fromLatin1(name)); }
  QString value(const OptionRow& row) const { return parser_.value(QString::fromLatin1(row.name)); }
  bool helpIsSet() const { return isSet("help"); }
  bool versionIsSet() const { return isSet("version"); }

 private:
  QCommandLineParser parser_;
};

// Help or the version, printed by the program itself, in UTF-8 on every
// system: Qt would show them in a message box on Windows.
bool printsSomething(OptionParser& options, CommandLine& commandLine) {
  // Help wins when both help and version are given.
  if (options.helpIsSet()) {
    commandLine.output = options.parser().helpText();
  } else if (options.versionIsSet()) {
    commandLine.output = QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                       QCoreApplication::applicationVersion());
  } else {
    return false;
  }
  // No other option is looked at once something is to be printed.
  commandLine.mode = Mode::kPrint;
  return true;
}

// A lesson given to the overview or the report stands for its results file.
QString readLessonResults(const QString lessonFile, QString& resultsFile) {
  Lesson lesson;
  // A lesson file that cannot be read gives its reading error unchanged.
  if (QString error = readLessonFile(lessonFile, lesson); !error.isEmpty()) return error;
  if (lesson.results.empty()) {
    return QStringLiteral("Урокът „%1“ няма файл с резултати.")
        .arg(QDir::toNativeSeparators(lessonFile));
  }
  // The lesson's stored path stands in for the lesson file from here on.
  resultsFile = QString::fromStdString(lesson.results);
  return {};
}

// Declared ahead because readResultsMode uses it before its definition.
QString misplacedOption(const OptionParser& options, Mode mode);

// The overview and the report read results files and folders, or a
// lesson's results file: nothing else goes with them.
void readResultsMode(const OptionParser& options, const QStringList& positional,
                     CommandLine& commandLine) {
  const bool report = options.isSet("report");
  commandLine.mode = report ? Mode::kReport : Mode::kOverview;
  for (const OptionRow& row : kOptionRows) {
    // Only the row whose `asks` is the chosen mode runs: with both --overview and --report, the
    // mode is the report and the --overview value is not read.
    if (row.asks == commandLine.mode) commandLine.error = row.set(options.value(row), commandLine);
  }
  if (options.isSet("per-pupil")) {
    // misplacedOption returns the first misplaced option in table order, which may be another
    // option than --per-pupil.
    commandLine.error = report ? QString() : misplacedOption(options, commandLine.mode);
    commandLine.perPupil = report;
  }
  if (!commandLine.error.isEmpty()) return;
  if (report) {
    // A report writes a file and opens no window, whatever asksForWindow guessed.
    commandLine.windowWasMeant = false;
    if (positional.isEmpty()) {
      commandLine.error = QStringLiteral(
          "--report иска файл с резултати: restomer --report=отчет.pdf резултати.csv");
      return;
    }
  }
  // Positional paths come after the --overview value, in the order given.
  commandLine.resultsPaths += positional;
  for (QString& path : commandLine.resultsPaths) {
    if (!isLessonFile(path)) continue;
    // The lesson path is taken by value, so it is copied before the same string is overwritten
    // with the lesson's results path.
    commandLine.error = readLessonResults(path, path);
    if (!commandLine.error.isEmpty()) return;
  }
}

// The options that ask for practice beside --informatics.
const char* const kPracticeOptions[] = {"level", "seed", "tasks", "results", "name", "ask-name"};

// The mode the options and a lesson file ask for, or an error where they
// ask for two.
void decideLessonMode(const OptionParser& options, CommandLine& commandLine) {
  const bool worksheet = options.isSet("worksheet");
  const bool teacher = options.isSet("teacher");
  const bool informatics = options.isSet("informatics");
  const bool pictures = options.isSet("pictures");
  const bool conversion = options.isSet("conversion");
  const bool dual = options.isSet("dual");
  // The kinds of task named by an option: at most one.
  const int kinds = int{pictures} + int{conversion} + int{dual};
  // Informatics with practice's own options is informatics practice.
  const bool informaticsTasks =
      informatics && !worksheet &&
      std::any_of(std::begin(kPracticeOptions), std::end(kPracticeOptions),
                  [&options](const char* name) { return options.isSet(name); });
  // Practice is asked for explicitly, by informatics with practice's options, or implied by a kind
  // switch or a lesson file when no other mode switch is given; "--pictures" alone gives practice,
  // "--pictures --worksheet" a worksheet.
  const bool practice =
      options.isSet("practice") || informaticsTasks ||
      ((kinds > 0 || !commandLine.lessonFile.isEmpty()) && !worksheet && !teacher && !informatics);
  // Since the implied forms of practice exclude --worksheet, this fires only for an explicit
  // --practice.
  if (practice && worksheet) {
    commandLine.error = QStringLiteral("--worksheet и --practice не вървят заедно.");
  } else if (teacher && (practice || worksheet)) {
    commandLine.error = QStringLiteral("--teacher не върви с --practice и --worksheet.");
  } else if (informatics && teacher) {
    commandLine.error = QStringLiteral("--informatics не върви с --teacher.");
  } else if (informatics && kinds > 0) {
    commandLine.error = QStringLiteral("--informatics не върви с --%1.")
                            .arg(pictures     ? QStringLiteral("pictures")
                                 : conversion ? QStringLiteral("conversion")
                                              : QStringLiteral("dual"));
  } else if (kinds > 1) {
    commandLine.error = QStringLiteral("--pictures, --conversion и --dual не вървят заедно.");
  }
  // The mode is set even when a conflict was found, by the precedence worksheet, teacher,
  // practice, informatics, then the demonstration when nothing is asked for.
  commandLine.mode = worksheet     ? Mode::kWorksheet
                     : teacher     ? Mode::kTeacher
                     : practice    ? Mode::kPractice
                     : informatics ? Mode::kInformatics
                                   : Mode::kDemonstration;
}

// An option set where it makes no sense: the tasks' options wherever there
// are tasks, the results file and asking the name in practice and in the
// teacher's window, the pupil's name in practice alone.
QString misplacedOption(const OptionParser& options, Mode mode) {
  for (const OptionRow& row : kOptionRows) {
    // Skips options that are unset, allowed anywhere, or allowed in this mode; the first remaining
    // one in table order gives the message.
    if (!options.isSet(row) || row.belongs.empty() ||
        std::find(row.belongs.begin(), row.belongs.end(), mode) != row.belongs.end()) {
      continue;
    }
    const auto belongs = [&row](Mode mode) {
      return std::find(row.belongs.begin(), row.belongs.end(), mode) != row.belongs.end();
    };
    // Rows of the coins mode alone, such as --amount.
    if (belongs(Mode::kCoins)) return QStringLiteral("--%1 върви само с --coins.").arg(row.name);
    // Rows of the report alone, such as --per-pupil.
    if (belongs(Mode::kReport)) return QStringLiteral("--%1 върви само с --report.").arg(row.name);
    // Rows that include the worksheet mode are the tasks' options; the others belong to practice,
    // perhaps together with the teacher's window.
    const bool forTasks = belongs(Mode::kWorksheet);
    return QStringLiteral("--%1 е само за %2.")
        .arg(QLatin1String(row.name),
             forTasks ? QStringLiteral("упражнението (--practice) и работния лист (--worksheet)")
                      : QStringLiteral("упражнението: добавете --practice"));
  }
  return {};
}

// The lesson: a lesson file's, or a new one in the teacher's window, then
// the options', which win.
QString readLesson(const OptionParser& options, CommandLine& commandLine) {
  // Only the teacher's window without a file starts from NewLesson; other modes without a file
  // keep the CommandLine's default lesson.
  if (commandLine.lessonFile.isEmpty() && commandLine.mode == Mode::kTeacher) {
    commandLine.lesson = NewLesson();
  }
  if (!commandLine.lessonFile.isEmpty()) {
    if (QString error = readLessonFile(commandLine.lessonFile, commandLine.lesson);
        !error.isEmpty()) {
      return error;
    }
    // The title is the file name without its last suffix.
    commandLine.lesson.title = QFileInfo(commandLine.lessonFile).completeBaseName().toStdString();
  }
  // The kind switches override the file's kind before any value is applied, so --level is checked
  // against the final kind's range.
  if (options.isSet("informatics")) commandLine.lesson.kind = TaskKind::kInformatics;
  if (options.isSet("pictures")) commandLine.lesson.kind = TaskKind::kPictures;
  if (options.isSet("conversion")) commandLine.lesson.kind = TaskKind::kConversion;
  if (options.isSet("dual")) commandLine.lesson.kind = TaskKind::kDualCirculation;
  // Options are applied in table order after the file, so they win over it, and the first failing
  // one stops the reading.
  for (const OptionRow& row : kOptionRows) {
    if (!options.isSet(row)) continue;
    if (QString error = row.set(options.value(row), commandLine); !error.isEmpty()) return error;
  }
  return {};
}

// The coin system, and the amount when one is given: nothing else goes
// with them.
void readCoinsMode(const OptionParser& options, const QStringList& positional,
                   CommandLine& commandLine) {
  // No window whatever the options; the coins mode only writes its answer.
  commandLine.mode = Mode::kCoins;
  commandLine.windowWasMeant = false;
  for (const OptionRow& row : kOptionRows) {
    if (!options.isSet(row)) continue;
    // Only rows that belong to the coins mode alone, --coins and --amount, are applied; any other
    // set option is named in the error.
    if (row.belongs != std::vector<Mode>{Mode::kCoins}) {
      commandLine.error = QStringLiteral("--coins не върви с --%1.").arg(row.name);
    } else {
      commandLine.error = row.set(options.value(row), commandLine);
    }
    if (!commandLine.error.isEmpty()) return;
  }
  // The coins mode takes no positional argument; the first one is named.
  if (!positional.isEmpty()) {
    commandLine.error = QStringLiteral("Излишен аргумент „%1“.").arg(positional.constFirst());
  }
}

// Everything but help, version, the overview and the report: a lesson's.
void readLessonMode(const OptionParser& options, QStringList positional, CommandLine& commandLine) {
  // A lesson file is accepted only as the first positional argument; whatever remains after it is
  // an error naming the first extra argument.
  if (!positional.isEmpty() && isLessonFile(positional.front())) {
    commandLine.lessonFile = positional.takeFirst();
  }
  if (!positional.isEmpty()) {
    commandLine.error = QStringLiteral("Излишен аргумент „%1“.").arg(positional.constFirst());
    return;
  }
  decideLessonMode(options, commandLine);
  // Each step runs only when the ones before found no error.
  if (commandLine.error.isEmpty()) commandLine.error = misplacedOption(options, commandLine.mode);
  if (commandLine.error.isEmpty()) commandLine.error = readLesson(options, commandLine);
  // A lesson of a coin system opens the informatics window unless practice
  // is asked for by name.
  if (commandLine.mode == Mode::kPractice && !options.isSet("practice") &&
      !commandLine.lesson.coins.empty() && !options.isSet("informatics")) {
    commandLine.mode = Mode::kInformatics;
  }
  // Practice of a lesson of a coin system is informatics practice.
  if (commandLine.mode == Mode::kPractice && !commandLine.lesson.coins.empty()) {
    commandLine.informatics = true;
  }
}

}  // namespace

// The table's names only, without -h, -v or Qt's options.
QStringList commandLineOptionNames() {
  QStringList names;
  for (const OptionRow& row : kOptionRows) names << QString::fromLatin1(row.name);
  return names;
}

CommandLine parseCommandLine(const QStringList& arguments) {
  // The translator lives on this function's stack and is installed only while the command line is
  // parsed.
  BulgarianParserTexts bulgarian;
  QCoreApplication::installTranslator(&bulgarian);
  // Declared after the translator, so it is destroyed first and removes the translator on every
  // return, before the translator itself is destroyed.
  struct Uninstall {
    QTranslator* translator;
    ~Uninstall() { QCoreApplication::removeTranslator(translator); }
  } uninstall{&bulgarian};

  OptionParser options;
  CommandLine commandLine;
  // Decided from the raw words before parsing, so even a command line that fails to parse says
  // whether it meant a window.
  commandLine.windowWasMeant = asksForWindow(arguments);
  if (!options.parser().parse(arguments)) {
    const QStringList unknown = options.parser().unknownOptionNames();
    // Unknown options get the message with their own spelling; other failures use the parser's
    // translated text.
    commandLine.error =
        unknown.isEmpty() ? options.parser().errorText() : unknownOptionsError(unknown, arguments);
    return commandLine;
  }
  if (printsSomething(options, commandLine)) return commandLine;
  const QStringList positional = options.parser().positionalArguments();
  // --coins takes precedence over --overview and --report, which take precedence over the lesson
  // modes.
  if (options.isSet("coins")) {
    readCoinsMode(options, positional, commandLine);
  } else if (options.isSet("overview") || options.isSet("report")) {
    readResultsMode(options, positional, commandLine);
  } else {
    readLessonMode(options, positional, commandLine);
  }
  return commandLine;
}

}  // namespace restomer
