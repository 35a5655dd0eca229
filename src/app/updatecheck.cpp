#include "app/updatecheck.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "app/text.h"
#include "data/servers.h"
#include "data/table.h"

namespace zelkor::app {

namespace {

constexpr Timeouts kManualTimeouts{600, 600};
constexpr TransferLimits kManualLimits{1800, 60, 1};
// The first-activation check has none of its own; it runs unseen, so it
// gives up sooner.
constexpr Timeouts kFirstTimeouts{60, 60};
constexpr TransferLimits kFirstLimits{300, 60, 1};

using zelkor::ManifestFields;

struct Comparison {
  std::vector<int> waiting;  // server records, in order
  std::vector<std::string> added, refused;
};

// Server row by server row, in record order: the first local row of the
// same trimmed name decides; a row the local list lacks waits and, when
// `addMissing`, is added to it at once with version 0, so later server rows
// of that name find it.
Comparison compareManifests(Table& server, Table& local, bool addMissing) {
  const ManifestFields sf(server), lf(local);
  std::unordered_map<std::string, int> firstLocal;
  local.forEach([&](int r) { firstLocal.emplace(trimmed(local.str(lf.name, r)), r); });

  Comparison c;
  server.forEach([&](int r) {
    const std::string name = trimmed(server.str(sf.name, r));
    const std::string dest = ManifestFields::textOf(server, sf.dest, r);
    const std::string kind = ManifestFields::textOf(server, sf.kind, r);
    const std::string transport = ManifestFields::textOf(server, sf.transport, r);
    if (std::string why = zelkor::manifestRowRefusal(local, lf, name, dest, transport); !why.empty()) {
      c.refused.push_back(why);
      return;
    }
    auto found = firstLocal.find(name);
    if (found != firstLocal.end()) {
      if (server.num(sf.version, r) > local.num(lf.version, found->second)) c.waiting.push_back(r);
      return;
    }
    c.waiting.push_back(r);
    if (!addMissing) return;
    const int added = local.appendFilled([&](Table& row, int r) {
      row.setStr(lf.name, r, name);
      if (lf.dest) row.setStr(*lf.dest, r, row.fit(*lf.dest, dest));
      if (lf.kind) row.setStr(*lf.kind, r, row.fit(*lf.kind, kind));
      if (lf.transport) row.setStr(*lf.transport, r, row.fit(*lf.transport, transport));
      row.setNum(lf.version, r, 0);
    });
    firstLocal.emplace(name, added);
    c.added.push_back(name);
  });
  return c;
}

void closeManifests(TableStore& tables) {
  tables.close(kServerManifestSlot);
  tables.close(kLocalManifestSlot);
}

void reportRefused(Prompter& prompter, const std::vector<std::string>& refused) {
  if (refused.empty()) return;
  std::string text = "The update information names files that cannot be accepted. They were left out:";
  for (const std::string& r : refused) text += "\n" + r;
  prompter.warn(text);
}

UpdatePanelState failedPanel(std::string why) {
  UpdatePanelState p;
  p.visible = true;
  p.lblchecking = updatetext::problems;
  p.lblerror = std::move(why);
  p.errorShown = true;
  return p;
}

}  // namespace

// ---- manual check ----

ManualCheckJob beginManualCheck(Context& ctx) {
  ManualCheckJob job;
  job.panel.visible = true;
  job.panel.lblchecking = updatetext::checking;
  job.panel.checking = true;
  ctx.state().display.vptipupdate = 5;
  job.server = userServer(ctx);
  job.target = serverManifestPath(ctx);
  job.options.timeouts = kManualTimeouts;
  job.options.limits = kManualLimits;
  return job;
}

ManualCheckResult finishManualCheck(Context& ctx, const TransferFailure* failure) {
  using Outcome = ManualCheckResult::Outcome;
  ManualCheckResult res;
  if (failure) {
    res.panel = failedPanel(failure->message());
    if (failure->kind() == TransferError::Cancelled) {
      res.outcome = Outcome::Cancelled;
    } else if (failure->kind() == TransferError::NotConfigured) {
      // Nothing was tried: "try again later" would not help; the error
      // label tells what is missing.
      res.outcome = Outcome::Failed;
    } else {
      res.outcome = Outcome::Failed;
      ctx.prompter().tell(Icon::Error, updatetext::notOkTitle, updatetext::notOk);
    }
    return res;
  }

  const Path target = serverManifestPath(ctx);
  if (!ctx.files().exists(target)) {
    res.outcome = Outcome::Missing;
    res.panel.visible = true;
    res.panel.lblchecking = updatetext::problemsMissing;
    res.panel.lblerror = updatetext::fileMissing;
    return res;
  }

  TableStore& tables = ctx.tables();
  Table& server = tables.open(kServerManifestSlot, target.string());
  Table& local = tables.open(kLocalManifestSlot, "fupdate");
  res.panel.visible = true;
  res.panel.lblchecking = updatetext::connected;

  Comparison c;
  try {
    c = compareManifests(server, local, true);
  } catch (...) {
    closeManifests(tables);
    throw;
  }
  res.added = c.added;
  res.refused = c.refused;

  // The work list keeps only the waiting rows, replaced as a whole so that
  // a failure leaves the downloaded file as it came.
  if (int(c.waiting.size()) != server.count()) {
    try {
      Table kept = server.copyRows("fupdateu", c.waiting);
      server.replaceContent(kept);
    } catch (const Failure&) {
      closeManifests(tables);
      ctx.prompter().info(updatetext::notReduced);
      reportRefused(ctx.prompter(), c.refused);
      res.outcome = Outcome::NotReduced;
      return res;
    }
  }

  res.waiting = int(c.waiting.size());
  if (res.waiting == 0) {
    closeManifests(tables);
    ctx.files().remove(target);
    res.panel.lblchecking = updatetext::nothingNew;
    res.outcome = Outcome::NothingNew;
    reportRefused(ctx.prompter(), c.refused);
    return res;
  }

  const ManifestFields sf(server);
  double highest = 0;
  bool first = true;
  server.forEach([&](int r) {
    const std::string kind = ManifestFields::textOf(server, sf.kind, r);
    if (kind == "1") ++res.programFiles;
    if (kind == "2") ++res.databaseFiles;
    const double v = server.num(sf.version, r);
    if (first || v > highest) highest = v;
    first = false;
  });
  closeManifests(tables);
  res.panel.applyEnabled = res.programFiles > 0 || res.databaseFiles > 0;
  ctx.state().display.vplastupdatecar = rightAligned(long(std::llround(highest)), 10);
  res.outcome = Outcome::Waiting;
  res.runApply = ctx.state().options.vphelpconfirm == 1;
  reportRefused(ctx.prompter(), c.refused);
  return res;
}

ManualCheckResult zzupdates(Context& ctx, const CancelToken* cancel) {
  ManualCheckJob job = beginManualCheck(ctx);
  job.options.cancel = cancel;
  try {
    fetchManifest(ctx.transfer(), ctx.files(), job.server, job.target, job.options);
  } catch (const TransferFailure& f) {
    return finishManualCheck(ctx, &f);
  }
  return finishManualCheck(ctx, nullptr);
}

// ---- first activation ----

FirstCheckJob beginFirstCheck(Context& ctx) {
  FirstCheckJob job;
  ProgramState& s = ctx.state();
  if (!s.display.vpfirsttimefocus) return job;
  s.display.vpfirsttimefocus = false;
  s.upcoming.vpfirsttimeupdateodds = false;
  job.run = true;
  job.server = userServer(ctx);
  job.download = hasAccount(job.server);
  job.target = serverManifestPath(ctx);
  job.options.timeouts = kFirstTimeouts;
  job.options.limits = kFirstLimits;
  return job;
}

UpdateNotice finishFirstCheck(Context& ctx) {
  UpdateNotice notice = UpdateNotice::Unchanged;
  const Path target = serverManifestPath(ctx);
  try {
    std::optional<Path> local = ctx.tables().locate("fupdate");
    if (ctx.files().exists(target) && local) {
      Table& server = ctx.tables().open(kServerManifestSlot, target.string(), false, OpenOptions{true, false});
      Table& localTable = ctx.tables().open(kLocalManifestSlot, "fupdate", false, OpenOptions{true, false});
      notice = compareManifests(server, localTable, false).waiting.empty() ? UpdateNotice::Hide : UpdateNotice::Show;
    }
  } catch (...) {
    notice = UpdateNotice::Unchanged;
  }
  try {
    ctx.state().display.vpfirsttimefocus = false;
    closeManifests(ctx.tables());
    ctx.files().remove(target);
  } catch (...) {
  }
  return notice;
}

}  // namespace zelkor::app
