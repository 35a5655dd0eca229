#pragma once
// Whether each callback of a host struct is filled, by its name: the lists
// beside the host structs that the main window's test walks, so that a
// hook nothing fills (an option that then does nothing) fails a test
// instead of reaching the user.
//
// Each list opens with a structured binding of the whole struct, which
// names every member: a hook added to the struct does not build until it
// is listed too. A hook meant to stay empty is bound but not listed, with
// the reason beside it in the struct.

#include <string_view>
#include <vector>

namespace zelkor {

struct HookState {
  std::string_view name;
  bool filled = false;
};

using HookStates = std::vector<HookState>;

}  // namespace zelkor

// {"name", filled} of a bound member.
#define ZK_HOOK(member) ::zelkor::HookState{#member, static_cast<bool>(member)}
