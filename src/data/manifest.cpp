/*
 * Fetches the server's list of update files, turns manifest tables into plain rows and decides
 * whether a row's names may be used. A fetched list has to pass a check before it replaces the
 * earlier one. manifestRows copies the values out of the table, and manifestRowRefusal returns its
 * reason as text, empty for a row that may be used.
 */
#include "data/manifest.h"

#include <cmath>

#include "platform/safepath.h"
#include "platform/text.h"

namespace zelkor {

namespace {
// The list of update files: one row per file, a few kilobytes.
constexpr uint64_t kManifestLimitKb = 16 * 1024;
}  // namespace

Path serverManifestPath(const Context& ctx) { return ctx.folders().updates / std::string(kServerManifest); }

// The two fields resolved with field are required; those looked up with findField may be missing,
// so a read has to test them first, as textOf does.
ManifestFields::ManifestFields(const Table& t)
    : name(t.field("fsursa")),
      version(t.field("fversion")),
      kind(t.findField("tipfisier")),
      dest(t.findField("fdestin")),
      transport(t.findField("ftransp")),
      transp(t.findField("transp")),
      filesize(t.findField("filesize")) {}

std::string ManifestFields::textOf(const Table& t, const std::optional<Field>& f, int rec) {
  return f ? std::string(text::trim(t.str(*f, rec))) : std::string();
}

std::vector<ManifestRow> manifestRows(const Table& t) {
  const ManifestFields f(t);
  std::vector<ManifestRow> rows;
  t.forEach([&](int r) {
    ManifestRow row;
    row.rec = r;
    row.name = std::string(text::trim(t.str(f.name, r)));
    row.kind = ManifestFields::textOf(t, f.kind, r);
    row.dest = ManifestFields::textOf(t, f.dest, r);
    row.transport = ManifestFields::textOf(t, f.transport, r);
    row.archived = ManifestFields::textOf(t, f.transp, r) == "1";
    if (f.filesize) {
      const double size = t.num(*f.filesize, r);
      // Tested before the cast, since a negative number converted to uint64_t would wrap to a huge
      // size; zero or less leaves filesize at 0.
      if (size > 0) row.filesize = uint64_t(std::llround(size));
    }
    row.version = t.num(f.version, r);
    rows.push_back(std::move(row));
  });
  return rows;
}

// The checks run in turn and the first failure is reported; an empty destination or archive name
// is allowed and skipped.
std::string manifestRowRefusal(const Table& local, const ManifestFields& lf, const std::string& name,
                               const std::string& dest, const std::string& transport) {
  const std::string shown = "\"" + printableName(name) + "\"";
  if (std::string why = unsafeReason(name); !why.empty()) return shown + ": " + why;
  if (!dest.empty())
    if (std::string why = unsafeReason(dest); !why.empty())
      return shown + ", destination \"" + printableName(dest) + "\": " + why;
  if (!transport.empty())
    if (std::string why = unsafeReason(transport, true); !why.empty())
      return shown + ", archive \"" + printableName(transport) + "\": " + why;
  // A name that fit alters would stand in the local list in another form than the server's.
  if (local.fit(lf.name, name) != name) return shown + ": it is too long for the local list of files";
  return {};
}

void fetchManifest(Transfer& transfer, Files& files, const FtpServer& server, const Path& target,
                   const TransferOptions& options) {
  DownloadOptions d;
  static_cast<TransferOptions&>(d) = options;
  d.limitKb = kManifestLimitKb;
  d.check = [&files](const Path& temporary) {
    Table t = Table::open(files, temporary, OpenOptions{true, false});
    // The handles are dropped: the calls are made so that a missing field fails the check.
    t.field("fsursa");
    t.field("fversion");
  };
  transfer.download(server, kServerManifest, target, d);
}

}  // namespace zelkor
