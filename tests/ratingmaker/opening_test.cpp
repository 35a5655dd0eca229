// The opening and Return of the rating maker, the fold of the market
// groups and the game chooser, over a tiny match table and the work tables
// in a temporary baze.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "data/coretables.h"
#include "fixture.h"
#include "ratingmaker/eventsbook.h"
#include "ratingmaker/systembook.h"
#include "ratingmaker/tables.h"
#include "support/memodamage.h"

namespace zelkor::ratingmaker {
namespace {

using testing::Fixture;
using testing::Game;

// Opens one of the fixture's baze tables straight from its file, apart from the program's own
// table store. The checks made after Return use it to see what reached the disk, and read-only
// mode keeps them from changing it.
Table openFile(Fixture& fx, const char* name) {
  OpenOptions ro;
  ro.readOnly = true;
  return Table::open(fx.ctx().files(), fx.ctx().folders().baze / (std::string(name) + ".dbf"), ro);
}

// A system takes five records here, so A, B and C fill records 1 to 15 and B owns 6 to 10.
// Deleting 6 and 7 stands for a removal that stopped after two records; the opening has to finish
// it and warn the user.
TEST(RatingMakerOpening, ASystemWhoseRemovalWasCutShortGoesWholeAndIsToldOnce) {
  Fixture fx;
  const int game = fx.add({});
  {
    // The table is made and closed in this block, so the opening finds a finished file on disk
    // rather than a handle still held by the test.
    Table t = Table::create(fx.ctx().files(), fx.ctx().folders().baze / "ratingsys.dbf", ratingsysSchema());
    RatingSystemBook book(t);
    for (const char* name : {"A", "B", "C"}) ASSERT_EQ(book.save(name, SystemRows{}), SaveRefusal::None);
    // B's first two flags reached the file, the other three did not.
    t.remove(6);
    t.remove(7);
  }
  // The warning is matched by its full text, so other prompts from the opening don't disturb the
  // count.
  const std::string told = incompleteText("B");
  auto toldCount = [&] {
    return std::count_if(fx.prompter.prompts.begin(), fx.prompter.prompts.end(),
                         [&](const auto& p) { return p.text == told; });
  };
  openRatingMaker(fx.ctx(), fx.argsFor(game));
  EXPECT_EQ(toldCount(), 1);
  EXPECT_EQ(fx.prompter.prompts.back().icon, Icon::Warning);
  Table& t = fx.ctx().tables().at(slot::ratingsys);
  // The records stay in the file and are merely flagged: 15 in total, of which the 10 of A and C
  // are live. The removal doesn't shrink the table.
  EXPECT_EQ(t.recordCount(), 15);
  EXPECT_EQ(t.count(), 10);
  RatingSystemBook book(t);
  EXPECT_EQ(book.entries(), (std::vector<std::string>{"A", "C"}));
  // The name B must be free again after the cleanup, and saving it brings the live count back from
  // 10 to 15.
  EXPECT_EQ(book.save("B", SystemRows{}), SaveRefusal::None);
  returnRatingMaker(fx.ctx());
  EXPECT_EQ(openFile(fx, "ratingsys").count(), 15);

  // The second opening finds three whole systems, so the number of warnings stays at one.
  openRatingMaker(fx.ctx(), fx.argsFor(game));
  EXPECT_EQ(toldCount(), 1);
  returnRatingMaker(fx.ctx());
}

// The choices remembered from the last window come in through the arguments. They must reach the
// sample settings, the labels and the program state that the next window starts from.
TEST(RatingMakerOpening, TheEloWidthTheCaptionAndTheLastChoices) {
  Fixture fx;
  const int played = fx.add({.scor1 = 2, .scor2 = 1, .scorp1 = 1, .scorp2 = 0, .elohome = 1712, .eloaway = 1650});
  OpeningArgs a = fx.argsFor(played, 1);
  // A last width of 40 is passed in, yet this opening samples with 75. The state checked below
  // still keeps the 40, so the width in use and the remembered width are separate values.
  a.vlratingvlastelodiff = 40;
  a.vlratingvlastspn = 3;
  a.vlratingvlastcmb = 2;
  a.vlratingvlasteloh = 0;
  a.vlratingvlasteloa = 1;
  a.vlratingvlasthtft = 3;
  RatingMakerState s = openRatingMaker(fx.ctx(), a);
  EXPECT_EQ(s.sample.eloWidth, 75);
  EXPECT_EQ(s.caption, "Alder - Birch  2-1 (1-0)");
  EXPECT_EQ(s.eloLabel, "1712/1650");
  EXPECT_EQ(s.vpleague, "0101");
  EXPECT_EQ(s.vpsezonul, "25");
  EXPECT_EQ(s.vpsezonulv, "25");
  // The remembered choices arrive as plain numbers: 2 for the range becomes All, 3 for the goals
  // type becomes Minutes, and the ELO switches 0 and 1 become false and true.
  EXPECT_EQ(s.sample.range, SeasonRange::All);
  EXPECT_EQ(s.sample.seasonsBack, 3);
  EXPECT_FALSE(s.sample.homeElo);
  EXPECT_TRUE(s.sample.awayElo);
  EXPECT_EQ(s.sample.type, GoalsType::Minutes);
  const auto& last = fx.ctx().state().ratingMaker;
  EXPECT_EQ(last.vpratingvlastspn, 3);
  EXPECT_EQ(last.vpratingvlastcmb, 2);
  EXPECT_EQ(last.vpratingvlasteloh, 0);
  EXPECT_EQ(last.vpratingvlasteloa, 1);
  EXPECT_EQ(last.vpratingvlastelodiff, 40);
  EXPECT_EQ(last.vpratingvlasthtft, 3);
  returnRatingMaker(fx.ctx());

  // The value-rating list's flag 0: the width it gives.
  a.vlupcoming = 0;
  // With state S the caption leaves out the score, although the match record still holds 2-1.
  a.vlstare = "S";
  s = openRatingMaker(fx.ctx(), a);
  EXPECT_EQ(s.sample.eloWidth, 40);
  EXPECT_EQ(s.caption, "Alder - Birch");
  returnRatingMaker(fx.ctx());

  // Scores of ten or more have a star; an ELO of five digits is written
  // in full.
  EXPECT_EQ(gameCaption(" Alder ", "Birch  ", "J", 10, 2, 4, 1), "Alder - Birch  *-2 (4-1)");
  // The home rating is padded to four places, so 987 gets a leading blank, while 12345 overflows
  // the width and isn't cut.
  EXPECT_EQ(eloLabel(987, 12345), " 987/12345");
}

// The fixture starts without the work tables. One opening has to create them, open the six slots
// and fill the empty rating table with its fixed rows.
TEST(RatingMakerOpening, MissingTablesAreCreatedAndAnEmptyRatingGetsItsRows) {
  Fixture fx;
  openRatingMaker(fx.ctx(), fx.argsFor(fx.add({})));
  TableStore& store = fx.ctx().tables();
  for (int s : {slot::rating, slot::rating0, slot::ratingev, slot::meciurigridrs21, slot::meciurigridrs22,
                slot::ratingsys})
    EXPECT_TRUE(store.isOpen(s)) << s;
  EXPECT_EQ(store.at(slot::rating).count(), kRatingRows);
  // The display copy lives in memory, which is why rating0 is among the open slots but not among
  // the files checked below.
  EXPECT_FALSE(store.at(slot::rating0).onDisk());
  for (const char* file : {"rating", "ratingev", "meciurigridrs21", "meciurigridrs22", "ratingsys"})
    EXPECT_TRUE(fx.ctx().files().exists(fx.ctx().folders().baze / (std::string(file) + ".dbf"))) << file;
  EXPECT_TRUE(fx.ctx().files().exists(fx.ctx().folders().baze / "ratingev.fpt"));
  returnRatingMaker(fx.ctx());
  // The rows must survive closing too, so the count is taken again from the file itself.
  EXPECT_EQ(openFile(fx, "rating").count(), kRatingRows);
}

// A damaged work table must stop the opening with a message that names the file, and the six slots
// must be closed afterwards, whichever of them had been opened before the failure.
TEST(RatingMakerOpening, ATableThatDoesNotOpenIsNamedAndNothingStaysOpen) {
  Fixture fx;
  const int game = fx.add({});
  {
    std::ofstream out((fx.ctx().folders().baze / "ratingsys.dbf").string(), std::ios::binary);
    out << "this is no table";
  }
  try {
    openRatingMaker(fx.ctx(), fx.argsFor(game));
    // Reached if the opening accepts the damaged file; without it a missing exception would go
    // unnoticed.
    FAIL() << "the opening went on";
  } catch (const Failure& e) {
    EXPECT_NE(e.message().find("ratingsys.dbf"), std::string::npos) << e.message();
  }
  for (int s : {slot::rating, slot::rating0, slot::ratingev, slot::meciurigridrs21, slot::meciurigridrs22,
                slot::ratingsys})
    EXPECT_FALSE(fx.ctx().tables().isOpen(s)) << s;
}

// A description is an optional comment: one the memo file lost costs the
// event its description only, once; every other table still refuses damage.
TEST(RatingMakerOpening, AnEventWhoseDescriptionIsLostOpensWithAnEmptyOne) {
  Fixture fx;
  const int game = fx.add({});
  openRatingMaker(fx.ctx(), fx.argsFor(game));
  EventsBook book(fx.ctx().tables().at(slot::ratingev));
  // Events are numbered from 1 in the order they are added, so Red card is event 2 and also record
  // 2 of the table.
  for (const char* name : {"Rain", "Red card", "Derby"})
    ASSERT_GT(book.add(fx.prompter, {name, std::string("about ") + name, {10, 0, 0, 0}}), 0);
  returnRatingMaker(fx.ctx());
  const Path ratingev = fx.ctx().folders().baze / "ratingev.dbf";
  // The damage is done to the closed file. It touches the description pointer of record 2 alone,
  // which leaves Rain and Derby as a check that their texts are still read.
  zelkor::testing::pointMemoPastItsFile(fx.ctx().files(), ratingev, "descriptio", 2, 80);

  RatingMakerState s = openRatingMaker(fx.ctx(), fx.argsFor(game));
  EXPECT_EQ(s.lostDescriptions, std::vector<std::string>{"Red card"});
  EventsBook opened(fx.ctx().tables().at(slot::ratingev));
  EXPECT_EQ(opened.names(), (std::vector<std::string>{"Rain", "Red card", "Derby"}));
  EXPECT_EQ(opened.event(1).description, "about Rain");
  // The lost text becomes an empty string, while the name and the effects, stored in the table
  // itself, come through unchanged.
  EXPECT_EQ(opened.event(2).description, "");
  EXPECT_EQ(opened.event(2).effects, (Effects{10, 0, 0, 0}));
  EXPECT_EQ(opened.event(3).description, "about Derby");
  returnRatingMaker(fx.ctx());
  // Told once: the file no longer points past its memo file.
  EXPECT_TRUE(openRatingMaker(fx.ctx(), fx.argsFor(game)).lostDescriptions.empty());
  returnRatingMaker(fx.ctx());

  // One lost description gives singular wording; the next check has two names, quoted and joined
  // by a comma, with plural wording.
  EXPECT_EQ(lostDescriptionsText({"Red card"}),
            "The description of the event \"Red card\" could not be read: the events' memo file (ratingev.fpt) is "
            "damaged there.\n\nThe event now has an empty description; its name and effects are as they were.");
  EXPECT_EQ(lostDescriptionsText({"Rain", "Derby"}),
            "The descriptions of the events \"Rain\", \"Derby\" could not be read: the events' memo file "
            "(ratingev.fpt) is damaged there.\n\nThese events now have empty descriptions; their names and effects "
            "are as they were.");
  // With nothing lost the text is empty, so a caller can tell from the text itself that there is
  // nothing to report.
  EXPECT_EQ(lostDescriptionsText({}), "");
}

// The events' memo file gone (from the backup too): the window opens with
// every event, a new empty memo file takes the descriptions to come, and
// the loss is told once, as a missing file.
TEST(RatingMakerOpening, AMissingEventsMemoFileIsMadeAnew) {
  Fixture fx;
  const int game = fx.add({});
  openRatingMaker(fx.ctx(), fx.argsFor(game));
  {
    EventsBook book(fx.ctx().tables().at(slot::ratingev));
    // Rain has a description and Red card has none. With the memo file gone, Rain alone has lost
    // something, so the list of losses below must not name Red card.
    for (const char* name : {"Rain", "Red card"})
      ASSERT_GT(book.add(fx.prompter, {name, std::string(name) == "Rain" ? "about Rain" : "", {10, 0, 0, 0}}), 0);
  }
  returnRatingMaker(fx.ctx());
  const Path memo = fx.ctx().folders().baze / "ratingev.fpt";
  ASSERT_TRUE(fx.ctx().files().exists(memo));
  // The file is deleted after Return, when the tables are closed; the table with the names and
  // effects stays in place.
  fx.ctx().files().remove(memo);

  RatingMakerState s = openRatingMaker(fx.ctx(), fx.argsFor(game));
  EXPECT_EQ(s.lostDescriptions, std::vector<std::string>{"Rain"});
  // This flag separates a missing file from a damaged one, and the user is told a different reason
  // for each.
  EXPECT_TRUE(s.descriptionsFileMissing);
  EXPECT_TRUE(fx.ctx().files().exists(memo));
  {
    EventsBook book(fx.ctx().tables().at(slot::ratingev));
    EXPECT_EQ(book.names(), (std::vector<std::string>{"Rain", "Red card"}));
    EXPECT_EQ(book.event(1).description, "");
    // Adding Derby proves that the new memo file can be written to, not merely that it exists. Its
    // text is read back after another Return and opening.
    ASSERT_GT(book.add(fx.prompter, {"Derby", "about Derby", {0, 5, 0, 0}}), 0);
  }
  returnRatingMaker(fx.ctx());
  s = openRatingMaker(fx.ctx(), fx.argsFor(game));
  // The loss isn't reported again, because Rain now has a valid empty description in the table.
  EXPECT_TRUE(s.lostDescriptions.empty());
  EXPECT_EQ(EventsBook(fx.ctx().tables().at(slot::ratingev)).event(3).description, "about Derby");
  returnRatingMaker(fx.ctx());

  // The second argument selects the wording for a missing file; the closing sentence is the same
  // as for a damaged one.
  EXPECT_EQ(lostDescriptionsText({"Rain"}, true),
            "The description of the event \"Rain\" could not be read: the events' memo file (ratingev.fpt) is "
            "missing; an empty one was made.\n\nThe event now has an empty description; its name and effects are "
            "as they were.");
}

// Return treats the tables differently: the two game lists lose their rows, while the events, the
// rating systems and the edited market rows are kept. One row or value is written to each of these
// tables first, so that both outcomes can be seen on disk.
TEST(RatingMakerOpening, ReturnEmptiesBothListsOnDiskAndKeepsTheOtherTables) {
  Fixture fx;
  const int game = fx.add({});
  // The flag is set by hand to stand for an open window, so that the check after Return shows it
  // being cleared.
  fx.ctx().state().windows.vpRatingFormIsOpen = 1;
  openRatingMaker(fx.ctx(), fx.argsFor(game));
  TableStore& store = fx.ctx().tables();
  for (int s : {slot::meciurigridrs21, slot::meciurigridrs22}) {
    Table& t = store.at(s);
    t.setStr(t.field("txtechipa1"), t.append(), "Alder");
  }
  Table& events = store.at(slot::ratingev);
  events.setStr(events.field("nume"), events.append(), "Red card");
  Table& systems = store.at(slot::ratingsys);
  systems.setStr(systems.field("name"), systems.append(), "Mine");
  Table& rating = store.at(slot::rating);
  rating.setNum(rating.field("prob"), 3, 55.5);
  returnRatingMaker(fx.ctx());

  for (int s : {slot::rating, slot::rating0, slot::ratingev, slot::meciurigridrs21, slot::meciurigridrs22,
                slot::ratingsys})
    EXPECT_FALSE(store.isOpen(s)) << s;
  EXPECT_EQ(fx.ctx().state().windows.vpRatingFormIsOpen, 0);
  // This is recordCount and not count: the rows must be gone from the file, since rows merely
  // flagged as deleted would still be counted here.
  EXPECT_EQ(openFile(fx, "meciurigridrs21").recordCount(), 0);
  EXPECT_EQ(openFile(fx, "meciurigridrs22").recordCount(), 0);
  EXPECT_EQ(openFile(fx, "ratingev").count(), 1);
  EXPECT_EQ(openFile(fx, "ratingsys").count(), 1);
  const Table kept = openFile(fx, "rating");
  // The edited probability in record 3 reads back unchanged, so Return saves the market table
  // instead of resetting it.
  EXPECT_EQ(kept.num(kept.field("prob"), 3), 55.5);

  // The next opening finds the lists as Return left them and empties the
  // display copy.
  openRatingMaker(fx.ctx(), fx.argsFor(game));
  EXPECT_EQ(store.at(slot::rating0).count(), 0);
  EXPECT_EQ(store.at(slot::ratingev).count(), 1);
  returnRatingMaker(fx.ctx());
}

// ---- folds ----

struct Shown {
  // Holds a reference and no copy, so names() shows the table as it is at the moment of the call,
  // and the table has to outlive this object.
  const Table& t;
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    const Field m = t.field("market");
    t.forEach([&](int r) { out.push_back(t.str(m, r)); });
    return out;
  }
};

// The rating table holds the groups with their show flags, and the display table receives the
// visible rows. A click changes flags, a refill makes the change visible, and the flags must
// survive Return and a new opening.
TEST(RatingMakerFolds, HeaderClicksFoldAndUnfoldAndTheStateOutlivesTheWindow) {
  Fixture fx;
  const int game = fx.add({});
  openRatingMaker(fx.ctx(), fx.argsFor(game));
  TableStore& store = fx.ctx().tables();
  Table& rating = store.at(slot::rating);
  Table& shown = store.at(slot::rating0);
  refillDisplay(rating, shown);
  // Four groups unfolded, the handicap folded: 4 "-" headers, 43 markets
  // and the "+" header of the handicap.
  EXPECT_EQ(shown.count(), 4 + 3 + 10 + 4 + 26 + 1);
  EXPECT_EQ(Shown{shown}.names()[0], " - Match result");
  // Rows count from 0 here. The groups before the handicap take 1 + 3, 1 + 10 and 1 + 4 rows,
  // which makes 20, so its header is at index 20.
  EXPECT_EQ(Shown{shown}.names()[20], " + Asian handicap");

  // One click and its result: changes is what foldGroup must return, and rows is the display count
  // after the refill.
  struct Step {
    const char* name;
    int level1;
    bool changes;
    int rows;
  };
  // The steps run on the same table, each from the state the one before left, so their order
  // matters. Folding swaps a group's \"-\" header for its \"+\" header, so the number of headers
  // stays the same and just the members come or go: 48 + 34 = 82 for the handicap, 82 - 3 = 79 for
  // the match result.
  const Step steps[] = {
      {"the handicap unfolds", 4, true, 48 + 34},
      {"a market row changes nothing", 0, false, 82},
      {"no such group", 9, false, 82},
      {"the match result folds", 1, true, 82 - 3},
      {"and unfolds again", 1, true, 82},
      {"the handicap folds", 4, true, 48},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(foldGroup(rating, s.level1), s.changes);
    // foldGroup is given the rating table alone, so the display shows the old rows until it is
    // refilled.
    refillDisplay(rating, shown);
    EXPECT_EQ(shown.count(), s.rows);
  }
  foldGroup(rating, 5);  // the correct scores folded
  returnRatingMaker(fx.ctx());
  openRatingMaker(fx.ctx(), fx.argsFor(game));
  refillDisplay(store.at(slot::rating), store.at(slot::rating0));
  const auto names = Shown{store.at(slot::rating0)}.names();
  // Five headers and the 3 + 10 + 4 members of the unfolded groups make 22 rows. The handicap was
  // left folded by the last step and the correct scores by the click after it.
  ASSERT_EQ(names.size(), 4u + 3 + 10 + 4 + 1);
  EXPECT_EQ(names.back(), " + Correct score");
  returnRatingMaker(fx.ctx());
}

TEST(RatingMakerFolds, DamagedFlagsAreRepairedSoNoClickHidesAGroup) {
  Fixture fx;
  const int game = fx.add({});
  openRatingMaker(fx.ctx(), fx.argsFor(game));
  Table& rating = fx.ctx().tables().at(slot::rating);
  const Field show = rating.field("show"), market = rating.field("market");
  rating.setFlag(show, 1, true);    // both match-result headers shown
  rating.setFlag(show, 7, false);   // neither goal-line header shown
  rating.setFlag(show, 9, false);   // one goal line hidden
  rating.setFlag(show, 30, true);   // one handicap row shown in the folded group
  rating.setStr(market, 61, "Correct score");  // the "-" header lost its sign
  rating.setFlag(show, 62, false);
  // Return stores the damaged flags, and the opening after it does the repair, so the test needs
  // the pair of calls.
  returnRatingMaker(fx.ctx());
  openRatingMaker(fx.ctx(), fx.argsFor(game));
  Table& repaired = fx.ctx().tables().at(slot::rating);
  // Match result: "-" shown, so unfolded, the "+" header hidden.
  EXPECT_FALSE(repaired.flag(show, 1));
  EXPECT_TRUE(repaired.flag(show, 2));
  // Goal lines: no header shown: folded, members hidden.
  EXPECT_TRUE(repaired.flag(show, 6));
  EXPECT_FALSE(repaired.flag(show, 7));
  for (int r = 8; r <= 17; ++r) EXPECT_FALSE(repaired.flag(show, r)) << r;
  EXPECT_FALSE(repaired.flag(show, 30));
  // Correct score: the header without its partner and the members shown,
  // and no click folds them away.
  for (int r = 60; r <= 87; ++r) EXPECT_TRUE(repaired.flag(show, r)) << r;
  // A group without its pair of headers can't be folded: once its members were hidden, there would
  // be no row to click to bring them back.
  EXPECT_FALSE(foldGroup(repaired, 5));
  // Each sound group still folds and unfolds.
  EXPECT_TRUE(foldGroup(repaired, 2));
  for (int r = 8; r <= 17; ++r) EXPECT_TRUE(repaired.flag(show, r)) << r;
  returnRatingMaker(fx.ctx());
}

// ---- the chooser ----

TEST(RatingMakerChooser, TheWeekWithoutPostponedGamesByDateThenTableOrder) {
  // The week starting on 1 March takes in both that day and 8 March; 28 February and 9 March fall
  // just outside. A played game stays in the list, and the postponed one is left out.
  Fixture fx;
  fx.add({.date = "2025-03-05", .stare = "S", .home = "Later", .away = "Day"});
  fx.add({.date = "2025-03-01", .stare = "J", .home = "Today", .away = "Played"});
  fx.add({.date = "2025-03-02", .stare = "P", .home = "Put", .away = "Off"});
  fx.add({.date = "2025-03-08", .stare = "S", .home = "Last", .away = "Day"});
  fx.add({.date = "2025-03-09", .stare = "S", .home = "Too", .away = "Late"});
  fx.add({.date = "2025-02-28", .stare = "J", .home = "Too", .away = "Early"});
  // Same day as the first record added. The two keep their table order, so Later comes before
  // Same.
  fx.add({.date = "2025-03-05", .stare = "S", .home = "Same", .away = "Day"});
  const auto week = weekGames(fx.matches(), fx.cache.matches, Date::fromYmd(2025, 3, 1));
  std::vector<std::string> items;
  for (const auto& g : week) items.push_back(g.item);
  EXPECT_EQ(items, (std::vector<std::string>{"01/03/25 Today - Played", "05/03/25 Later - Day", "05/03/25 Same - Day",
                                             "08/03/25 Last - Day"}));
  EXPECT_TRUE(weekGames(fx.matches(), fx.cache.matches, Date::fromYmd(2025, 4, 1)).empty());
}

TEST(RatingMakerChooser, TheChosenMatchIsFoundByItsRecordAndBringsItsOwnState) {
  Fixture fx;
  const int opened = fx.add({.season = "25", .date = "2025-02-20", .scor1 = 2, .scor2 = 1, .scorp1 = 1});
  // This is record 2, with another league, season and ratings than the opened game, so that values
  // left over from the opened game would show. The home name contains \" - \" itself, so the
  // item's text can't be split reliably into two teams.
  fx.add({.season = "24", .date = "2025-03-03", .elohome = 1600, .eloaway = 1400, .league = "0202", .stare = "S",
          .home = "Saint-Etienne - B", .away = "Lyon"});
  RatingMakerState s = openRatingMaker(fx.ctx(), fx.argsFor(opened));
  const auto week = weekGames(fx.matches(), fx.cache.matches, Date::fromYmd(2025, 3, 1));
  // The opened game was played on 20 February, before the week, so the second record is the one
  // entry.
  ASSERT_EQ(week.size(), 1u);
  EXPECT_EQ(week[0].item, "03/03/25 Saint-Etienne - B - Lyon");
  ASSERT_TRUE(chooseGame(fx.matches(), week[0], s));
  EXPECT_EQ(s.vpcodmeci, "0202000002");
  EXPECT_EQ(s.vpleague, "0202");
  EXPECT_EQ(s.vpstare, "S");
  EXPECT_EQ(s.vpsezonul, "24");
  EXPECT_EQ(s.vpsezonulv, "24");
  EXPECT_EQ(s.vpelohomeo, 1600);
  EXPECT_EQ(s.vpdatameci, Date::fromYmd(2025, 3, 3));
  EXPECT_EQ(s.caption, "Saint-Etienne - B - Lyon");
  EXPECT_EQ(s.eloLabel, "1600/1400");

  // A record that moved is found by its code; a code that is gone finds
  // nothing and changes nothing.
  WeekGame moved = week[0];
  moved.record = 1;
  // Record 1 holds another match's code, so the stored record number is not accepted, and the
  // search by code arrives at record 2.
  EXPECT_EQ(recordOf(fx.matches(), moved), 2);
  WeekGame gone = week[0];
  // No record has this code, so the choice is refused and the state keeps the match chosen before.
  gone.codmeci = "0909999999";
  const RatingMakerState before = s;
  EXPECT_FALSE(chooseGame(fx.matches(), gone, s));
  EXPECT_EQ(s.vpcodmeci, before.vpcodmeci);
  returnRatingMaker(fx.ctx());
}

}  // namespace
}  // namespace zelkor::ratingmaker
