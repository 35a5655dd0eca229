// The betting accounts: the checks of Add and Modify, renames by code, the
// delete cascade, code reuse and moves.

#include <gtest/gtest.h>

#include "betting/accounts.h"
#include "betting/betsfixture.h"

using namespace zelkor;
using namespace zelkor::betting;

namespace {

// The names come in the order activeAccounts returns the records, so comparing this list checks
// the order of the accounts as well as their presence.
std::vector<std::string> names(const Table& accounts) {
  std::vector<std::string> v;
  for (int r : activeAccounts(accounts)) v.push_back(accounts.str(accounts.field("account_n"), r));
  return v;
}

// The record from findAccount goes straight into num, so the name must belong to a stored account.
int codeOf(const Table& accounts, const std::string& name) {
  return int(accounts.num(accounts.field("account_c"), findAccount(accounts, name)));
}

TEST(BetAccounts, AddChecksTheName) {
  zelkor::testing::BetsFolder f;
  struct Case {
    std::string name;
    std::string refusal;  // the title, "" when accepted
  };
  // The cases share one folder and run in order, with accepted names staying in the table.
  // "Spaced" is refused because "  Spaced  " was stored without its blanks just before, while
  // "default" passes because names differ by case.
  const std::vector<Case> cases = {
      {std::string(30, 'a'), ""},
      {std::string(31, 'b'), "The name is too long."},
      {"   ", "The name is empty."},
      {"Default", "Account exists."},
      {"default", ""},
      {"  Spaced  ", ""},
      {"Spaced", "Account exists."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(addAccount(f.accounts(), c.name, "").title, c.refusal);
  }
  EXPECT_EQ(names(f.accounts()), (std::vector<std::string>{"Default", std::string(30, 'a'), "default", "Spaced"}));
  // Default holds 1, the thirty letters 2, "default" 3 and "Spaced" 4: the refused names in
  // between use up no code.
  EXPECT_EQ(codeOf(f.accounts(), "Spaced"), 4);
}

TEST(BetAccounts, ModifyRenamesTheBetsByCodeWithAddsChecks) {
  zelkor::testing::BetsFolder f;
  ASSERT_FALSE(addAccount(f.accounts(), "Second", "old"));
  const int bet = f.bet("Second", "FT 1", 2, 10);
  // The fixture writes account code 1 into a bet whatever the account's name, so the code is set
  // by hand here. Without it the rename, which finds bets by code, would miss this bet.
  f.mybets().setNum(f.mybets().field("account_c"), bet, codeOf(f.accounts(), "Second"));
  const int other = f.bet("Default", "FT 1", 2, 10);

  EXPECT_EQ(modifyAccount(f.accounts(), f.mybets(), "Second", std::string(31, 'x'), "").title, "The name is too long.");
  EXPECT_EQ(modifyAccount(f.accounts(), f.mybets(), "Second", "Default", "").title, "Account exists.");
  EXPECT_EQ(modifyAccount(f.accounts(), f.mybets(), "Second", "", "").title, "The name is empty.");
  EXPECT_EQ(modifyAccount(f.accounts(), f.mybets(), "Nobody", "X", "").title, "Info.");
  // An account may keep its own name without counting as its own duplicate, so the description can
  // be changed alone.
  EXPECT_FALSE(modifyAccount(f.accounts(), f.mybets(), "Second", "Second", "same name, new text"));
  EXPECT_FALSE(modifyAccount(f.accounts(), f.mybets(), "Second", "Renamed", "new"));
  EXPECT_EQ(f.mybets().str(f.mybets().field("account_n"), bet), "Renamed");
  // This bet still has code 1, the code of Default, so renaming "Second" must pass it by.
  EXPECT_EQ(f.mybets().str(f.mybets().field("account_n"), other), "Default");
  EXPECT_EQ(f.accounts().str(f.accounts().field("descriptio"), findAccount(f.accounts(), "Renamed")), "new");
}

TEST(BetAccounts, DeleteTakesEveryBetOfTheAccountAndDefaultIsKept) {
  zelkor::testing::BetsFolder f;
  ASSERT_FALSE(addAccount(f.accounts(), "default", ""));
  const int code = codeOf(f.accounts(), "default");
  for (int k = 0; k < 3; ++k) {
    const int r = f.bet("default", "FT 1", 2, 10);
    f.mybets().setNum(f.mybets().field("account_c"), r, code);
  }
  f.bet("Default", "FT 1", 2, 10);
  EXPECT_EQ(deleteAccount(f.accounts(), f.mybets(), "Default").text, "Default account can not be deleted!");
  EXPECT_FALSE(deleteAccount(f.accounts(), f.mybets(), "default"));
  // Four bets went in and the three carrying the deleted code are gone; the one of "Default" stays
  // although the two names differ only by case.
  EXPECT_EQ(f.mybets().count(), 1);
  EXPECT_EQ(names(f.accounts()), (std::vector<std::string>{"Default"}));
  // The largest code was deleted: the next account gets it again.
  ASSERT_FALSE(addAccount(f.accounts(), "Again", ""));
  EXPECT_EQ(codeOf(f.accounts(), "Again"), code);
  // Once renamed, the old "Default" can go.
  ASSERT_FALSE(modifyAccount(f.accounts(), f.mybets(), "Default", "Main", ""));
  EXPECT_FALSE(deleteAccount(f.accounts(), f.mybets(), "Main"));
  // The last bet was entered under "Default" with code 1. It goes with "Main", since a rename
  // keeps the code.
  EXPECT_EQ(f.mybets().count(), 0);
}

TEST(BetAccounts, MoveGivesTheBetsTheDestinationAndToItselfChangesNothing) {
  zelkor::testing::BetsFolder f;
  ASSERT_FALSE(addAccount(f.accounts(), "Second", ""));
  const int bet = f.bet("Default", "FT 1", 2, 10);
  // The version shows a write even when it stores equal values, which comparing the fields would
  // not reveal.
  const uint64_t before = f.mybets().version();
  EXPECT_FALSE(moveBets(f.accounts(), f.mybets(), "Default", "Default"));
  EXPECT_EQ(f.mybets().version(), before);
  EXPECT_FALSE(moveBets(f.accounts(), f.mybets(), "Default", "Second"));
  EXPECT_EQ(f.mybets().str(f.mybets().field("account_n"), bet), "Second");
  // A move must change the code along with the name: the rename below looks for code 2 and would
  // otherwise leave this bet as "Second".
  EXPECT_EQ(f.mybets().num(f.mybets().field("account_c"), bet), 2);
  // The moved bets follow their new account.
  ASSERT_FALSE(modifyAccount(f.accounts(), f.mybets(), "Second", "Third", ""));
  EXPECT_EQ(f.mybets().str(f.mybets().field("account_n"), bet), "Third");
  EXPECT_FALSE(deleteAccount(f.accounts(), f.mybets(), "Third"));
  EXPECT_EQ(f.mybets().count(), 0);
}

}  // namespace
