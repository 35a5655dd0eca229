/*
 * Decides when a page computes: visits, stale marks and direct requests meet in one guarded run,
 * which sets the computed flag only after success.
 */
#include "ui/page.h"

#include <QLabel>
#include <QVBoxLayout>

namespace zelkor::ui {

Page::Page(Refresh refresh, QWidget* parent) : QWidget(parent), refresh_(refresh) {}

void Page::bindFlag(bool& computed) { computed_ = &computed; }

void Page::visit() {
  if (refresh_ == Refresh::EveryVisit || !*computed_) run();
}

void Page::markStale() {
  if (refresh_ == Refresh::WhenStale) *computed_ = false;
}

void Page::recompute() { run(); }

// A computation that shows another page (a jump) may visit this one again:
// it does not start itself twice.
void Page::run() {
  if (running_) return;
  running_ = true;
  try {
    compute();
  } catch (...) {
    // Without this reset a failed computation would block every later run; the flag stays as it
    // was and no signal goes out.
    running_ = false;
    throw;
  }
  // Cleared before the signal, so a slot on computed() can start a new run.
  running_ = false;
  *computed_ = true;
  emit computed();
}

NotBuiltPage::NotBuiltPage(const QString& title, QWidget* parent)
    : Page(Refresh::FirstVisitOnly, parent) {
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(title.isEmpty() ? QString("This page is not built yet.")
                                           : title + "\n\nThis page is not built yet.",
                           this);
  label->setAlignment(Qt::AlignCenter);
  label->setTextFormat(Qt::PlainText);
  layout->addWidget(label);
}

}  // namespace zelkor::ui
