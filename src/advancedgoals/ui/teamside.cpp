/*
 * Exchanges the two sides of one team's away games in the games table and later puts them back.
 * The constructor collects the record numbers and swaps once; the destructor swaps the same
 * records again. In between, the table must outlive the guard and its records must keep their
 * numbers.
 */
#include "advancedgoals/ui/teamside.h"

#include <algorithm>
#include <utility>

#include "platform/text.h"

namespace zelkor::advancedgoals::ui {

namespace {

constexpr std::pair<const char*, const char*> kNumberPairs[] = {
    {"scor1", "scor2"}, {"scorp1", "scorp2"}, {"scor1f", "scor2f"}, {"scorp1f", "scorp2f"}, {"scor1e", "scor2e"}};
constexpr std::pair<const char*, const char*> kTextPairs[] = {{"mgolh", "mgola"}, {"mgolhe", "mgolae"}};
constexpr const char* kOrders[] = {"sequence", "sequencee"};

}  // namespace

TeamSideView::TeamSideView(Table& games, const std::string& team) : games_(games) {
  if (team.empty()) return;
  const auto away = games_.findField("codechipa2");
  if (!away) return;
  games_.forEach([&](int r) {
    if (text::trim(games_.raw(*away, r)) == team) records_.push_back(r);
  });
  swapAll();
}

TeamSideView::~TeamSideView() {
  if (!records_.empty()) swapAll();
}

// Its own inverse: run twice, every value is back.
void TeamSideView::swapAll() {
  // A pair with either field missing from the table is passed over whole, on the way in and on the
  // way back.
  for (auto [a, b] : kNumberPairs) {
    const auto fa = games_.findField(a), fb = games_.findField(b);
    if (!fa || !fb) continue;
    for (int r : records_) {
      const double x = games_.num(*fa, r), y = games_.num(*fb, r);
      games_.setNum(*fa, r, y);
      games_.setNum(*fb, r, x);
    }
  }
  for (auto [a, b] : kTextPairs) {
    const auto fa = games_.findField(a), fb = games_.findField(b);
    if (!fa || !fb) continue;
    for (int r : records_) {
      // Copies, since the first write replaces the text that the second one needs.
      const std::string x(games_.raw(*fa, r)), y(games_.raw(*fb, r));
      games_.setStr(*fa, r, y);
      games_.setStr(*fb, r, x);
    }
  }
  for (const char* name : kOrders) {
    const auto f = games_.findField(name);
    if (!f) continue;
    for (int r : records_) {
      std::string s(games_.raw(*f, r));
      // Both digits change in one pass: "1121" becomes "2212", and other characters stay.
      for (char& c : s) c = c == '1' ? '2' : c == '2' ? '1' : c;
      games_.setStr(*f, r, s);
    }
  }
}

}  // namespace zelkor::advancedgoals::ui
