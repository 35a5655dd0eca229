#pragma once
// The one row filter of the upcoming list: a condition compiled over the
// list's layout, a predicate, or none. Each filter control of the page
// installs its own in place of the one before; an operation over every
// row lifts it for its duration, and the same condition comes back after.
// The passing records, in stored order, are the view the grid binds.

#include <functional>
#include <optional>
#include <string>

#include "data/table.h"
#include "football/expression.h"

namespace zelkor::upcoming {

class ListFilter {
 public:
  using Predicate = std::function<bool(const Table&, int rec)>;

  explicit ListFilter(const Table& list) : list_(&list) { refresh(); }

  // A compiled condition with its text (kept to tell what is installed).
  void install(expr::Program program, std::string text);
  void install(Predicate predicate, std::string text = {});
  void clear();
  bool active() const { return program_.has_value() || bool(predicate_); }
  const std::string& text() const { return text_; }
  bool lifted() const { return lifted_ > 0; }

  // Evaluates the condition again over the list as it is now (after the
  // list was rebuilt, re-sorted or flagged).
  void refresh();
  // The records shown: those passing, or all while lifted or with none.
  const TableView& view() const { return view_; }
  bool passes(int rec) const;

  // "Total games: " with the records shown and all records, each in five
  // characters.
  std::string totalText() const;

  // Lifts the filter until the guard ends, then installs the same
  // condition again (and evaluates it over the rows as they then are).
  class Lift {
   public:
    explicit Lift(ListFilter& f) : f_(&f) {
      ++f_->lifted_;
      f_->refresh();
    }
    Lift(const Lift&) = delete;
    Lift& operator=(const Lift&) = delete;
    ~Lift() {
      --f_->lifted_;
      f_->refresh();
    }

   private:
    ListFilter* f_;
  };
  [[nodiscard]] Lift lift() { return Lift(*this); }

 private:
  const Table* list_;
  std::optional<expr::Program> program_;
  Predicate predicate_;
  std::string text_;
  int lifted_ = 0;
  TableView view_;
};

}  // namespace zelkor::upcoming
