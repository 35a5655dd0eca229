#pragma once
// The market rules of `goalspage7` evaluated over the games of a run
// (`goalspage3`), counted rather than walked game by game.
//
// A rule's truth for a game depends only on the fields it reads. A rule
// is compiled once; while it compiles, the fields it names are recorded.
// The games are then grouped by the distinct values of those fields (a
// tuple index, one per set of fields), the rule is evaluated once per
// group on one game of it, and the count of the games that pass is a sum
// of group sizes. Two rules over the same fields share an index, so a
// click that counts some 280 rows three times over evaluates each row on
// a few dozen groups, not on every game.
//
// The event form `filtrue` names the five values of the event window
// (`vlscor1e`, `vlscor2e`, `vlmgolhe`, `vlmgolae`, `vlsequencee`); here it
// reads them from the games' stored fields `scor1e` .. `sequencee`.
//
// A rule that does not compile, an empty one, and a game on which a rule
// gives a row error (expression.h) select no game.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/table.h"
#include "football/expression.h"

namespace zelkor::advancedgoals {

// The games grouped by the values of some fields: `id[i]` is the group of
// the game in row i + 1; `size[g]` its games; `first[g]` a row of it.
struct TupleIndex {
  std::vector<int> fields;  // field indexes of the games table, ascending
  std::vector<uint32_t> id;
  std::vector<int> size;
  std::vector<int> first;
  int groups() const { return int(size.size()); }
};
// Groups the rows 1..recordCount of `games` by `fields`.
TupleIndex tupleIndex(const Table& games, std::vector<int> fields);

// One compiled rule.
struct GameRule {
  std::optional<expr::Program> program;  // none: empty or not compiling
  std::vector<int> fields;               // the fields it reads, ascending
  std::string error;                     // why it does not compile
  std::string key;                       // the form and the text: rules of one key give one verdict
  bool selectsNone() const { return !program.has_value(); }
};
enum class RuleForm { Games, Event };
// Compiles a rule text over `goalspage3`'s layout.
GameRule compileGameRule(std::string_view text, RuleForm form);

// Rules and tuple indexes over one state of the games table. The indexes
// are rebuilt when a field they read changes (the second interval rewrites
// `scor1f` .. `scorp2f`); a rule's verdicts are kept per index.
class GameRuleCounter {
 public:
  // Called before any count: drops what belongs to another table or a
  // changed table.
  void attach(const Table& games);
  // The verdict per group of the rule's index, and that index.
  struct Verdicts {
    const TupleIndex* index = nullptr;
    const std::vector<uint8_t>* pass = nullptr;  // by group
  };
  Verdicts verdicts(const GameRule& rule);
  // Whether the game in row `row` passes.
  bool passes(const GameRule& rule, int row);
  // Games that pass.
  int count(const GameRule& rule);
  // Of the games with `mark[row - 1]` set, those that pass, and all
  // marked games... counted through per-group sums of the marks.
  int countMarked(const GameRule& rule, const std::vector<uint8_t>& mark);
  // The same for many rules at once over one set of marks: the marks are
  // summed per group once for each index.
  std::vector<int> countMarked(const std::vector<const GameRule*>& rules, const std::vector<uint8_t>& mark);

 private:
  struct IndexEntry {
    TupleIndex index;
    std::vector<uint64_t> versions;
    std::map<std::string, std::vector<uint8_t>> verdicts;  // by rule key
  };
  IndexEntry& entry(const std::vector<int>& fields);
  const Table* games_ = nullptr;
  int records_ = -1;
  std::map<std::vector<int>, std::unique_ptr<IndexEntry>> indexes_;
};

}  // namespace zelkor::advancedgoals
