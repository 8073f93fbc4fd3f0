/*
 * Opens the practice window a lesson asks for. It asks for the pupil's name when the lesson wants
 * it, picks a seed and the window of the lesson's kind, and sets up results writing before the
 * window is shown. Purchases use a demonstration window driven by a practice session that writes
 * the results, while every other kind's window writes its own results. The writeResultsTo closure
 * gives both cases one interface. On success the caller gets a window that Qt deletes when it
 * closes.
 */
#include "widgets/practice_launcher.h"

#include <QLocale>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "core/results_row.h"
#include "io/regional_settings.h"
#include "io/user_account.h"
#include "widgets/conversion_practice_window.h"
#include "widgets/demonstration_window.h"
#include "widgets/dual_circulation_window.h"
#include "widgets/informatics_practice_window.h"
#include "widgets/picture_practice_window.h"
#include "widgets/practice_session.h"
#include "widgets/pupil_name.h"

namespace restomer {
namespace {

// The practice window of the lesson's kind, and how it opens its results
// file.
struct PracticeWindow {
  std::unique_ptr<QWidget> window;
  // Takes the results path and context and returns an error message, which is empty on success.
  std::function<QString(const QString&, ResultsContext)> writeResultsTo;
};

PracticeWindow purchasesWindow(const Lesson& lesson, std::uint64_t seed) {
  const RegionalSettings settings = regionalSettingsOf(QLocale::system());
  auto window = std::make_unique<DemonstrationWindow>(settings, *lesson.currency);
  PracticeOptions options(seed, *FindLevel(lesson.level), lesson.tasks);
  options.dual_prices = lesson.dual_prices;
  auto* session = new PracticeSession(*window, options, *lesson.currency, settings);
  // The closure keeps the session's raw pointer and writes through it.
  return {std::move(window), [session](const QString& path, ResultsContext context) {
            return session->writeResultsTo(path, std::move(context));
          }};
}

// A window of its own kind, which keeps its results itself.
template <typename Window>
PracticeWindow windowOfKind(const Lesson& lesson, std::uint64_t seed) {
  auto window = std::make_unique<Window>(lesson, seed);
  // The raw pointer captured here stays valid until the window is deleted. openPractice then hands
  // ownership to Qt's delete-on-close.
  Window* shown = window.get();
  return {std::move(window), [shown](const QString& path, ResultsContext context) {
            return shown->writeResultsTo(path, std::move(context));
          }};
}

PracticeWindow windowFor(const Lesson& lesson, std::uint64_t seed) {
  // kPurchases breaks out of the switch, and so does any value not listed, so both open the
  // purchases window.
  switch (lesson.kind) {
    case TaskKind::kInformatics:
      return windowOfKind<InformaticsPracticeWindow>(lesson, seed);
    case TaskKind::kPictures:
      return windowOfKind<PicturePracticeWindow>(lesson, seed);
    case TaskKind::kConversion:
      return windowOfKind<ConversionPracticeWindow>(lesson, seed);
    case TaskKind::kDualCirculation:
      return windowOfKind<DualCirculationWindow>(lesson, seed);
    case TaskKind::kPurchases:
      break;
  }
  return purchasesWindow(lesson, seed);
}

}  // namespace

QWidget* openPractice(const Lesson& lesson, bool writeResults, QString& error,
                      QWidget* nameParent) {
  std::string name = lesson.name;
  if (lesson.ask_name) {
    const std::optional<QString> asked = askPupilName(nameParent);
    // A cancelled name dialog opens nothing.
    if (!asked) return nullptr;
    name = asked->toStdString();
  }
  // A lesson without a fixed seed gets a new one each time it opens.
  const std::uint64_t seed = lesson.seed.value_or(NewSeed());
  // The currency of the answers: none for coin systems, the euro for prices
  // converted into it and for change in January 2026.
  const bool inEuro =
      lesson.kind == TaskKind::kConversion || lesson.kind == TaskKind::kDualCirculation;
  // The currency written to the results context, worked out separately from the window's own
  // currency.
  const Currency* currency = lesson.kind == TaskKind::kInformatics ? nullptr
                             : inEuro                              ? &kEuro
                                                                   : lesson.currency;
  PracticeWindow practice = windowFor(lesson, seed);
  if (writeResults && !lesson.results.empty()) {
    ResultsContext context(loginName(), name, currency, lesson.level, seed);
    context.lesson = lesson.title;
    error = practice.writeResultsTo(QString::fromStdString(lesson.results), std::move(context));
    // A failure returns nullptr, and the unique_ptr in `practice` destroys the unshown window.
    if (!error.isEmpty()) return nullptr;
  }
  // Only the demonstration window shows the pupil's name.
  if (auto* window = qobject_cast<DemonstrationWindow*>(practice.window.get())) {
    window->showPupilName(QString::fromStdString(name));
  }
  practice.window->setAttribute(Qt::WA_DeleteOnClose);
  practice.window->show();
  // After release the caller holds a non-owning pointer, and the window frees itself on close.
  return practice.window.release();
}

}  // namespace restomer
