/*
 * Serves as the shared base of the practice windows: every record a subclass passes to keep() is
 * appended to results_, and the notice label follows results_ both after each append and whenever
 * its waiting state changes. On closing, the subclass's abandon() hands over the open task's
 * record to results_.finish(). Windows laid out with layOutScrolling() are sized once, on their
 * first show, to fit their content within the screen.
 */
#include "widgets/kind_practice_window.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>

namespace restomer {

KindPracticeWindow::KindPracticeWindow(QWidget* parent) : QWidget(parent), notice_(new QLabel) {
  notice_->setWordWrap(true);
  notice_->hide();
  connect(&results_, &PracticeResults::waitingChanged, this, &KindPracticeWindow::showNotice);
}

QString KindPracticeWindow::writeResultsTo(const QString& path, ResultsContext context) {
  // The round's size comes from the subclass and overrides whatever the caller put in context.
  context.round_size = round().round_size();
  return results_.open(path, std::move(context));
}

void KindPracticeWindow::layOutScrolling(QWidget* content, QBoxLayout* buttons) {
  scroll_ = new QScrollArea;
  scroll_->setWidget(content);
  scroll_->setWidgetResizable(true);
  scroll_->setFrameShape(QFrame::NoFrame);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(scroll_, 1);
  buttons->setContentsMargins(9, 0, 9, 0);
  outer->addLayout(buttons);
  outer->addWidget(notice_);
  outer->addSpacing(6);
}

// Fitted once shown, where the pieces and labels have the sizes of the
// screen the window is on.
void KindPracticeWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The zero-delay timer runs fitScreen() after the show has completed; fitted_ is set even
  // without a scroll area, so the fit happens at most once.
  if (scroll_ != nullptr && !fitted_) QTimer::singleShot(0, this, &KindPracticeWindow::fitScreen);
  fitted_ = true;
}

// The content and what lies around its scroll area (the buttons, the
// notice, the spacing), within the screen's room.
void KindPracticeWindow::fitScreen() {
  const QSize around = layout()->sizeHint() - scroll_->sizeHint();
  // Content of 800×1200 with 60 around it gives 824×1260; on a screen with 1920×1000 free, the
  // bound of 1824×950 makes the window 824×950.
  QSize size = scroll_->widget()->sizeHint() + QSize(24, around.height());
  if (const QScreen* shown = screen()) size = size.boundedTo(shown->availableSize() * 0.95);
  resize(size);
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
