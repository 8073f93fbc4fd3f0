/*
 * A row of labelled filters for the results rows: five combo boxes and two date edits that emit
 * changed() whenever the user alters one of them. setChoices() refills every box from the values
 * found in the rows, holding back changed() through the filling_ flag and keeping each earlier
 * choice that is still offered. filter() reads the boxes back into a RowFilter, where an empty or
 * unset field sets no limit on that column.
 */
#include "widgets/filter_bar.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>

#include "io/date_text.h"
#include "io/results_report.h"

namespace restomer {
namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

// Fills `box` with "всички" and the values, each with its text, keeping
// the value chosen when it is still there.
void fillChoice(QComboBox* box, const QList<std::pair<QString, QVariant>>& values) {
  // The choice is read before clear() drops it; an invalid value stands for "всички".
  const QVariant chosen = box->currentData();
  box->clear();
  box->addItem(QStringLiteral("всички"), QVariant());
  for (const auto& [shown, value] : values) box->addItem(shown, value);
  // findData() gives -1 when the old value is gone, so the box falls back to index 0, which is
  // "всички".
  box->setCurrentIndex(std::max(0, box->findData(chosen)));
}

// The texts of a list of names, each its own value.
QList<std::pair<QString, QVariant>> named(const std::vector<std::string>& names) {
  QList<std::pair<QString, QVariant>> values;
  for (const std::string& name : names) values.append({text(name), text(name)});
  return values;
}

}  // namespace

FilterBar::FilterBar(QWidget* parent) : QWidget(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // The order of these calls is the left-to-right order of the fields; the stretch added last
  // keeps them packed to the left.
  classes_ = addChoice(QStringLiteral("&Клас:"), QStringLiteral("Клас"));
  lessons_ = addChoice(QStringLiteral("&Урок:"), QStringLiteral("Урок"));
  firstDay_ = addDay(QStringLiteral("О&т:"), QStringLiteral("От дата"));
  lastDay_ = addDay(QStringLiteral("&До:"), QStringLiteral("До дата"));
  levels_ = addChoice(QStringLiteral("&Ниво:"), QStringLiteral("Ниво"));
  currencies_ = addChoice(QStringLiteral("&Валута:"), QStringLiteral("Валута"));
  kinds_ = addChoice(QStringLiteral("В&ид:"), QStringLiteral("Вид упражнение"));
  lessons_->setMinimumContentsLength(12);
  lessons_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  layout->addStretch();
}

void FilterBar::addLabelled(const QString& label, QWidget* field, const QString& accessibleName) {
  field->setAccessibleName(accessibleName);
  auto* shown = new QLabel(label);
  // The buddy lets the label's &-marked letter move the focus to the field.
  shown->setBuddy(field);
  layout()->addWidget(shown);
  layout()->addWidget(field);
}

void FilterBar::tellChanged() {
  // clear(), addItem() and the date setters in setChoices() change the current values too;
  // filling_ keeps those changes from reaching listeners as if the user had made them.
  if (!filling_) emit changed();
}

QComboBox* FilterBar::addChoice(const QString& label, const QString& accessibleName) {
  auto* box = new QComboBox;
  addLabelled(label, box, accessibleName);
  connect(box, &QComboBox::currentIndexChanged, this, &FilterBar::tellChanged);
  return box;
}

QDateEdit* FilterBar::addDay(const QString& label, const QString& accessibleName) {
  auto* day = new QDateEdit;
  day->setCalendarPopup(true);
  day->setDisplayFormat(QLatin1String(kDayFormat));
  addLabelled(label, day, accessibleName);
  connect(day, &QDateEdit::dateChanged, this, &FilterBar::tellChanged);
  return day;
}

void FilterBar::setChoices(const FilterChoices& choices) {
  filling_ = true;
  fillChoice(classes_, named(choices.classes));
  fillChoice(lessons_, named(choices.lessons));
  QList<std::pair<QString, QVariant>> levels, currencies, kinds;
  for (int level : choices.levels) levels.append({QString::number(level), level});
  for (const std::string& name : choices.currencies) {
    currencies.append({currencyName(name), text(name)});
  }
  fillChoice(levels_, levels);
  fillChoice(currencies_, currencies);
  for (TaskKind kind : choices.kinds) {
    kinds.append({QString::fromUtf8(NameOf(kind).label), static_cast<int>(kind)});
  }
  fillChoice(kinds_, kinds);
  // Days chosen inside the rows' days stay; the others follow the rows.
  const bool allDays = filter().first_day.empty() && filter().last_day.empty();
  // allDays was taken from the old choices_ before this; setDateRange() clamps a kept day into the
  // span of the new rows.
  for (QDateEdit* day : {firstDay_, lastDay_}) {
    day->setDateRange(dayOfIso(choices.first_day), dayOfIso(choices.last_day));
  }
  if (allDays) {
    firstDay_->setDate(dayOfIso(choices.first_day));
    lastDay_->setDate(dayOfIso(choices.last_day));
  }
  choices_ = choices;
  filling_ = false;
}

RowFilter FilterBar::filter() const {
  RowFilter filter;
  filter.class_name = classes_->currentData().toString().toStdString();
  filter.lesson = lessons_->currentData().toString().toStdString();
  // "всички" holds an invalid value, whose toInt() is 0, so no chosen level reads as 0; the class
  // and lesson read as empty strings the same way.
  filter.level = levels_->currentData().toInt();
  if (const QVariant currency = currencies_->currentData(); currency.isValid()) {
    filter.currency = currency.toString().toStdString();
  }
  if (const QVariant kind = kinds_->currentData(); kind.isValid()) {
    filter.kind = static_cast<TaskKind>(kind.toInt());
  }
  const std::string first = isoDay(firstDay_->date());
  const std::string last = isoDay(lastDay_->date());
  // ISO days compare as strings in date order. A day is a limit only when it cuts into the rows'
  // span: a first day equal to the rows' own first day leaves first_day empty, so the filter sets
  // no lower bound.
  if (!choices_.first_day.empty() && first > choices_.first_day) filter.first_day = first;
  if (!choices_.last_day.empty() && last < choices_.last_day) filter.last_day = last;
  return filter;
}

}  // namespace restomer
