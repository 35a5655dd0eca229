/*
 * Keeps two fixed, ordered lists of field names and hands them out as spans over static arrays, so
 * nothing is copied and the spans stay valid for the whole run.
 */
#include "advancedgoals/exportcolumns.h"

#include <iterator>

namespace zelkor::advancedgoals {

namespace {

constexpr const char* kGames[] = {
    "league", "sezonul", "datamecic", "etapa",  "txtechipa1", "place1",   "txtechipa2", "place2", "cotaa",
    "cotae",  "cotad",   "cotao0",    "cotau0", "cotao1",     "cotau1",   "cotao",      "cotau",  "cotao3",
    "cotau3", "cotao4",  "cotau4",    "gg",     "ng",         "result",   "goalsh",     "goalsa", "goalsha",
    "elohomeo", "eloawayo", "elodiff", "formah", "formaa",    "scor1",    "scor2",      "scorp1", "scorp2"};
// Stops the build when a name is added or dropped without the count being changed too.
static_assert(std::size(kGames) == 36);

// The date is `datameci` here and `datamecic` in the games list: the names belong to two different
// tables.
constexpr const char* kSequence[] = {
    "league", "sezonul", "datameci", "etapa", "txtechipa1", "txtechipa2", "result", "scor1", "scor2", "scorp1",
    "scorp2", "tg1", "tg2", "tg3", "tg4", "tg5", "tg6", "tg7", "tg8", "tg9", "tg10", "tdiff01", "tdiff12", "tdiff23",
    "tdiff34", "hg1", "hg2", "hg3", "hg4", "hg5", "hg6", "hg7", "hg8", "hg9", "hg10", "hdiff01", "hdiff12",
    "hdiff23", "hdiff34", "ag1", "ag2", "ag3", "ag4", "ag5", "ag6", "ag7", "ag8", "ag9", "ag10", "adiff01",
    "adiff12", "adiff23", "adiff34"};
static_assert(std::size(kSequence) == 53);

}  // namespace

std::span<const char* const> gamesExportFields() { return kGames; }
std::span<const char* const> sequenceExportFields() { return kSequence; }

}  // namespace zelkor::advancedgoals
