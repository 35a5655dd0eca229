#pragma once
// Kill trials of a writer of several settings rows. The context's settings
// table (slot 43) is saved to a file as it stands; each trial starts from
// those bytes with the table open on faulty files, kills the writer at its
// nth write (n = 1, 2, ... until a trial runs through) and reads the rows
// back from the file as the next start would.

#include <functional>
#include <string>
#include <vector>

#include "data/context.h"

namespace zelkor::testing {

class FaultySettings {
 public:
  FaultySettings(Context& ctx, Files& real, Path dbf);

  // The values of `keys` run together, as the file holds them after each
  // trial of `write`, one a trial; the slot then holds the file's table.
  std::vector<std::string> afterKills(const std::function<void()>& write, const std::vector<std::string>& keys);

 private:
  Context& ctx_;
  Files& real_;
  Path dbf_;
  std::string bytes_;
};

}  // namespace zelkor::testing
