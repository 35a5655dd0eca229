#pragma once
// The maker's server as the program's downloads reach it: the host, the
// port, the login and password of the user's account, and the FTP mode
// that each connection type (`Tipupdate`) uses.
//
// The login (account name, "@" and the domain) and the password travel
// apart from the address; the password comes from the Secrets service and
// nowhere else. An empty account gives an empty login, and no transfer is
// tried with it.
//
//   Tipupdate   host                                   mode
//   1           `RemoteHost`, else `SiteUrl`           passive
//   2           `SiteUrl`                              passive
//   3, 4        the setting `FtpHost`, else `SiteUrl`  active
//   any other   as 2                                   passive

#include <string>
#include <string_view>

#include "data/context.h"
#include "platform/transfer.h"

namespace zelkor {

// The settings key of the server's FTP host name (connection types 3 and 4).
inline constexpr std::string_view kFtpHostKey = "FtpHost";

// A host setting with an optional port: "ftp.example.com", "10.0.0.5:2121",
// "[::1]:2121". Anything after a colon that is not a port stays part of the
// host (and the transfer refuses it as no host name).
void setHostAndPort(FtpServer& server, std::string_view hostSetting);

// A secret by its key; empty when it is missing or the service fails.
std::string secretOf(Context& ctx, std::string_view key);

// Host `vpsiteurl`, login `vpusername` + `vpsiteftp`, password the secret
// `vppassword`, passive mode. A Secrets service that fails reads as no
// password.
FtpServer userServer(Context& ctx);
// A transfer would be tried: a login and a host are set.
bool hasAccount(const FtpServer& server);

// The shared live-data account (live scores, the odds archive): the host
// of the live-score address `vpsursalivegoals` (else `vpsiteurl`), login
// `vpliveuser`, password the secret `livegoalspassword`, passive mode.
// `remoteName`, when given, gets the address's file ("liveupdate.dbf"
// when it names none).
FtpServer liveDataServer(Context& ctx, std::string* remoteName = nullptr);

// The user's account on the host and in the mode of connection type
// `tipupdate` (the table above). `FtpHost` is read from the settings store
// when it is open.
FtpServer updateServer(Context& ctx, int tipupdate);

}  // namespace zelkor
