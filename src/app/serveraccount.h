#pragma once
// The user's account on the maker's server as a transfer needs it, and the
// words that must never leave the program in a text it writes or sends.
//
// The login (account name, "@" and the domain) and the password travel
// apart from the address; the password comes from the Secrets service and
// nowhere else. An empty account gives an empty login, and no transfer is
// tried with it.

#include <string>
#include <string_view>
#include <vector>

#include "data/context.h"
#include "platform/transfer.h"

namespace zelkor::app {

// A host setting with an optional port: "ftp.example.com", "10.0.0.5:2121",
// "[::1]:2121". Anything after a colon that is not a port stays part of the
// host (and the transfer refuses it as no host name).
void setHostAndPort(FtpServer& server, std::string_view hostSetting);

// Host `vpsiteurl`, login `vpusername` + `vpsiteftp`, password the secret
// `vppassword`, passive mode. A Secrets service that fails reads as no
// password.
FtpServer userServer(Context& ctx);
// A transfer would be tried: a login and a host are set.
bool hasAccount(const FtpServer& server);

// The secret of the error-report upload account (the settings keys
// `ReportHost` and `ReportUser` hold its host and login).
inline constexpr std::string_view kSecretReportPassword = "reportpassword";

// A secret by its key; empty when it is missing or the service fails.
std::string secretOf(Context& ctx, std::string_view key);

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
