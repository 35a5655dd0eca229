/*
 * Keeps at most one condition together with the rows that pass it; every change of the condition
 * ends in refresh(), which rebuilds the view from the list's rows.
 */
#include "upcoming/listfilter.h"

#include <cstdio>

namespace zelkor::upcoming {

void ListFilter::install(expr::Program program, std::string text) {
  predicate_ = nullptr;
  program_.emplace(std::move(program));
  text_ = std::move(text);
  refresh();
}

void ListFilter::install(Predicate predicate, std::string text) {
  // passes() asks the program first, so one left here would override the new predicate.
  program_.reset();
  predicate_ = std::move(predicate);
  text_ = std::move(text);
  refresh();
}

void ListFilter::clear() {
  program_.reset();
  predicate_ = nullptr;
  text_.clear();
  refresh();
}

bool ListFilter::passes(int rec) const {
  if (program_) return program_->passes(*list_, rec);
  if (predicate_) return predicate_(*list_, rec);
  return true;
}

void ListFilter::refresh() {
  view_.table = list_;
  view_.rows = list_->rows();
  // lifted_ counts guards: with two nested, rows stay whole until both end.
  if (lifted_ > 0 || !active()) return;
  std::erase_if(view_.rows, [&](int rec) { return !passes(rec); });
}

std::string ListFilter::totalText() const {
  char buf[48];
  std::snprintf(buf, sizeof buf, "Total games: %5d/%5d", view_.size(), list_->count());
  return buf;
}

}  // namespace zelkor::upcoming
