/*
 * Maps each task kind to its lesson-file key and its Bulgarian label through one table, and finds
 * a kind by either.
 */
#include "core/task_kind.h"

#include <algorithm>

namespace restomer {
namespace {

constexpr TaskKindName kNames[] = {
    {TaskKind::kPurchases, "purchases", "с числа"},
    {TaskKind::kPictures, "pictures", "с картинки"},
    {TaskKind::kInformatics, "informatics", "информатика"},
    {TaskKind::kConversion, "conversion", "лева в евро"},
    {TaskKind::kDualCirculation, "dual", "двойно обращение"},
};

// Compares the chosen string member of every row, so keys and labels share one search; an
// unmatched value gives nullopt.
template <auto member>
std::optional<TaskKind> FindBy(std::string_view value) {
  const auto* found = std::find_if(std::begin(kNames), std::end(kNames),
                                   [&](const TaskKindName& name) { return name.*member == value; });
  return found == std::end(kNames) ? std::nullopt : std::optional(found->kind);
}

}  // namespace

std::span<const TaskKindName> TaskKindNames() { return kNames; }

const TaskKindName& NameOf(TaskKind kind) {
  // Dereferences the match directly, so it needs each TaskKind to have a row in kNames; each of
  // the five enumerators has one.
  return *std::find_if(std::begin(kNames), std::end(kNames),
                       [kind](const TaskKindName& name) { return name.kind == kind; });
}

std::optional<TaskKind> TaskKindOfKey(std::string_view key) {
  return FindBy<&TaskKindName::key>(key);
}

std::optional<TaskKind> TaskKindOfLabel(std::string_view label) {
  return FindBy<&TaskKindName::label>(label);
}

}  // namespace restomer
