#pragma once
// The words that must never leave the program in a text it writes or
// sends, and the secret of the error-report account. The user's account as
// a transfer needs it lives below every engine, in data/servers.h.

#include <string>
#include <string_view>
#include <vector>

#include "data/context.h"
#include "data/servers.h"
#include "platform/transfer.h"

namespace zelkor::app {

// The secret of the error-report upload account (the settings keys
// `ReportHost` and `ReportUser` hold its host and login).
inline constexpr std::string_view kSecretReportPassword = "reportpassword";

// Passwords and logins, removed from texts before they are written to a
// file or sent anywhere.
class SecretWords {
 public:
  SecretWords() = default;
  // Every password the program keeps and the logins built from the
  // settings.
  static SecretWords of(Context& ctx);
  void add(std::string word);
  // The text with every word replaced by "***", longest words first so
  // that a password holding another is removed whole.
  std::string scrub(std::string text) const;
  bool empty() const { return words_.empty(); }

 private:
  std::vector<std::string> words_;
};

}  // namespace zelkor::app
