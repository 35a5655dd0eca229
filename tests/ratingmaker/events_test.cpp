// The named events table behind the events dialog: each refusal and
// question of Add, Modify and Delete, the names compared as stored, and a
// Delete that leaves no removed record in the file (read back by
// python3-dbfread with its memo).
#include <gtest/gtest.h>

#include "fixture.h"
#include "ratingmaker/eventsbook.h"
#include "support/tempdir.h"

namespace zelkor::ratingmaker {
namespace {

using testing::Fixture;

struct EventsFixture : Fixture {
  EventsFixture() { openRatingMaker(ctx(), argsFor(add({.stare = "S"}))); }
  ~EventsFixture() { returnRatingMaker(ctx()); }
  Table& table() { return ctx().tables().at(slot::ratingev); }
  EventsBook book() { return EventsBook(table()); }
};

NamedEvent ev(std::string name, Effects e, std::string description = {}) { return {std::move(name), std::move(description), e}; }

TEST(RatingMakerEventsTable, AddRefusesWhatThePartRefuses) {
  EventsFixture fx;
  EventsBook b = fx.book();
  struct Case {
    const char* name;
    NamedEvent editors;
    int position;  // 0 refused
    const char* told;
  };
  const Case cases[] = {
      {"blanks only", ev("   ", {10, 0, 0, 0}), 0, "Event name: Please write the event's name."},
      {"no effect", ev("Rain", {0, 0, 0, 0}), 0, "Info.: This event has no effect on attack or defence."},
      {"first", ev("  Rain  ", {10, 0, 0, 0}, "  wet pitch  "), 1, nullptr},
      {"same name trimmed", ev("Rain ", {5, 0, 0, 0}), 0, "Save event.: You have this event already!"},
      {"letter case counts", ev("rain", {5, 0, 0, 0}), 2, nullptr},
      {"only away defence -10", ev("Wind", {0, 0, 0, -10}), 3, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(b.add(fx.prompter, c.editors), c.position);
    const std::vector<std::string> told = fx.prompter.take();
    if (c.told) { EXPECT_EQ(told, std::vector<std::string>{c.told}); }
    else { EXPECT_TRUE(told.empty()); }
  }
  EXPECT_EQ(b.names(), (std::vector<std::string>{"Rain", "rain", "Wind"}));
  const NamedEvent first = b.event(1);
  EXPECT_EQ(first.description, "wet pitch");
  EXPECT_EQ(first.effects, (Effects{10, 0, 0, 0}));
  EXPECT_EQ(b.event(3).effects, (Effects{0, 0, 0, -10}));
  EXPECT_EQ(b.effectsOf({3, 1, 9}), (std::vector<Effects>{{0, 0, 0, -10}, {10, 0, 0, 0}}));

  // A name longer than the field is compared as stored: its first 40
  // characters.
  const std::string long1 = std::string(40, 'x') + "one", long2 = std::string(40, 'x') + "two";
  EXPECT_EQ(b.add(fx.prompter, ev(long1, {5, 0, 0, 0})), 4);
  EXPECT_EQ(b.add(fx.prompter, ev(long2, {5, 0, 0, 0})), 0);
  EXPECT_EQ(fx.prompter.take(), std::vector<std::string>{"Save event.: You have this event already!"});
}

TEST(RatingMakerEventsTable, ModifyAndDeleteAskAndCheck) {
  EventsFixture fx;
  EventsBook b = fx.book();
  // An empty table: nothing to modify or delete, and no question.
  EXPECT_FALSE(b.modify(fx.prompter, 1, ev("x", {5, 0, 0, 0})));
  EXPECT_FALSE(b.remove(fx.prompter, 1));
  EXPECT_EQ(fx.prompter.take(), (std::vector<std::string>{"Info: No event selected!.", "Info: No event selected!."}));
  EXPECT_EQ(fx.prompter.questions(), 0);

  for (const char* n : {"A", "B", "C", "D", "E"}) ASSERT_GT(b.add(fx.prompter, ev(n, {5, 0, 0, 0}, "about " + std::string(n))), 0);
  fx.prompter.take();

  // No: nothing changes.
  fx.prompter.answers = {false};
  EXPECT_FALSE(b.modify(fx.prompter, 2, ev("Z", {10, 10, 10, 10})));
  EXPECT_EQ(fx.prompter.take(), std::vector<std::string>{"Info: Are you sure you modify the current event?."});
  EXPECT_EQ(b.event(2).name, "B");
  // Another event's name is refused after the question; its own is kept.
  fx.prompter.answers = {true, true};
  EXPECT_FALSE(b.modify(fx.prompter, 2, ev("C", {10, 10, 10, 10})));
  EXPECT_EQ(fx.prompter.take(), (std::vector<std::string>{"Info: Are you sure you modify the current event?.",
                                                          "Save event.: You have this event already!"}));
  EXPECT_TRUE(b.modify(fx.prompter, 2, ev(" B ", {-50, 50, 0, 5}, "new words")));
  EXPECT_EQ(b.event(2).effects, (Effects{-50, 50, 0, 5}));
  EXPECT_EQ(b.event(2).description, "new words");
  fx.prompter.take();
  // An empty name and four zeros are stored.
  fx.prompter.answers = {true};
  EXPECT_TRUE(b.modify(fx.prompter, 4, ev("  ", {0, 0, 0, 0}, "about D")));
  EXPECT_EQ(b.names(), (std::vector<std::string>{"A", "B", "C", "", "E"}));
  EXPECT_EQ(b.event(4).effects, (Effects{0, 0, 0, 0}));
  fx.prompter.take();

  // Delete: No keeps it; Yes removes the third of five.
  fx.prompter.answers = {false, true};
  EXPECT_FALSE(b.remove(fx.prompter, 3));
  EXPECT_EQ(b.count(), 5);
  EXPECT_TRUE(b.remove(fx.prompter, 3));
  EXPECT_EQ(fx.prompter.take(), (std::vector<std::string>{"Info: Are you sure you delete the current event?.",
                                                          "Info: Are you sure you delete the current event?."}));
  EXPECT_EQ(b.names(), (std::vector<std::string>{"A", "B", "", "E"}));
  EXPECT_EQ(fx.table().recordCount(), 4);
  EXPECT_EQ(b.event(4).description, "about E");

  // The file as another reader sees it: four records, none deleted, each
  // with its memo.
  fx.table().sync();
  const std::string script =
      "import sys, dbfread\n"
      "t = dbfread.DBF(sys.argv[1], load=True)\n"
      "print(len(t.records), len(t.deleted))\n"
      "for r in t.records: print(repr(r['NUME'].strip()), repr(r['DESCRIPTIO']), int(r['HOMEATK']), int(r['HOMEDEF']))\n";
  const zelkor::testing::TempDir dir("zk-rm-events");
  const Path py = dir / "read.py";
  fx.ctx().files().writeAll(py, script);
  int status = 0;
  const std::string out = zelkor::testing::runOutput(
      "/usr/bin/python3 " + py.string() + " " + (fx.ctx().folders().baze / "ratingev.dbf").string() + " 2>&1", &status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_EQ(out,
            "4 0\n"
            "'A' 'about A' 5 0\n"
            "'B' 'new words' -50 50\n"
            "'' 'about D' 0 0\n"
            "'E' 'about E' 5 0\n");
}

}  // namespace
}  // namespace zelkor::ratingmaker
