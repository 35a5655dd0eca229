#pragma once
// The betting accounts: add, rename, delete with all their bets, and move
// the bets of one account to another. Names are taken without surrounding
// blanks and compare with case ("default" is not "Default"). Every change
// is stored at once; bets follow their account by code.

#include <string>
#include <vector>

#include "betting/store.h"

namespace zelkor::betting {

// A refusal: the message's title and text; empty when the change was made.
struct Refusal {
  std::string title, text;
  explicit operator bool() const { return !text.empty(); }
};

// Active accounts in record order: their records.
std::vector<int> activeAccounts(const Table& accounts);
// The active account of that name; 0 when none.
int findAccount(const Table& accounts, std::string_view name);

// Not empty, at most 30 characters, no other active account of that name;
// the code is the largest + 1. `added` gets the new record.
Refusal addAccount(Table& accounts, std::string_view name, std::string_view description, int* added = nullptr);
// Renames the active account `selected` (and its bets, by code) with Add's
// checks: a longer or duplicate name would break the filter by name.
Refusal modifyAccount(Table& accounts, Table& mybets, std::string_view selected, std::string_view name,
                      std::string_view description);
// "Default" is refused; otherwise the account and all its bets go.
Refusal deleteAccount(Table& accounts, Table& mybets, std::string_view selected);
// Every bet of `from` takes the name and code of `to`.
Refusal moveBets(const Table& accounts, Table& mybets, std::string_view from, std::string_view to);

}  // namespace zelkor::betting
