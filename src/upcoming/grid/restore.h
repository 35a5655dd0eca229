#pragma once
// The first visit of the Upcoming page puts its option controls into the
// state `vpfiltruupcoming` describes: a plan of steps, pure, made from
// the 32 elements, and its application to whatever controls exist. Owners
// register their controls by name in RestoreTargets; a step whose control
// nobody registered is skipped, so later pages join without a change
// here. Applying sets values only: no change handler runs.
// (`zzupcomingmatches`)

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zelkor::upcoming {

struct RestoreStep {
  enum class Does {
    Choose,    // an option group's choice, shown bold blue
    Position,  // a list's position (1-based)
    Value,     // a spinner's or a check box's value
    Caption,   // a button's caption
    Enable,    // enabled (value 1) or disabled (0)
  };
  std::string control;  // "cnthome.opthome", "cntaway.cmbOU", ...
  Does does = Does::Value;
  int value = 0;
  std::string caption;
  friend bool operator==(const RestoreStep&, const RestoreStep&) = default;
};

// The steps in their order. An element outside its control's range
// restores the control's built-in start value.
std::vector<RestoreStep> restorePlan(const std::array<int, 32>& elements);

// The controls that exist, by name: each registers what it can take.
class RestoreTargets {
 public:
  using Apply = std::function<void(const RestoreStep&)>;
  // `apply` sets the control without running its change handler (the
  // owner blocks its signals).
  void add(std::string control, Apply apply) { targets_[std::move(control)] = std::move(apply); }
  bool has(std::string_view control) const { return targets_.find(control) != targets_.end(); }
  // Runs every step whose control is registered; the number run.
  int apply(const std::vector<RestoreStep>& plan) const;

 private:
  std::map<std::string, Apply, std::less<>> targets_;
};

inline constexpr std::string_view kApplyFilter = "Apply filter";
inline constexpr std::string_view kRemoveFilter = "Remove filter";

}  // namespace zelkor::upcoming
