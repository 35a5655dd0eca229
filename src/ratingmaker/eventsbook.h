#pragma once
// The user's named events (`ratingev`, slot 205): a name, a description
// (memo) and four effects in percent on home attack, home defence, away
// attack and away defence. Position k is the k-th visible record, the
// k-th item of the preset list and of the events dialog's list; Delete
// packs at once, so the file never keeps a removed event.
//
// Add, Modify and Delete hold their checks and questions here, asked
// through the Prompter. Names are compared trimmed and exactly (letter
// case counts), as the field stores them: a name cut to the field's 40
// characters is compared cut.

#include <string>
#include <vector>

#include "data/table.h"
#include "platform/services.h"
#include "ratingmaker/strength.h"

namespace zelkor::ratingmaker {

inline constexpr int kEventLimit = 50;  // each effect runs -50 .. 50

struct NamedEvent {
  std::string name, description;  // trimmed
  Effects effects{};
};

class EventsBook {
 public:
  explicit EventsBook(Table& ratingev);

  int count() const { return table_.count(); }
  // The trimmed names in table order (the lists' items).
  std::vector<std::string> names() const;
  // Position 1 .. count(); an empty event (no name, zeros) outside.
  NamedEvent event(int position) const;
  // The effects of the given positions (those outside are skipped).
  std::vector<Effects> effectsOf(const std::vector<int>& positions) const;

  // `cmdadd`: the new event's position, or 0 when refused (the prompter
  // told why).
  int add(Prompter& prompter, const NamedEvent& editors);
  // `cmdmodify` of the current position: true when it was stored.
  bool modify(Prompter& prompter, int current, const NamedEvent& editors);
  // `cmddelete` of the current position: true when it was removed.
  bool remove(Prompter& prompter, int current);

 private:
  int record(int position) const;
  std::string storedName(const std::string& name) const;
  // A position other than `except` whose stored name equals `name`.
  bool taken(const std::string& name, int except) const;
  void fill(Table& t, int rec, const NamedEvent& e) const;

  Table& table_;
  Field nume_, descriptio_, homeatk_, homedef_, awayatk_, awaydef_;
};

}  // namespace zelkor::ratingmaker
