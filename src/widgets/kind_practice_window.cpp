#include "widgets/kind_practice_window.h"

#include <QCloseEvent>
#include <QLabel>

namespace restomer {

KindPracticeWindow::KindPracticeWindow(QWidget* parent) : QWidget(parent), notice_(new QLabel) {
  notice_->setWordWrap(true);
  notice_->hide();
  connect(&results_, &PracticeResults::waitingChanged, this, &KindPracticeWindow::showNotice);
}

QString KindPracticeWindow::writeResultsTo(const QString& path, ResultsContext context) {
  context.round_size = round().round_size();
  return results_.open(path, std::move(context));
}

void KindPracticeWindow::keep(const TaskRecord& record) {
  results_.append(record);
  showNotice();
}

bool KindPracticeWindow::keepSkipped(const std::optional<TaskRecord>& skipped) {
  if (!skipped) return false;
  keep(*skipped);
  return round().IsOver();
}

void KindPracticeWindow::showNotice() {
  notice_->setText(results_.notice());
  notice_->setVisible(!notice_->text().isEmpty());
}

void KindPracticeWindow::closeEvent(QCloseEvent* event) {
  results_.finish(abandon());
  QWidget::closeEvent(event);
}

}  // namespace restomer
