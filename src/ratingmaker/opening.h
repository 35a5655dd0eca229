#pragma once
// The rating maker's opening and its Return.
//
// openRatingMaker runs the load step and `Init` in one call:
// 1. the eight strength-effect vectors read with their two repairs
//    (vectors.h); `vpmyleagues` read again from "MyLeagues" and
//    "MyLeagues_2";
// 2. the six work tables opened into slots 202 to 208, each created from
//    its layout when its file is missing; `rating` repaired (an empty one
//    gets the shipped rows, broken fold flags are set right) and `rating0`
//    emptied. A table that does not open is a Failure naming it, with the
//    slots opened so far closed again: the window does not open. Only
//    `ratingev` opens past a damaged or missing memo file: an event whose
//    description cannot be read opens with an empty one (cleared in the
//    file too, and a missing memo file made anew, empty), named in
//    `lostDescriptions`. A rating system of fewer
//    than five visible records in `ratingsys` (a removal cut short) is
//    then removed whole, with a warning naming it (incompleteText); a
//    removal that fails is told and the window opens;
// 3. the parameters copied into the state (both seasons take parameter 2),
//    parameters 17 to 22 stored as the program-wide last choices, the
//    sample panel's settings (the ELO window 75 unless the upcoming flag
//    is 0), the caption and the ELO label.
// It computes nothing: the first activation of the window does.
//
// returnRatingMaker closes 202, 204 and 205, empties 206 and 207 in their
// files (one rewrite each) and closes them, closes 208 and clears
// `vpRatingFormIsOpen`; every slot is closed even when an emptying fails,
// and the first failure is thrown after.

#include <string>
#include <vector>

#include "data/context.h"
#include "ratingmaker/state.h"

namespace zelkor::ratingmaker {

RatingMakerState openRatingMaker(Context& ctx, const OpeningArgs& args);
void returnRatingMaker(Context& ctx);

// The arguments of match `rec` of the match table as the upcoming grid
// passes them: its code, season, names, ratings, date, scores and state,
// the sample choices at their defaults, and the upcoming flag.
OpeningArgs matchArgs(const Table& meciuri, int rec, int upcoming = 1);

// "Home - Away", and for a played match two blanks and its result
// ("  2-1 (1-0)", football::resultText).
std::string gameCaption(std::string_view home, std::string_view away, std::string_view stare, int scor1, int scor2,
                        int scorp1, int scorp2);
// What the window tells once of the events that opened without their
// description (their memo file damaged, or missing); empty when there are
// none.
std::string lostDescriptionsText(const std::vector<std::string>& events, bool memoFileMissing = false);
// "1712/1650": each rating right-aligned in four characters (a wider one in
// full).
std::string eloLabel(int home, int away);

// The sample of the state's match under the panel's settings.
SampleOptions sampleOptions(const RatingMakerState& state, const SampleSettings& settings);
// The sample's distributions into the state (`vpgoals`, `vpgoals0`,
// `vpgamesbune` and the kind they were counted from).
void takeSample(RatingMakerState& state, const SampleResult& sample, GoalsType type);

}  // namespace zelkor::ratingmaker
