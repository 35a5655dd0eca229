#pragma once
// What the rating maker is opened with and what it holds while it stands.
// The state lives with the window and goes by reference to its dialogs;
// only the last sample choices and the open flag are program-wide
// (ProgramState::ratingMaker, ProgramState::windows).

#include <array>
#include <string>
#include <vector>

#include "platform/date.h"
#include "ratingmaker/sample.h"
#include "ratingmaker/vectors.h"

namespace zelkor::ratingmaker {

// The 23 opening parameters, in their order. 5, 6, 9 and 10 are not used.
struct OpeningArgs {
  std::string vlcodmeci;  // 1: the game code; its first four characters are the league
  std::string vlsezonul;  // 2: the season, both reference seasons
  std::string vltxtechipa1, vltxtechipa2;  // 3, 4
  std::string vlcodechipa1, vlcodechipa2;  // 5, 6
  int vlelohomeo = 0, vleloawayo = 0;      // 7, 8
  int vlformah = 0, vlformaa = 0;          // 9, 10
  Date vldatameci;                         // 11
  int vlscor1 = 0, vlscor2 = 0, vlscorp1 = 0, vlscorp2 = 0;  // 12 .. 15
  std::string vlstare;                     // 16: "J" played, "S", "P"
  int vlratingvlastspn = 5;                // 17: seasons back, 0 to 15
  int vlratingvlastcmb = 1;                // 18: season range 1 to 3
  int vlratingvlasteloh = 1;               // 19
  int vlratingvlasteloa = 1;               // 20
  int vlratingvlastelodiff = 50;           // 21: ELO window, 0 to 100
  int vlratingvlasthtft = 2;               // 22: 1 HT, 2 FT, 3 "Min:"
  int vlupcoming = 0;                      // 23: 0 takes 21 as the width, any other 75
};

// The distributions as whole tenths of a percent: row 0 home, row 1 away.
using Goals = std::array<std::array<int, 10>, 2>;

struct RatingMakerState {
  int vpform = 0;  // 0 until the first activation has computed
  std::string vpsezonul, vpsezonulv;  // the reference seasons
  std::string vpleague;               // four characters
  std::string vpcodmeci;
  Date vpdatameci;
  int vpscor1 = 0, vpscor2 = 0, vpscorp1 = 0, vpscorp2 = 0;
  std::string vpstare;
  int vpelohomeo = 0, vpeloawayo = 0;
  // The team names of the match priced (trimmed), for captions and exports.
  std::string home, away;
  int vpgamesbune = 0;  // N2 of the last sample
  Goals vpgoals{}, vpgoals0{};
  // The kind of goals vpgoals was last computed from: offered prices
  // stand only beside full-time distributions, whatever `opthtft` shows
  // after the sample.
  GoalsType goalsType = GoalsType::FullTime;
  // vpratinghap .. vpratingadm, trimmed as stored.
  std::array<std::string, kVectors> vectors;
  // The four strength levels of page 1 (strength.h), 0 to 100, 50 normal:
  // home attack, home defence, away attack, away defence.
  std::array<int, 4> levels{50, 50, 50, 50};
  // The second page's working values.
  Date vpdatameci_1;
  std::string vpcodechipa, vpcodechipaadv, vpcodliga;
  double vpvaloaretotala = 0;
  int vpNumberCHK = 1;
  // The game picked in the next-games list for the back-test, and its
  // two ratings (the window alone reads them).
  std::string vlcodmeciselected;
  int vphome = 0, vpaway = 0;

  // The sample panel as the opening sets it.
  SampleSettings sample;
  // The texts of the toolbar's caption and the ELO label.
  std::string caption, eloLabel;
  // The events (trimmed names, in list order) whose description the
  // opening could not read from a damaged memo file: they opened with an
  // empty one, which the window tells once.
  std::vector<std::string> lostDescriptions;
  bool descriptionsFileMissing = false;  // the memo file was gone, not damaged
};

}  // namespace zelkor::ratingmaker
