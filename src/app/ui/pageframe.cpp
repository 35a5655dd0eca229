/*
 * Keeps the widget stack, `pages_` and `loaders_` in step under one numbering: page n is stack
 * index n - 1 and array slot n - 1. Placeholders fill each slot at construction, so a number in
 * range has a page from the start. The public calls that take a number pass through check(), which
 * throws before an array is touched.
 */
#include "app/ui/pageframe.h"

#include <QEvent>

#include <string>

#include "platform/failure.h"

namespace zelkor::app {

namespace {
struct PageInfo {
  std::string_view name;
  const char* module;
};
// The order must follow PageFrame::Number, since the entry is found by number - 1: page 2 reads
// entry 1, `pagTables`. A missing entry would still compile and leave an empty name and a null
// title at the end.
constexpr std::array<PageInfo, PageFrame::kPages> kInfo = {{
    {"pagHome", "Home"},
    {"pagTables", "League tables"},
    {"pagH2h", "Head to head"},
    {"pagUpcoming", "Upcoming matches"},
    {"pagStat", "Statistics"},
    {"pagRating", "Team rating"},
    {"pagPlayers", "Players"},
    {"pagReports", "Data export"},
    {"pagUpdates", "Updates"},
    {"pagSettings", "Settings"},
    {"pagwc", "Tournament group tables"},
    {"pagGoals", "Goals"},
    {"pagUpsets", "Upsets"},
    {"pagfilters", "Pattern filters"},
    {"PagRatingV", "Value rating"},
}};
}  // namespace

PageFrame::PageFrame(QWidget* parent) : QStackedWidget(parent) {
  setObjectName("pgfMain");
  setFrameShape(QFrame::Box);
  setLineWidth(1);
  for (int n = 1; n <= kPages; ++n) {
    auto* p = new ui::NotBuiltPage(moduleTitle(n), this);
    p->setObjectName(QString::fromLatin1(pageName(n).data(), int(pageName(n).size())));
    pages_[size_t(n - 1)] = p;
    addWidget(p);
    watch(p, n);
  }
  setCurrentIndex(0);
  // Connected after the stack is filled, so building the placeholders emits no activePageChanged.
  // The stack counts from 0, the frame from 1.
  connect(this, &QStackedWidget::currentChanged, this, [this](int i) { emit activePageChanged(i + 1); });
}

void PageFrame::check(int number) {
  if (number < 1 || number > kPages)
    throw Failure(err::InvalidArgument, "The page frame has no page " + std::to_string(number));
}

std::string_view PageFrame::pageName(int number) {
  check(number);
  return kInfo[size_t(number - 1)].name;
}

const char* PageFrame::moduleTitle(int number) {
  check(number);
  return kInfo[size_t(number - 1)].module;
}

// The match is exact, capitals included (`PagRatingV`). The 0 for an unknown name makes page(name)
// throw in check().
int PageFrame::numberOf(std::string_view name) {
  for (int n = 1; n <= kPages; ++n)
    if (kInfo[size_t(n - 1)].name == name) return n;
  return 0;
}

ui::Page* PageFrame::page(int number) const {
  check(number);
  return pages_[size_t(number - 1)];
}

// The new page goes in before the old one leaves: for Tables it takes index 1, pushes the
// placeholder to 2, and the removal brings the later pages back to their indexes. Removing the
// front page makes the stack choose another, hence the final setCurrentIndex. Pointers to the old
// page dangle afterwards; a loader stays, as it belongs to the number.
void PageFrame::install(int number, ui::Page* page) {
  check(number);
  ui::Page* old = pages_[size_t(number - 1)];
  const bool front = currentWidget() == old;
  page->setObjectName(old->objectName());
  insertWidget(number - 1, page);
  pages_[size_t(number - 1)] = page;
  watch(page, number);
  removeWidget(old);
  delete old;
  if (front) setCurrentIndex(number - 1);
}

void PageFrame::setLoader(int number, std::function<void()> loader) {
  check(number);
  loaders_[size_t(number - 1)] = std::move(loader);
}

const std::function<void()>& PageFrame::loader(int number) const {
  check(number);
  return loaders_[size_t(number - 1)];
}

void PageFrame::watch(ui::Page* page, int number) {
  if (number != Tables) return;
  // Without tracking, Qt sends move events only while a button is held down.
  page->setMouseTracking(true);
  page->installEventFilter(this);
}

bool PageFrame::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove && watched == pages_[size_t(Tables - 1)]) emit tablesPageHovered();
  return QStackedWidget::eventFilter(watched, event);
}

int PageFrame::activePage() const { return currentIndex() + 1; }

void PageFrame::setActivePage(int number) {
  check(number);
  setCurrentIndex(number - 1);
}

void PageFrame::bringToFront(ui::Page* page) {
  for (int n = 1; n <= kPages; ++n)
    if (pages_[size_t(n - 1)] == page) return setActivePage(n);
  throw Failure(err::InvalidArgument, "That page is not in the page frame");
}

// A bad number throws in the first call, before a visit or a loader has run.
void PageFrame::showPage(int number) {
  setActivePage(number);
  page(number)->visit();
  if (const auto& loader = loaders_[size_t(number - 1)]) loader();
}

}  // namespace zelkor::app
