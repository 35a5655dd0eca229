// The daily suggestions download against a loopback FTP server: the
// set-up leaves today's two tables empty, the click replaces all four, a
// failed or cut-off download leaves the old table in baze, and the click's
// test before the window opens.

#include <gtest/gtest.h>

#include "app/suggestions.h"
#include "support/netfolder.h"

namespace zelkor::app {
namespace {

using zelkor::testing::net::NetFolder;
using Codes = std::vector<std::string>;

const char* const kFiles[] = {"sel_today.dbf", "sel_slip_today.dbf", "sel_arhiva.dbf", "sel_slip_arhive.dbf"};

class SuggestionsTest : public ::testing::Test {
 protected:
  NetFolder net;
  void SetUp() override {
    net.useAccount();
    for (const char* f : kFiles) net.writeCodesTable(net.served() / f, {"S" + std::string(f).substr(4, 5), "0000000002"});
  }
  SuggestionsFetch fetch(bool click) {
    return fetchSuggestions(net.ctx().transfer(), net.files(), suggestionsJob(net.ctx(), click));
  }
  Codes codes(const char* f) { return net.codesOf(net.baze() / f); }
  bool inBaze(const char* f) { return net.files().exists(net.baze() / f); }
};

TEST_F(SuggestionsTest, SetUpFetchesTodaysTablesAndEmptiesThem) {
  SuggestionsFetch r = fetch(false);
  EXPECT_EQ(r.fetched, (Codes{"sel_today.dbf", "sel_slip_today.dbf"}));
  EXPECT_TRUE(r.failed.empty());
  emptyTodayTables(net.ctx());
  EXPECT_TRUE(codes("sel_today.dbf").empty());
  EXPECT_TRUE(codes("sel_slip_today.dbf").empty());
  EXPECT_FALSE(inBaze("sel_arhiva.dbf"));
  EXPECT_FALSE(inBaze("sel_slip_arhive.dbf"));
  EXPECT_FALSE(net.ctx().tables().isOpen(kSuggestionsSlot));
}

TEST_F(SuggestionsTest, ClickReplacesAllFourAndTheWindowMayOpen) {
  for (const char* f : kFiles) net.writeCodesTable(net.baze() / f, {"OLD"});
  SuggestionsFetch r = fetch(true);
  EXPECT_EQ(r.fetched.size(), 4u);
  for (const char* f : kFiles) {
    SCOPED_TRACE(f);
    EXPECT_EQ(codes(f), net.codesOf(net.served() / f));
  }
  EXPECT_TRUE(suggestionsReady(net.ctx()));
  EXPECT_TRUE(net.prompter.told().empty());
}

TEST_F(SuggestionsTest, NoConnectionAtAll) {
  // First start without a connection: the set-up changes nothing, and a
  // click finds nothing to show.
  net.ftp()->stop();
  SuggestionsFetch r = fetch(false);
  EXPECT_EQ(r.failed.size(), 2u);
  emptyTodayTables(net.ctx());
  EXPECT_TRUE(net.files().list(net.baze()).empty());
  fetch(true);
  EXPECT_FALSE(suggestionsReady(net.ctx()));
  ASSERT_EQ(net.prompter.told().size(), 1u);
  EXPECT_EQ(net.prompter.told()[0].icon, Icon::Information);
  EXPECT_EQ(net.prompter.told()[0].title, "Info,");
  EXPECT_EQ(net.prompter.told()[0].text, "Sorry, please try again later!");
}

TEST_F(SuggestionsTest, AnEarlierClickStillShowsWithoutConnection) {
  fetch(true);
  emptyTodayTables(net.ctx());  // the next start's set-up, offline
  net.ftp()->stop();
  SuggestionsFetch r = fetch(true);
  EXPECT_EQ(r.failed.size(), 4u);
  EXPECT_TRUE(suggestionsReady(net.ctx()));
  EXPECT_TRUE(codes("sel_today.dbf").empty());
  EXPECT_EQ(codes("sel_arhiva.dbf").size(), 2u);
}

TEST_F(SuggestionsTest, WhichMissingCopiesStopTheWindow) {
  fetch(true);
  for (const char* f : kFiles) {
    SCOPED_TRACE(f);
    const std::string kept = net.files().readAll(net.baze() / f);
    net.files().remove(net.baze() / f);
    net.prompter.clear();
    EXPECT_EQ(suggestionsReady(net.ctx()), std::string(f) == "sel_slip_arhive.dbf");
    net.files().writeAll(net.baze() / f, kept);
  }
}

TEST_F(SuggestionsTest, NoAccountTriesNothing) {
  net.ctx().state().server.vpusername.clear();
  SuggestionsJob job = suggestionsJob(net.ctx(), true);
  EXPECT_FALSE(job.download);
  SuggestionsFetch r = fetchSuggestions(net.ctx().transfer(), net.files(), job);
  EXPECT_TRUE(r.fetched.empty());
  EXPECT_EQ(r.failed.size(), 4u);
}

TEST_F(SuggestionsTest, AFailedDownloadLeavesTheOldTable) {
  net.writeCodesTable(net.baze() / "sel_today.dbf", {"KEEP1", "KEEP2"});
  const std::string old = net.files().readAll(net.baze() / "sel_today.dbf");

  // Not a table: refused.
  net.files().writeAll(net.served() / "sel_today.dbf", "<html>maintenance</html>");
  SuggestionsFetch r = fetch(false);
  EXPECT_EQ(r.fetched, (Codes{"sel_slip_today.dbf"}));
  EXPECT_EQ(net.files().readAll(net.baze() / "sel_today.dbf"), old);

  // Cut off: the server dies after a few hundred bytes of a long table.
  NetFolder dying(true, {.dieAfter = 700});
  dying.useAccount();
  Codes many;
  for (int i = 0; i < 500; ++i) many.push_back("M" + std::to_string(i));
  dying.writeCodesTable(dying.served() / "sel_today.dbf", many);
  dying.writeCodesTable(dying.baze() / "sel_today.dbf", {"KEEP1", "KEEP2"});
  SuggestionsFetch cut = fetchSuggestions(dying.ctx().transfer(), dying.files(), suggestionsJob(dying.ctx(), false));
  EXPECT_TRUE(cut.fetched.empty());
  EXPECT_EQ(dying.codesOf(dying.baze() / "sel_today.dbf"), (Codes{"KEEP1", "KEEP2"}));
  EXPECT_EQ(dying.files().list(dying.baze()), (Codes{"sel_today.dbf"}));  // no temporary file left

  // Without end: a server that streams a table and announces no size is
  // stopped at the most a daily table can hold, and the next file follows.
  NetFolder endless(true, {.endless = {"sel_today.dbf"}});
  endless.useAccount();
  endless.writeCodesTable(endless.served() / "sel_today.dbf", {"NEW"});
  endless.writeCodesTable(endless.served() / "sel_slip_today.dbf", {"SLIP"});
  endless.writeCodesTable(endless.baze() / "sel_today.dbf", {"KEEP1", "KEEP2"});
  SuggestionsFetch stopped =
      fetchSuggestions(endless.ctx().transfer(), endless.files(), suggestionsJob(endless.ctx(), false));
  EXPECT_EQ(stopped.fetched, (Codes{"sel_slip_today.dbf"}));
  ASSERT_EQ(stopped.failed.size(), 1u);
  EXPECT_NE(stopped.failed[0].find("larger than 65536 KB"), std::string::npos) << stopped.failed[0];
  EXPECT_EQ(endless.codesOf(endless.baze() / "sel_today.dbf"), (Codes{"KEEP1", "KEEP2"}));
  EXPECT_EQ(endless.files().list(endless.baze()), (Codes{"sel_slip_today.dbf", "sel_today.dbf"}));
}

TEST_F(SuggestionsTest, CancelStopsTheRest) {
  SuggestionsJob job = suggestionsJob(net.ctx(), true);
  CancelToken cancel;
  cancel.cancel();
  job.options.cancel = &cancel;
  SuggestionsFetch r = fetchSuggestions(net.ctx().transfer(), net.files(), job);
  EXPECT_TRUE(r.cancelled);
  EXPECT_TRUE(r.fetched.empty());
  EXPECT_TRUE(net.files().list(net.baze()).empty());
}

}  // namespace
}  // namespace zelkor::app
