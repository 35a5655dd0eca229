/*
 * Keeps the accounts table and the account name and code copied into each bet in step. Callers
 * name an account by its text; findAccount turns that into a record number, the record gives the
 * code, and the code selects the bets to rewrite or remove. Checks run before the first write, so
 * a returned refusal means that neither table was changed. Record 0 stands for "no such account"
 * throughout.
 */
#include "betting/accounts.h"
#include "data/storednumber.h"

#include <algorithm>

#include "platform/text.h"

namespace zelkor::betting {

using text::trim;

namespace {

constexpr int kMaxName = 30;

int utf8Length(std::string_view s) {
  // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so letters and not bytes
  // meet the limit: "é" is the two bytes C3 A9 and counts as one.
  return int(std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// `except` is the record that may already hold the name: 0 when adding, as no record has that
// number, and the account's own record when modifying, so that changing only the description is
// not refused as a duplicate. Expects `name` already trimmed.
Refusal checkName(const Table& accounts, std::string_view name, int except) {
  if (name.empty()) return {"The name is empty.", "The name can not be empty."};
  if (utf8Length(name) > kMaxName) return {"The name is too long.", "The name can not be longer than 30 characters."};
  const int same = findAccount(accounts, name);
  if (same && same != except) return {"Account exists.", "An account with the same name exists already!"};
  return {};
}

Refusal somethingWrong() {
  return {"Info.", "Something went wrong. Please retry this operation!\nPlease contact me if this happens again!"};
}

// Each bet of account code `code` rewritten by `change`, one record write
// each.
template <class Change> void forBetsOf(Table& mybets, int code, Change change) {
  const BetFields b(mybets);
  // The matching records are collected before the first write, so a change may overwrite
  // `account_c`, the very field they were selected by, as moveBets does.
  for (int r : mybets.select([&](int rec) { return storedInt(mybets, b.account_c, rec) == code; }))
    mybets.updateRecord(r, [&](Table& t, int rec) { change(t, rec, b); });
}

}  // namespace

std::vector<int> activeAccounts(const Table& accounts) {
  const AccountFields f(accounts);
  return accounts.select([&](int r) { return accounts.flag(f.account_a, r); });
}

int findAccount(const Table& accounts, std::string_view name) {
  const AccountFields f(accounts);
  const std::string_view want = trim(name);
  // Inactive accounts do not match, so their names can be given to a new account. Field and
  // argument are both trimmed, since the raw field may carry padding.
  return accounts.locate(
      [&](int r) { return accounts.flag(f.account_a, r) && trim(accounts.raw(f.account_n, r)) == want; });
}

Refusal addAccount(Table& accounts, std::string_view rawName, std::string_view description, int* added) {
  const std::string_view name = trim(rawName);
  if (Refusal no = checkName(accounts, name, 0)) return no;
  const AccountFields f(accounts);
  double largest = 0;
  // Inactive accounts count here too, so a new account does not take over their code and with it
  // their bets. Codes 1, 2 and 5 give 6; an empty table gives 1.
  accounts.forEach([&](int r) { largest = std::max(largest, accounts.num(f.account_c, r)); });
  const int r = accounts.appendFilled([&](Table& t, int rec) {
    t.setNum(f.account_c, rec, largest + 1);
    t.setStr(f.account_n, rec, name);
    t.setFlag(f.account_a, rec, true);
    t.setStr(f.descriptio, rec, t.fit(f.descriptio, trim(description)));
  });
  if (added) *added = r;
  return {};
}

Refusal modifyAccount(Table& accounts, Table& mybets, std::string_view selected, std::string_view rawName,
                      std::string_view description) {
  const std::string_view name = trim(rawName);
  if (name.empty()) return {"The name is empty.", "The name can not be empty."};
  const int rec = findAccount(accounts, selected);
  if (!rec) return somethingWrong();
  // This check needs the account's own record as its exception, so it has to follow the lookup;
  // the empty name is tested earlier to get its own message even when `selected` is not found.
  if (Refusal no = checkName(accounts, name, rec)) return no;
  const AccountFields f(accounts);
  const int code = storedInt(accounts, f.account_c, rec);
  accounts.updateRecord(rec, [&](Table& t, int r) {
    t.setStr(f.account_n, r, name);
    t.setStr(f.descriptio, r, t.fit(f.descriptio, trim(description)));
  });
  // The bets carry a copy of the name, and the tracker's filter selects by that copy, so they must
  // be renamed along with the account. The code stays the same.
  forBetsOf(mybets, code, [&](Table& t, int r, const BetFields& b) { t.setStr(b.account_n, r, name); });
  return {};
}

Refusal deleteAccount(Table& accounts, Table& mybets, std::string_view selected) {
  if (trim(selected) == "Default") return {"Info.", "Default account can not be deleted!"};
  const int rec = findAccount(accounts, selected);
  if (!rec) return somethingWrong();
  const AccountFields f(accounts);
  const int code = storedInt(accounts, f.account_c, rec);
  // The bets first: a kill in between leaves an account without bets,
  // never bets without their account.
  const Field ac = mybets.field("account_c");
  const std::vector<int> bets = mybets.select([&](int r) { return storedInt(mybets, ac, r) == code; });
  if (!bets.empty()) {
    for (int r : bets) mybets.remove(r);
    // Packing closes the gaps left by removed records, so the numbers in `bets` must not be used
    // after it. `rec` belongs to the other table and stays good for the removal below.
    mybets.pack();
  }
  accounts.remove(rec);
  accounts.pack();
  return {};
}

Refusal moveBets(const Table& accounts, Table& mybets, std::string_view from, std::string_view to) {
  const int src = findAccount(accounts, from), dst = findAccount(accounts, to);
  if (!src || !dst) return somethingWrong();
  const AccountFields f(accounts);
  const int fromCode = storedInt(accounts, f.account_c, src), toCode = storedInt(accounts, f.account_c, dst);
  // Moving an account's bets to itself succeeds without writing a record.
  if (fromCode == toCode) return {};
  const std::string toName(trim(accounts.raw(f.account_n, dst)));
  forBetsOf(mybets, fromCode, [&](Table& t, int r, const BetFields& b) {
    // Name and code change in the same record write, so no stored bet pairs the name of one
    // account with the code of the other.
    t.setStr(b.account_n, r, toName);
    t.setNum(b.account_c, r, toCode);
  });
  return {};
}

}  // namespace zelkor::betting
