#pragma once
// Layouts of the smaller tables the installation ships beside the core
// tables: the error log, the local update manifest, the translations, the
// user's own team names and the Goals page's market table. The program
// reads them by field name; the demo data generator writes them from these
// layouts.

#include <span>
#include <string_view>

#include "data/table.h"

namespace zelkor {

Schema eroriSchema();       // erori/erori.dbf: the error log
Schema fupdateSchema();     // baze/fupdate.dbf: the files and versions applied
Schema langresSchema();     // baze/langres.dbf: one row per English text
// baze/echipeuser.dbf (with its memo): the user's own team names.
// echipeuser user's teams: codsteag country code, teamname name carried now, nume default name, newname name waiting.
Schema echipeuserSchema();

// baze/wessa_fhg.dbf and baze/wessa_shg.dbf: one customer's private
// export of the coming three days, one row per listed match, the values of
// four engine runs side by side.
// wessa tables: posh/posa place texts, set1h..set4a home and away value of each run, h2h most frequent scores.
Schema wessaSchema();

// baze/liveupdategoals.dbf: the server's live-score file `liveupdate.dbf`
// as downloaded (slot-free; read by the Upcoming and Goals pages).
// liveupdategoals live scores: state a kick-off time, "Finished", "Waiting...", "Postp." or a minute; scor/scorp goals as text.
Schema liveupdategoalsSchema();
// Throws a Failure unless `file` opens as a table with the text fields
// `codmeci`, `state`, `scor1` and `scor2`: the check a downloaded live-score
// file passes before it replaces the old one.
void checkLiveScoreFile(Files& files, const Path& file);
// baze/liveadv.dbf (slot 89): the live list the score refreshes rewrite.
// liveadv live matches: state the server's state, scor/scorp score and half-time score as text,
// txtechipa1/2 team names, league the league's record position plus a number of the writer's own,
// sortare sort key and minute.
Schema liveadvSchema();

// baze/grdgoals.dbf: the Goals page's market table, 66 rows kept from one
// run to the next (their order, figures and favourite marks).
// grdgoals rows: result label, ft full time, ht half time, m05..m90 the figure at the end of each fifth minute,
// loc place in the base order, fav favourite, fth..m90h highlight flags.
Schema grdgoalsSchema();
// The twenty figure fields in the grid's order: ft, ht, m05 ... m90; and
// the highlight flag of each (fth, hth, m05h ... m90h).
inline constexpr int kGoalsFigures = 20;
std::span<const std::string_view> grdgoalsFigureFields();
std::span<const std::string_view> grdgoalsFlagFields();
// The rows an installation ships, by place: the label of each line.
struct GoalsRowLabel {
  int loc;
  std::string_view result;
};
inline constexpr int kGoalsRows = 66;
std::span<const GoalsRowLabel> grdgoalsRows();

}  // namespace zelkor
