/*
 * The constructor takes the table's bytes once, and afterKills puts them back before each trial,
 * so no trial starts from what an earlier one left behind.
 */
#include "support/faultysettings.h"

#include "data/coretables.h"
#include "support/faultyfiles.h"

namespace zelkor::testing {

FaultySettings::FaultySettings(Context& ctx, Files& real, Path dbf) : ctx_(ctx), real_(real), dbf_(std::move(dbf)) {
  ctx_.tables().at(slot::settings).saveAs(real_, dbf_);
  bytes_ = real_.readAll(dbf_);
}

std::vector<std::string> FaultySettings::afterKills(const std::function<void()>& write,
                                                    const std::vector<std::string>& keys) {
  std::vector<std::string> out;
  for (int nth = 1;; ++nth) {
    real_.writeAll(dbf_, bytes_);
    FaultyFiles faulty(real_);
    ctx_.tables().put(slot::settings, Table::open(faulty, dbf_));
    // Armed after the open, so that the count starts with the writer's own writes.
    faulty.killWrite(nth);
    try {
      write();
    } catch (const Failure&) {
    }
    // The faulty table goes before its files do.
    ctx_.tables().put(slot::settings, Table::open(real_, dbf_));
    std::string values;
    for (const std::string& key : keys) values += ctx_.settings().settingsread(key).value + "|";
    out.push_back(values);
    // No failure means that fewer than nth writes arrived: with three writes the result has four
    // entries, the last from the complete run.
    if (!faulty.failed()) break;
  }
  return out;
}

}  // namespace zelkor::testing
