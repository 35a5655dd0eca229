#pragma once
// The update manifests: the server's `fupdateu.dbf` (downloaded into
// `updates`), one row per file to fetch, and the local `baze/fupdate.dbf`,
// one row per installed file with its version. Both have the fields of
// fupdateSchema() (data/shippedtables.h); a manifest of an older release
// may lack `filesize` and `transp`, so those two are optional here.
//
// Names from the server decide where the update writes, so each row is
// checked before it is offered or applied: `fsursa` and `fdestin` must be a
// plain name or a relative path inside the program folder, `ftransp` a
// plain name.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/context.h"
#include "data/table.h"
#include "platform/transfer.h"

namespace zelkor {

inline constexpr std::string_view kServerManifest = "fupdateu.dbf";
inline constexpr std::string_view kLocalManifest = "fupdate";  // the table in baze

// updates/fupdateu.dbf.
Path serverManifestPath(const Context& ctx);

// Texts of the update panel and the home page.
namespace updatetext {
inline constexpr std::string_view checking = "Checking for updates...";
inline constexpr std::string_view problems = "There are some problems...please retry later";
inline constexpr std::string_view problemsMissing = "There are some problems... please retry later";
inline constexpr std::string_view fileMissing = "Update information file is missing. Please retry few seconds later.";
inline constexpr std::string_view connected = "Connection is OK...";
inline constexpr std::string_view nothingNew = "Connection is OK...but nothing new";
inline constexpr std::string_view notOkTitle = "It is not OK!";
inline constexpr std::string_view notOk =
    "Please read carefully!\n\nSomething happened during the update procedure. Please try again a little bit "
    "later!\nTry a few more times and if the problem continues please contact me.";
inline constexpr std::string_view notReduced = "Something happened. Please close the software then try again!";
inline constexpr std::string_view available = "Updates available. Please click the UPDATE button!";
}  // namespace updatetext

// The fields of a manifest, resolved once.
struct ManifestFields {
  Field name, version;  // `fsursa`, `fversion`
  std::optional<Field> kind, dest, transport, transp, filesize;  // `tipfisier`, `fdestin`, `ftransp`

  explicit ManifestFields(const Table& t);
  // The trimmed text of an optional field; empty without the field.
  static std::string textOf(const Table& t, const std::optional<Field>& f, int rec);
};

// One row of a manifest as plain values, trimmed.
struct ManifestRow {
  int rec = 0;
  std::string name;       // fsursa
  std::string kind;       // tipfisier: "2" database file, anything else a program file
  std::string dest;       // fdestin
  std::string transport;  // ftransp: the archive that carries the file
  bool archived = false;  // transp "1"
  uint64_t filesize = 0;  // 0: not given
  double version = 0;
  bool database() const { return kind == "2"; }
  // The name fetched from the server: the archive, or the file itself.
  const std::string& transferName() const { return archived ? transport : name; }
};
std::vector<ManifestRow> manifestRows(const Table& t);

// Why a server row may not be offered; empty when it may. `local` is the
// local manifest, whose `fsursa` must be able to hold the name.
std::string manifestRowRefusal(const Table& local, const ManifestFields& lf, const std::string& name,
                               const std::string& dest, const std::string& transport);

// Fetches the server's manifest to `target`. The file replaces the old one
// only when it opens as a table with `fsursa` and `fversion`; a failed,
// truncated or cancelled download leaves the old file. Throws
// TransferFailure.
void fetchManifest(Transfer& transfer, Files& files, const FtpServer& server, const Path& target,
                   const TransferOptions& options);

}  // namespace zelkor
