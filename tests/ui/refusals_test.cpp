#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/failure.h"
#include "support/fakes.h"
#include "ui/refusals.h"

namespace zelkor::ui {
namespace {

// A refusal is told in the engine's words under the window's title, with
// the error icon; the entry hears false and puts back what it unbound,
// before the box.
TEST(RunTellingRefusals, TellsARefusalAndAnswersFalse) {
  zelkor::testing::ScriptedPrompter p;
  std::vector<std::string> order;
  const bool ran = runTellingRefusals(
      p, "Early alerts!",
      [] { throw Failure::refusal(err::TextTooLong, "The leagues of the alert \"Big\" are too long.", "LeagueScope"); },
      [&] {
        order.push_back("put back");
        EXPECT_TRUE(p.told().empty()) << "the box came before the grid was put back";
      });
  EXPECT_FALSE(ran);
  EXPECT_EQ(order, std::vector<std::string>{"put back"});
  ASSERT_EQ(p.told().size(), 1u);
  EXPECT_EQ(p.toldLines()[0], "Early alerts!: The leagues of the alert \"Big\" are too long.");
  EXPECT_EQ(p.told()[0].icon, Icon::Error);
}

// A run that ends says nothing and puts nothing back.
TEST(RunTellingRefusals, ARunThatEndsIsTrue) {
  zelkor::testing::ScriptedPrompter p;
  bool putBack = false, ran = false;
  EXPECT_TRUE(runTellingRefusals(p, "Info", [&] { ran = true; }, [&] { putBack = true; }));
  EXPECT_TRUE(ran);
  EXPECT_FALSE(putBack);
  EXPECT_TRUE(p.prompts.empty());
  EXPECT_TRUE(runTellingRefusals(p, "Info", [] {}));
}

// A fault is none of the window's business: it passes on untouched (to
// the error handler), nothing is put back and nothing is told.
TEST(RunTellingRefusals, AFaultPassesOn) {
  zelkor::testing::ScriptedPrompter p;
  bool putBack = false;
  try {
    runTellingRefusals(
        p, "Info", [] { throw Failure(err::NoTable, "The table is not open", "USE", "calculate"); },
        [&] { putBack = true; });
    FAIL() << "the fault was caught";
  } catch (const Failure& e) {
    EXPECT_FALSE(e.isRefusal());
    EXPECT_EQ(e.number(), err::NoTable);
    EXPECT_EQ(e.statement(), "USE");
    EXPECT_EQ(e.procedure(), "calculate");
  }
  EXPECT_FALSE(putBack);
  EXPECT_TRUE(p.prompts.empty());
  EXPECT_THROW(runTellingRefusals(p, "Info", [] { throw std::runtime_error("not a failure"); }), std::runtime_error);
  // A refusal told where it happened stays a refusal.
  EXPECT_FALSE(runTellingRefusals(p, "Info", [] { throw Failure::refusal(err::General, "No.").in("here"); }));
}

// Inside an entry's own catch: a refusal is told as the seam tells it; a
// fault or another exception is left to the caller, nothing told.
TEST(RunTellingRefusals, TellRefusalTellsOnlyARefusal) {
  zelkor::testing::ScriptedPrompter p;
  EXPECT_FALSE(tellRefusal(p, "Info", Failure(err::NoTable, "The table is not open")));
  EXPECT_FALSE(tellRefusal(p, "Info", std::runtime_error("not a failure")));
  EXPECT_TRUE(p.prompts.empty());
  EXPECT_TRUE(tellRefusal(p, "Info", Failure::refusal(err::NotFound, "The saved filters cannot be used.")));
  ASSERT_EQ(p.told().size(), 1u);
  EXPECT_EQ(p.toldLines()[0], "Info: The saved filters cannot be used.");
  EXPECT_EQ(p.told()[0].icon, Icon::Error);
}

}  // namespace
}  // namespace zelkor::ui
