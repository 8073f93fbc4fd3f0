// The keyboard's Alt shortcuts a window's buttons and labels underline.
#ifndef RESTOMER_TESTS_MNEMONICS_H_
#define RESTOMER_TESTS_MNEMONICS_H_

#include <QAbstractButton>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QStringList>
#include <QWidget>
#include <string>

namespace restomer::testing {

// The shortcuts that two controls of `window` underline ("&Клас: / &Копирай"):
// Alt and such a letter only moves the focus between them and presses
// neither.
inline std::string mnemonicsUsedTwice(const QWidget& window) {
  QMap<QString, QStringList> owners;
  const auto add = [&](const QString& text) {
    const QKeySequence key = QKeySequence::mnemonic(text);
    if (!key.isEmpty()) owners[key.toString()] << text;
  };
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    add(button->text());
  }
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (label->buddy() != nullptr) add(label->text());
  }
  QStringList twice;
  for (auto owner = owners.cbegin(); owner != owners.cend(); ++owner) {
    if (owner->size() > 1) twice << owner->join(QStringLiteral(" / "));
  }
  return twice.join(QStringLiteral("; ")).toStdString();
}

}  // namespace restomer::testing

#endif  // RESTOMER_TESTS_MNEMONICS_H_
