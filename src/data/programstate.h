#pragma once
// Program-wide state: the values that more than one page or window reads,
// under the names every window knows them by, grouped by what they serve.
// The members hold their start values; `begin()` adds those that depend on
// the day and the data release, and the settings read at start
// (settings.h) then overwrite the restored ones with the stored values.
//
// Arrays of the Parts' 1-based elements are 0-based here: element k of
// `vpfiltruupcoming` is vpfiltruupcoming[k - 1]. The numbered lists of one
// kind are arrays too: vpmyleagues[0] is `vpmyleagues`, vpmyleagues[k]
// is `vpmyleaguesk`.
//
// A value "without a start value" reads as 0, "" or false until something
// sets it. Passwords are never held here: they go through the context's
// Secrets service (see kSecret... below).

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/date.h"

namespace zelkor {

struct Release;

// Keys of the Secrets service for the two passwords of the program.
inline constexpr std::string_view kSecretPassword = "vppassword";          // user's account
inline constexpr std::string_view kSecretLivePassword = "livegoalspassword";  // shared live data

// A colour as its name and its "RGB(r,g,b)" text.
struct NamedColour {
  std::string name;
  std::string rgb;
};

// A highlight of a value column: on, more or less, lower and upper limit
// steps.
struct HighlightColumn {
  int on = 0;
  int moreLess = 1;
  int lowerStep = 1;
  int upperStep = 1;
};

// A highlight of a custom column: on, more or less, and the two limits
// with two decimals.
struct CustomHighlight {
  int on = 0;
  int moreLess = 1;
  double lower = 1.00;
  double upper = 1.00;
};

struct ProgramState {
  ProgramState();
  // Start values that depend on the day and on the data release: the
  // current-season constants, the dates that start as today, the season
  // recorded for the head-to-head page and the upcoming season list.
  void begin(Date today, const Release& release);
  // The release constants as the selection holds them.
  Release release() const;

  // A. Current selection.
  struct Selection {
    std::string vptara;            // country code; "" before any selection
    std::string vpcampionat;       // "0" and the division digit
    std::string vpliga;            // vptara + vpcampionat
    std::string vpsezon;           // SeasonSelectionCode
    bool vpalegerecorecta = false;           // a complete selection is made ("the choice is correct")
    std::string vptxttaracampsezon = " ";    // the selection's caption (country, league, season)
    std::string vpnodselectat;     // LeagueTreeKey of the node last clicked; "" none
    bool vpuefa = false;
    std::string vpuefatipmeci;     // game-code character 5 of a cup selection
    std::string vpuefagrupa = "0";
    bool vpechipeselectate = false;  // the selection's set of teams is built
    std::string vph2hhometeam = "00000";
    std::string vph2hawayteam = "00000";
    bool vpcomparerefresh = false;
    Date vpupcomingselectdate;     // today
    std::string vpupcomingselectseason;  // vpsezoncurent
    // The release's current-season constants (begin()).
    std::string vpsezoncurent;
    int vpsezoncurentnr = 0;
    std::string vpsezoncurentv;
    int vpsezoncurentnrv = 0;
    int vpsezoanediferite = 0;
    int vpnrcampionate = 89;
  } selection;

  // B. Active page and compute-on-visit flags.
  struct Pages {
    std::string vpbutonactiv = "Home";
    std::string vpbutonactivold = "Home";  // module active when Quandrel last opened
    bool vptables = false;
    bool vph2h = false;
    bool vpupcoming = false;
    bool vpstatistics = false;
    bool vpgoalsl = false;
    bool vpupsets = false;
    bool vpratingv = false;
    bool vprating = false;
    std::string vpreturn;  // close value handed back by a private screen ("h2h")
    // The parameter sets of the parameter-set export (`frmfalzo`): row k
    // is set k, its last-games and direct-games counts (both 0: no set);
    // 1 the spinners' single set, 2 the typed sets. Set when its window
    // loads, kept after it closes.
    std::array<std::array<int, 2>, 10> vpsets{};
    int vptipsets = 1;
  } pages;

  // C. Tables page options.
  struct Tables {
    // The stored numbers of the options; football/counting.h reads them
    // into the engine's types.
    int vphomeaway = 0;     // venue: 0 all, 1 home, 2 away
    int vphalf12 = 0;       // half: 0 the whole game, 1, 2
    int vplastdays = 5;     // period: 1 last 30 days, 2 last 60, 3 last 5 games, 4 last 10, 5 all
    int vpintervalmin = 0;  // minute window: 0 none, 1-16
    int vpmonth1 = 1, vpmonth2 = 1;
    int vpday1 = 1, vpday2 = 1;
    Date vpday11, vpday12;         // empty: no date filter
    int vptablesyear = 0;
    int vploc1 = 1, vploc2 = 30;
    // The place window is the one a new selection set (not the user's own
    // choice): the standings widen it to the selection's team count, so
    // that no game of a larger league drops out unseen.
    bool placeWindowDefault = true;
    int vpround1 = 1, vpround2 = 48;
    int vplastgameschk = 0, vplastgamescmb = 5;
    std::string vpechipacrttable = " ";     // the chosen team's code (crt = current)
    std::string vpechipacrttabletxt = " ";  // and its name
    int vpliniemaintable = 1;               // the standings row last clicked (linie = row)
    bool vptablesgridextended = false;
    bool vpresetchart = true;                // the form chart is to be built again
    std::array<bool, 99> graficelo{};       // the form chart's selected positions; element k: [k - 1]
    std::array<NamedColour, 99> vpcolorelo;  // row k: [k - 1], by k mod 10
    // The form chart's last run: the number of standings rows and each
    // position's form value, highest first.
    struct FormEntry {
      int position = 0;
      int form = 0;
      friend bool operator==(const FormEntry&, const FormEntry&) = default;
    };
    int vpnumarechipeelo = 0;
    std::vector<FormEntry> vpformaelo;
    int vpelodifference = 25;               // the ELO swing threshold; restored: ELOdifference
    // Statistic-tables and groups sub-pages, and the more-statistics
    // sub-page's vp3filtru1 (what the standings count: 1 goals, 2 shots,
    // 3 on target, 4 corners, 5 possession) and vp3filtru2 (its half).
    // Venues here are 3 all, 1 home, 2 away; halves (vp2half12, vp3half12,
    // vp3filtru2) 3 the whole game, 1, 2.
    int vp2homeaway = 3, vp2half12 = 3, vp2filtru2 = 3;
    int vp3filtru1 = 1, vp3filtru2 = 3;
    int vp2foragainst = 1;
    int vp2cmdover = 0, vp2cmdunder = 0, vp2cmdscore = 0, vp2cmddifference = 0;
    int vp2cmdhtft = 0, vp2cmdforbehind = 0;
    int vp3homeaway = 3, vp3half12 = 3;
    int vp3cmdgroup1 = 1, vp3cmdgroup2 = 0, vp3cmdgroup12 = 0;
    // Colours of the match grids (start values, no key).
    std::string vpcolourcalculate = "RGB(230,250,250)";
    std::string vpcolourpostponed = "RGB(216,216,216)";
    // Virtual league.
    int vpplaynow = 0;                 // 1 while a virtual round is played
    std::string vpmyteamv = "xxxxx";   // the user's own club in the virtual league
  } tables;

  // D. Head-to-head page.
  struct HeadToHead {
    int vph2hoption = 1;
    int vpshowpoz = 1;  // restored: showpoz
  } h2h;

  // E. Coming-matches page.
  struct Upcoming {
    std::array<int, 32> vpfiltruupcoming = {3, 1, 3, 1, 3, 1, 1, 1, 1, 1, 1, 12, 12, 0, 3, 1,
                                            1, 1, 3, 1, 1, 1, 3, 1, 1, 1, 1, 13, 13, 5, 1, 1};
    int vpupcomingleagues = 1;
    std::string vpcustomupcomingfilter = ".T.";
    int vpupcomingfilterhome = 0, vpupcomingfilteraway = 0;
    int vpexportwessa = 0;         // a customer's private export: 0 none, 1-8 its runs
    int vpmyalerts = 0;            // "Show only my alerts" as the last run read it
    // The alerts editor's box "Show alerts if the odds are not  available
    // yet" (`chkconditie`): 1 lets a game without a price raise alerts.
    // Every run of the upcoming list and of the value rating takes it.
    int vloddsalert = 1;
    int vpupcomingrefresh = 2;     // restored: UpcomingRefresh
    Date vpupcomingtoday;          // today
    int vpdatechanged = 1;
    std::string vpcodmeciupcomingrc = "0000000000";
    bool vpupcominggridextended = false;
    bool vpmultiselection = false;
    bool vpupcomingresultsrefresh = false;
    int vpupcomingstreaks = 5;
    int vpnumber01h = 0, vpnumber02h = 0, vpnumber03h = 0, vpnumber04h = 0, vpnumber05h = 0;
    int vpnumber01a = 0, vpnumber02a = 0, vpnumber03a = 0, vpnumber04a = 0, vpnumber05a = 0;
    int vpmarketline = 1;
    int vpmarkettotals = 11;
    int vpoddsrefresh = 3;         // restored: OddsRefresh
    int vpoddsrefreshbutton = 1;   // restored: OddsRefreshButton
    bool vpfirsttimeupdateodds = true;
    // When this run last fetched the odds archive (empty: not yet): one
    // fetched less than five minutes ago serves the next refresh again.
    DateTime oddsArchiveFetched;
    int vplavgpozmax = 0, vplavgpozmin = 0, vplavgnegmax = 0, vplavgnegmin = 0;  // restored
    int vplavgoption = 0;          // restored
    // Restored at start from their keys.
    int vpupcomingstart = 1;
    int vptypevenueppgoppupcoming = 1;
    int vptypegamesppgoppupcoming = 0;
    std::string vphidecolumns = "111111111110";
    std::string vpbookie = "365";
    std::string vpoddsorder = "Last";
    std::string vpseparatedgoalsupcoming = "0";
    std::string vptyperightclickupcoming = "1";
    // The "Numbers" flag of value column k (1-5) of a side.
    int& vpnumber(int k, bool home);
    int vpnumber(int k, bool home) const { return const_cast<Upcoming&>(*this).vpnumber(k, home); }
  } upcoming;

  // E2. Value columns, custom columns and highlights of the upcoming grid
  // (start values that need no key).
  struct UpcomingColumns {
    std::string vpcolumnsh = "00000", vpcolumnsa = "00000";
    std::string vpcustomcrth, vpcustomcrta, vpcustomcrt3, vpcustomcrt4;
    std::string vpcustomwdlh = ".F.", vpcustomwdla = ".F.", vpcustomwdld = ".F.";
    std::string vpcustomwdlh1 = ".F.", vpcustomwdla1 = ".F.", vpcustomwdld1 = ".F.";
    // 5 value columns of 21 settings each; setting s of column k is
    // [k - 1][s - 1].
    using ValueColumn = std::array<int, 21>;
    static constexpr ValueColumn kValueColumnStart = {1, 1, 6, 1, 75, 0, 1, 1, 1, 1, 1,
                                                      5, 5, 0, 1, 3, 1, 90, 1, 1, 1};
    std::array<ValueColumn, 5> vpvaluesh, vpvaluesa;
    int vpupcomingreset = 0;
    int vpcmdexecute = 0;  // 1 only while a configuration load runs
    std::array<HighlightColumn, 5> vphighcolh{}, vphighcola{};
    std::array<CustomHighlight, 4> vphighcolc{};
    int vpcreatecolh = 0, vpcreatecola = 0;
    std::string vpfiltruhighlight = ".t.";
    std::string vpsearchechipa;
    std::string vpsezoanetxt;  // begin(): "19:21:22:23:25:" for the release "25"
  } upcomingColumns;

  // F. Statistics page.
  struct Statistics {
    std::array<int, 12> vpfiltrustatistica = {1, 1, 90, 3, 1, 1, 1, 1, 1, 1, 1, 1};
  } statistics;

  // G. Team rating page (all restored at start but the last five).
  struct Rating {
    int vpdiferentarating = 0, vpmeciuriback = 0, vpsezoaneback = 0, vpnrminmeciurirating = 0;
    double vpratingprocent1 = 0, vpratingprocent2 = 0;  // percent / 100
    int vpdiferentaratingd = 0, vpmeciuribackd = 0, vpsezoanebackd = 0, vpnrminmeciuriratingd = 0;
    double vpratingprocent1d = 0, vpratingprocent2d = 0;
    int vpdifratingcolor1 = 0, vpdifratingcolor2 = 0, vpdifratingcolor3 = 0;
    bool vpsettingsdefault = true;
    bool vpcalculforma = true;
    int vpmanagefilter = 0;
    bool vpselectatfiltru = false;
    bool vpratingmessage = true;
  } rating;

  // H. Rating maker: the similar-match settings it was last opened with.
  struct RatingMaker {
    int vpratingvlastspn = 5;
    int vpratingvlastcmb = 1;
    int vpratingvlasteloh = 1;
    int vpratingvlasteloa = 1;
    int vpratingvlastelodiff = 50;
    int vpratingvlasthtft = 2;
  } ratingMaker;

  // I. Goals page.
  struct Goals {
    std::string vpgoalsliga = "X";
    std::string vpgoalsteam1txt = "0";
    std::string vpgoalsteam2txt = "0";
    // The coming game's two team codes ("00000" none), set with the names:
    // the page finds the teams by code, and by name only without one.
    std::string vpgoalsteam1 = "00000";
    std::string vpgoalsteam2 = "00000";
    std::string vpcodmecigoal = "0000000000";
    int vpsecondslive = 0;
  } goals;

  // J. Single-copy windows and dialogs.
  struct Windows {
    int vpRatingFormIsOpen = 0;
    int vplivegames = 0;
    int vptype = 1;
    int vparchive = 1;  // the suggestions window's last archive: 1 suggestions, 2 accumulators
    int vpsourcecheck = 0;  // the alert check's source: 1 the next three days, 2 the upcoming list
    int vpmyemail = 0;      // the alert window found the key `Myemail` (the save questions' wording)
  } windows;

  // J2. The live statistics window's variables: start values as its load
  // step sets them (live::resetLiveVariables, which also puts both dates on
  // today); its list build sets the dates and clears the rebuild flag, its
  // controls and refresh read and set the rest.
  struct Live {
    bool vpgamestoday = true;  // the day's list is rebuilt before the next refresh
    Date vpdate;               // the date picked in the window
    Date vpdateu;              // the day whose games are listed (GMT)
    int vpcurrentdate = 0;     // 0 today, -1 an earlier date, 1 a later date
    int vpsortmeciurilive = 1;  // the grid's order, 1 to 7
    int vpexportsaved = 0;     // 1 once an export was made after the last auto-save
    double vpspnodds1 = 1.00, vpspnodds2 = 1.70;    // "Big fav:"
    double vpspnodds11 = 1.71, vpspnodds12 = 2.30;  // "Fav:"
    double vpodddif1 = -0.2, vpodddif2 = 0.2;       // "Balanced game"
    int vpmin1 = 1, vpmin2 = 2;                     // the quick filters' minutes
    std::string vpdestinlive = "baze/liveupdate.dbf";  // where the refresh puts the live scores
  } live;

  // K. User lists (restored at start).
  struct Lists {
    std::array<std::string, 9> vpmyleagues;  // LeagueSelectionStrings
    std::string vpmyleaguesnot;              // the excluded leagues, shown only
    std::array<std::string, 8> vpmyteams;    // TeamSelectionStrings
    std::string vpmyteamsvirtual;            // 20 team codes run together
  } lists;

  // L. Filter bounds of the coming-matches page's filter tab.
  struct UpcomingFilter {
    int vphomeposition1 = 1, vphomeposition2 = 5;
    int vpawayposition1 = 6, vpawayposition2 = 15;
    int vphomeelo1 = 0, vphomeelo2 = 0, vpawayelo1 = 0, vpawayelo2 = 0;
    double vphomeodds1 = 0, vphomeodds2 = 0, vpdrawodds1 = 0, vpdrawodds2 = 0;
    double vpawayodds1 = 0, vpawayodds2 = 0, vpoverodds1 = 0, vpoverodds2 = 0;
    double vpunderodds1 = 0, vpunderodds2 = 0, vpggodds1 = 0, vpggodds2 = 0;
    double vpngodds1 = 0, vpngodds2 = 0;
    int vphomeform1 = 0, vphomeform2 = 0, vpawayform1 = 0, vpawayform2 = 0;
    int vphomedifferenceval1 = 0, vpawaydifferenceval1 = 0;
    int vphomedifferenceval2 = 0, vpawaydifferenceval2 = 0;
    int vphomedifferenceval22 = 0, vpawaydifferenceval22 = 0;
    int vphomedifferenceval4 = 0, vpawaydifferenceval4 = 0;
    int vphomedifferenceval42 = 0, vpawaydifferenceval42 = 0;
    int vpround11 = 0, vpround12 = 0, vpround21 = 0, vpround22 = 0;
    int vpround31 = 0, vpround32 = 0, vpround41 = 0, vpround42 = 0;
    std::string vpfiltru = ".t.", vpfiltru0 = ".t.", vpfiltru1 = ".t.", vpfiltru2 = ".t.";
    std::string vpfiltru3 = ".t.", vpfiltru4 = ".t.";
  } upcomingFilter;

  // M. Server, accounts and live data. Settings without built-in values;
  // the passwords are secrets (kSecretPassword, kSecretLivePassword).
  struct Server {
    std::string vpcoduser = "0";
    std::string vpusername;        // account name on the maker's server
    std::string vpsiteurl;         // web host name
    std::string vpsiteftp;         // "@" and the server's domain
    std::string vpremotehost;      // address given to the update transfer
    std::string vpliveuser;        // login of the shared live-data account
    // FTP address of the live-score file: host and path only; the login
    // travels apart (vpliveuser and the live password).
    std::string vpsursalivegoals;
    std::string vpdestinlivegoals = "baze/liveupdategoals.dbf";
    // The login on the maker's server: the account name and vpsiteftp.
    std::string login() const { return vpusername + vpsiteftp; }
  } server;

  // N. Version, update and display.
  struct Display {
    std::string vpsoftwareversion;   // the main window's caption, trimmed
    std::string vplastupdate = "unknown";
    std::string vplastupdatecar = "unknown";
    int vptipupdate = 1;
    bool vpfirsttimefocus = true;
    int vptipmeniu = 1;
    int vptimezone = 13;             // list position; 13 is GMT
  } display;

  // O. Options of the settings pages and other owners, restored at start.
  struct Options {
    int vplanguage = 1;
    std::string vplangres = "eng";
    std::string vpleaguestype = "1";
    int vpbeep = 0;
    int vphelpbutton = 1;
    int vphelpconfirm = 0;
    int vpinfomessages = 0;        // stored and shown only; nothing acts on it
    std::string vpechipeuser = "0";
    std::string vpmessagestart15 = "1";
    std::string vpmessagestart7;
    int vpoptionkeepsettingsadvgoals = 1;
    int vpoptioncalculateadvgoals = 1;
    std::string vpratingvdefault;
    std::string vpupsetsdefault;
    // "Show alerts if the odds are not  available yet" of the alerts panel,
    // ticked at start: a game without one of the five prices may still
    // meet an alert.
    bool chkconditie = true;
  } options;

  // P. Colours (restored at start, "RGB(r,g,b)").
  struct Colours {
    std::string vpcolourhomewin = "RGB(182,250,131)";
    std::string vpcolourdraw = "RGB(243,250,131)";
    std::string vpcolourawaywin = "RGB(250,167,131)";
    std::string vpcolouropponent = "RGB(0,128,255)";
    std::string vpcolourhighlight = "RGB(243,250,180)";
    std::string vpcolourhighlightfont = "RGB(0,0,0)";
    std::string vpcolourhighlight2 = "RGB(240,244,72)";
  } colours;

  // Q. Value-rating grid filter (set to these by the page's entry).
  struct ValueRatingFilter {
    std::string vprvfleaguecod = "9999";
    int vprvfspnvalidated = 200;
    int vprvfspnelo1 = 0, vprvfspnelo2 = 1000;
    double vpvo1 = 1.00, vpvo2 = 9.99;
    // The game the grid's action menu was last opened on.
    std::string vpcodmeciratingvrc = "0000000000";
    Date vpratingvselectdate;
    std::string vpratingvselectseason;
  } valueRating;

  // R. The game of the one-game customer screens (`frmdrevan`,
  // `frmdrevan2`): set from their opening values and kept after they close.
  struct PrivateGame {
    std::string vpcodmecidvnp;    // the game code as passed
    std::string vpcodmecidvn;     // its first four characters: the league counted
    std::string vpcodechipadvn1;  // the home team's code
    std::string vpcodechipadvn2;  // the away team's code
  } privateGame;
};

// The colour of ELO chart row k (1-99): by k mod 10, 1 "Red" ... 0
// "Darkblue".
NamedColour eloChartColour(int k);

}  // namespace zelkor
