// All-or-nothing replacement of a set of files by renames.
//
//  1. Nothing in the target changes before the marker is on disk; the
//     marker is written through AtomicFile, so it is whole or absent.
//  2. For each member the current file goes aside before the staged one
//     comes in; so at any moment each member's old file is in the target
//     or in the aside folder, and rolling back needs only renames.
//  3. The marker is removed last: while it exists the swap is unfinished
//     and recover() rolls it back; a marker that cannot be removed rolls
//     the swap back at once, so no later start undoes a reported success. Its names are plain names of folders
//     beside the target and of files in them; any other marker is refused.

#include "platform/fileswap.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "platform/failure.h"
#include "platform/safepath.h"

namespace zelkor {

namespace {

constexpr std::string_view kHead = "zelkor file swap 1";

Path parentOf(const Path& target) {
  Path p = target.parent_path();
  return p.empty() ? Path(".") : p;
}

std::string freshName(const Path& target, const char* what) {
  static std::atomic<unsigned> counter{0};
  std::string name = ".";
  name += target.filename().string();
  name += ".";
  name += what;
  name += "-";
  name += std::to_string(::getpid());
  name += "-";
  name += std::to_string(counter++);
  return name;
}

struct Plan {
  std::string staging, aside;
  bool keepAside = false;
  std::vector<std::pair<bool, std::string>> members;  // (had a current file, name)
};

std::string markerText(const Plan& p) {
  std::string t(kHead);
  t += "\nstaging " + p.staging + "\naside " + p.aside + "\nkeep " + (p.keepAside ? "1" : "0") + "\n";
  for (const auto& [replaces, name] : p.members) t += std::string(replaces ? "R " : "N ") + name + "\n";
  return t;
}

[[noreturn]] void refuseMarker(const Path& marker, const std::string& why) {
  throw Failure(err::TableCorrupted, "The unfinished file swap " + marker.string() + " was not replayed: " + why +
                                         ". Nothing was moved; please remove that file or restore the data.");
}

Plan parseMarker(const std::string& text, const Path& marker) {
  Plan p;
  size_t pos = 0;
  bool head = false;
  auto plain = [&](const std::string& name) {
    if (!unsafeReason(name, true).empty() || name.empty())
      refuseMarker(marker, "it names \"" + printableName(name) + "\", which is no plain name");
    return name;
  };
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(pos, end - pos);
    pos = end + 1;
    if (!head) {
      if (line != kHead) refuseMarker(marker, "it is not one of ours");
      head = true;
    } else if (line.rfind("staging ", 0) == 0) {
      p.staging = plain(line.substr(8));
    } else if (line.rfind("aside ", 0) == 0) {
      p.aside = plain(line.substr(6));
    } else if (line.rfind("keep ", 0) == 0) {
      p.keepAside = line.substr(5) == "1";
    } else if (line.size() > 2 && (line[0] == 'R' || line[0] == 'N') && line[1] == ' ') {
      p.members.emplace_back(line[0] == 'R', plain(line.substr(2)));
    } else if (!line.empty()) {
      refuseMarker(marker, "a line of it cannot be read");
    }
  }
  if (!head || p.staging.empty() || p.aside.empty()) refuseMarker(marker, "it is incomplete");
  return p;
}

// Puts every member's old file back into the target and its new one back
// into staging, then removes staging, an empty aside folder and the marker.
void rollBack(Files& files, const Path& target, const Plan& p, const Path& marker) {
  const Path parent = parentOf(target);
  const Path staging = parent / p.staging, aside = parent / p.aside;
  for (auto it = p.members.rbegin(); it != p.members.rend(); ++it) {
    const auto& [replaces, name] = *it;
    const Path now = target / name, old = aside / name, fresh = staging / name;
    const bool oldAside = replaces && files.exists(old);
    // The member in the target is the staged one when its old file is
    // aside, or when it had none and staging no longer holds it.
    if ((oldAside || (!replaces && !files.exists(fresh))) && files.exists(now)) {
      files.createDirectories(staging);
      files.rename(now, fresh);
    }
    if (oldAside) files.rename(old, now);
  }
  files.syncDirectory(target);
  files.removeAll(staging);
  if (files.isDirectory(aside) && files.list(aside).empty()) files.removeAll(aside);
  files.remove(marker);
  files.syncDirectory(parent);
}

}  // namespace

Path FileSwap::markerOf(const Path& target) {
  return parentOf(target) / ("." + target.filename().string() + ".swap");
}

FileSwap::FileSwap(Files& files, Path target, FileSwapOptions options)
    : files_(files), target_(std::move(target)), keepAside_(options.keepAside) {
  staging_ = parentOf(target_) / freshName(target_, "staged");
  aside_ = options.aside.empty() ? parentOf(target_) / freshName(target_, "aside") : options.aside;
  if (aside_.parent_path() != parentOf(target_) && !(aside_.parent_path().empty() && parentOf(target_) == "."))
    throw Failure(err::InvalidArgument, "The aside folder " + aside_.string() + " must lie beside " +
                                            target_.string() + ".");
  files_.createDirectories(staging_);
}

FileSwap::~FileSwap() {
  if (committed_) return;
  try {
    files_.removeAll(staging_);
  } catch (...) {
  }
}

Path FileSwap::stage(const std::string& name) {
  const std::string plain = safePlainName(name);
  for (const std::string& n : names_)
    if (n == plain) return staging_ / plain;
  names_.push_back(plain);
  return staging_ / plain;
}

void FileSwap::commit() {
  const Path parent = parentOf(target_), marker = markerOf(target_);
  if (files_.exists(marker))
    throw Failure(err::FileInUse, "An unfinished file swap of " + target_.string() + " is pending (" +
                                      marker.string() + "); nothing was replaced.");
  Plan plan;
  plan.staging = staging_.filename().string();
  plan.aside = aside_.filename().string();
  plan.keepAside = keepAside_;
  for (const std::string& n : names_) {
    if (!files_.exists(staging_ / n))
      throw Failure(err::FileMissing, "The new file " + n + " for " + target_.string() + " was not staged.");
    plan.members.emplace_back(files_.exists(target_ / n), n);
  }
  if (plan.members.empty()) {
    files_.removeAll(staging_);
    committed_ = true;
    return;
  }
  if (files_.exists(aside_))
    throw Failure(err::InvalidArgument, "The aside folder " + aside_.string() + " exists already.");
  files_.syncDirectory(staging_);
  files_.createDirectories(aside_);
  try {
    files_.writeAll(marker, markerText(plan));
  } catch (const std::exception& e) {
    try {
      files_.removeAll(aside_);
      files_.removeAll(staging_);
    } catch (...) {
    }
    committed_ = true;
    throw Failure(err::AccessDenied, "The files of " + target_.string() + " could not be replaced (" + e.what() +
                                         "). Nothing was changed.");
  }
  // From here every way out leaves the old set or the new one.
  try {
    for (const auto& [replaces, name] : plan.members) {
      if (replaces) files_.rename(target_ / name, aside_ / name);
      files_.rename(staging_ / name, target_ / name);
    }
    files_.syncDirectory(target_);
    files_.syncDirectory(aside_);
    // While the marker stands the next start rolls the swap back; a marker
    // that cannot be removed must not undo, later, a swap reported as done.
    files_.remove(marker);
    files_.syncDirectory(parent);
  } catch (const std::exception& e) {
    const std::string why = e.what();
    try {
      rollBack(files_, target_, plan, marker);
    } catch (const std::exception& again) {
      committed_ = true;  // the marker owns staging and aside now
      throw Failure(err::AccessDenied, "The files of " + target_.string() + " could not be replaced (" + why +
                                           "), and putting the old ones back failed too (" + again.what() +
                                           "). The next start puts them back.");
    }
    committed_ = true;
    throw Failure(err::AccessDenied, "The files of " + target_.string() + " could not be replaced (" + why +
                                         "). Every file was put back as it was.");
  }
  committed_ = true;
  // Done: what is left is tidying, which a failure may leave for later.
  try {
    files_.removeAll(staging_);
    if (!keepAside_) files_.removeAll(aside_);
  } catch (...) {
  }
}

namespace {
// Staging and temporary aside folders of swaps that a kill cut short before
// their marker was written, or after it was removed, and the temporary of a
// marker whose writing was cut short.
void removeLeftovers(Files& files, const Path& target) {
  const std::string stem = "." + target.filename().string() + ".";
  const std::string markerTemp = "." + FileSwap::markerOf(target).filename().string() + ".tmp";
  for (const std::string& n : files.list(parentOf(target))) {
    const bool ours = n.rfind(stem + "staged-", 0) == 0 || n.rfind(stem + "aside-", 0) == 0 ||
                      (n.rfind(markerTemp, 0) == 0 && isStaleTemporaryName(n));
    if (!ours) continue;
    try {
      files.removeAll(parentOf(target) / n);
    } catch (const std::exception&) {
    }
  }
}
}  // namespace

bool FileSwap::recover(Files& files, const Path& target) {
  const Path marker = markerOf(target);
  if (!files.exists(marker)) {
    removeLeftovers(files, target);
    return false;
  }
  const Plan plan = parseMarker(files.readAll(marker), marker);
  // A folder of the marker that is a link would move files from elsewhere.
  for (const std::string& dir : {plan.staging, plan.aside}) {
    std::error_code ec;
    if (std::filesystem::is_symlink(parentOf(target) / dir, ec))
      refuseMarker(marker, "its folder " + dir + " is a link");
  }
  rollBack(files, target, plan, marker);
  removeLeftovers(files, target);
  return true;
}

}  // namespace zelkor
