#include "app/serveraccount.h"

#include <algorithm>

#include "app/text.h"

namespace zelkor::app {

std::string secretOf(Context& ctx, std::string_view key) {
  try {
    return ctx.secrets().get(key).value_or(std::string());
  } catch (const std::exception&) {
    return {};
  }
}

void setHostAndPort(FtpServer& server, std::string_view hostSetting) {
  std::string host = trimmed(hostSetting);
  if (lowered(host.substr(0, 6)) == "ftp://") host.erase(0, 6);
  while (!host.empty() && host.back() == '/') host.pop_back();
  server.host = host;
  const size_t colon = host.rfind(':');
  if (colon == std::string::npos || colon + 1 >= host.size() || host.size() - colon - 1 > 5) return;
  const std::string before = host.substr(0, colon), digits = host.substr(colon + 1);
  if (digits.find_first_not_of("0123456789") != std::string::npos) return;
  // A bare IPv6 address has colons of its own; only a bracketed one takes a port.
  const bool bracketed = !before.empty() && before.front() == '[' && before.back() == ']';
  if (!bracketed && before.find(':') != std::string::npos) return;
  server.host = bracketed ? before.substr(1, before.size() - 2) : before;
  server.port = std::stoi(digits);
}

FtpServer userServer(Context& ctx) {
  const ProgramState::Server& s = ctx.state().server;
  FtpServer server;
  setHostAndPort(server, s.vpsiteurl);
  server.login = ftpLogin(trimmed(s.vpusername), trimmed(s.vpsiteftp));
  if (!server.login.empty()) server.password = secretOf(ctx, kSecretPassword);
  server.mode = FtpMode::Passive;
  return server;
}

bool hasAccount(const FtpServer& server) { return !server.login.empty() && !trimmed(server.host).empty(); }

SecretWords SecretWords::of(Context& ctx) {
  SecretWords w;
  for (std::string_view key : {kSecretPassword, kSecretLivePassword, kSecretReportPassword})
    w.add(secretOf(ctx, key));
  const ProgramState::Server& s = ctx.state().server;
  const std::string login = ftpLogin(trimmed(s.vpusername), trimmed(s.vpsiteftp));
  w.add(login);
  // The form that addresses with the login inside them used.
  if (size_t at = login.find('@'); at != std::string::npos) w.add(login.substr(0, at) + "+" + login.substr(at + 1));
  w.add(trimmed(s.vpliveuser));
  try {
    w.add(trimmed(ctx.settings().settingsread("ReportUser").value));
  } catch (const std::exception&) {
  }
  return w;
}

void SecretWords::add(std::string word) {
  if (word.empty() || std::find(words_.begin(), words_.end(), word) != words_.end()) return;
  words_.push_back(std::move(word));
  std::stable_sort(words_.begin(), words_.end(),
                   [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
}

std::string SecretWords::scrub(std::string text) const {
  for (const std::string& w : words_) {
    for (size_t pos = text.find(w); pos != std::string::npos; pos = text.find(w, pos + 3))
      text.replace(pos, w.size(), "***");
  }
  return text;
}

}  // namespace zelkor::app
