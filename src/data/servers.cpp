/*
 * Turns the account and address settings of the program state into FtpServer values for transfers.
 * userServer builds the basic connection, updateServer starts from it and changes host, port or
 * mode by connection type, and liveDataServer builds the shared account separately. They share
 * setHostAndPort for reading addresses and secretOf for passwords.
 */
#include "data/servers.h"

#include "platform/text.h"

namespace zelkor {

namespace {
std::string trimmed(std::string_view s) { return std::string(text::trim(s)); }
}  // namespace

std::string secretOf(Context& ctx, std::string_view key) {
  try {
    return ctx.secrets().get(key).value_or(std::string());
  } catch (const std::exception&) {
    return {};
  }
}

// The whole cleaned host is stored first and stands when an early return finds no port;
// server.port then keeps the value it had. "host:2121/" becomes "host" and 2121, while "host:"
// stays as it is.
void setHostAndPort(FtpServer& server, std::string_view hostSetting) {
  std::string host = trimmed(hostSetting);
  if (text::lower(host.substr(0, 6)) == "ftp://") host.erase(0, 6);
  while (!host.empty() && host.back() == '/') host.pop_back();
  server.host = host;
  const size_t colon = host.rfind(':');
  // At most five characters may follow the colon, which keeps the std::stoi below within an int.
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

FtpServer liveDataServer(Context& ctx, std::string* remoteName) {
  const ProgramState::Server& s = ctx.state().server;
  std::string address = trimmed(s.vpsursalivegoals);
  if (text::lower(address.substr(0, 6)) == "ftp://") address.erase(0, 6);
  // The first slash splits the address: "host/dir/x.dbf" gives "host" and "dir/x.dbf". An address
  // that starts with the slash has no host and takes vpsiteurl.
  const size_t slash = address.find('/');
  std::string host = address.substr(0, slash);
  std::string remote = slash == std::string::npos ? std::string() : address.substr(slash + 1);
  if (host.empty()) host = trimmed(s.vpsiteurl);
  if (remote.empty()) remote = "liveupdate.dbf";
  if (remoteName) *remoteName = remote;
  FtpServer server;
  setHostAndPort(server, host);
  server.login = trimmed(s.vpliveuser);
  if (!server.login.empty()) server.password = secretOf(ctx, kSecretLivePassword);
  server.mode = FtpMode::Passive;
  return server;
}

// The password is not looked at, so an account whose secret could not be read still counts.
bool hasAccount(const FtpServer& server) { return !server.login.empty() && !text::trim(server.host).empty(); }

FtpServer updateServer(Context& ctx, int tipupdate) {
  FtpServer server = userServer(ctx);
  std::string host;
  if (tipupdate == 1) {
    host = trimmed(ctx.state().server.vpremotehost);
  } else if (tipupdate == 3 || tipupdate == 4) {
    server.mode = FtpMode::Active;
    try {
      host = ctx.settings().settingsread(kFtpHostKey).value;
    } catch (const std::exception&) {
      // The settings store is closed: the web host serves.
    }
  }
  if (!host.empty()) {
    // userServer may have taken a port from vpsiteurl. It belongs to that host and must not carry
    // over, because setHostAndPort leaves the port alone when the new host names none.
    server.port = 21;
    setHostAndPort(server, host);
  }
  return server;
}

}  // namespace zelkor
