/*
 * Builds club and player names by drawing syllables and patterns from fixed word lists, one set of
 * lists per language. A country string leads through languageOf to one of these sets; clubName
 * joins syllables into a town, fits the town into a pattern and tries again until the result is
 * new to the caller's set, while playerName joins a first name and a surname. The draws use the
 * caller's Rng, so a seed repeats its names only while the order of the draws and the entries of
 * the lists stay as they are. National sides come from a fixed table without a draw.
 */
#include "names.h"

#include <array>
#include <vector>

namespace zelkor::demodata {

namespace {

// One language's word lists. any() picks entries by position, so an entry that is written twice
// can be drawn by two indexes, and a list must hold at least one entry. The constants below fill
// the seven lists by position; as the lists share one type, two swapped lists would still compile
// and give wrong names.
struct Language {
  std::vector<const char*> heads, middles, tails;  // town syllables
  std::vector<const char*> patterns;               // club names, "@" = the town
  std::vector<const char*> firstNames;
  std::vector<const char*> surnameHeads, surnameTails;
};

// Also the set that languageOf falls back on for a country it cannot read. "Ash" + "ing" + "ton"
// gives the town "Ashington", and the pattern "@ Town" makes it "Ashington Town".
const Language kEnglish{
    {"Ash", "Bram", "Carl", "Dun", "Elm", "Fern", "Glen", "Hart", "Kings", "Lang", "Mar", "North",
     "Old", "Pen", "Red", "Stan", "Thorn", "Wal", "West", "Whit", "Brad", "Hol", "Crow", "Sel"},
    {"", "", "", "ing", "er", "ham", "ley"},
    {"ford", "ton", "bury", "field", "wick", "mouth", "bridge", "stead", "worth", "by", "dale", "pool", "gate"},
    {"@ United", "@ City", "@ Town", "@ Rovers", "@ Athletic", "@ Albion", "@", "@ Wanderers", "@ County", "@ FC"},
    {"James", "Jack", "Harry", "Tom", "Ben", "Sam", "Luke", "Ryan", "Adam", "Callum", "Connor", "Joe", "Dan", "Liam", "Owen", "Kyle"},
    {"Brad", "Cart", "Ford", "Hall", "Hill", "John", "Lang", "Mor", "Park", "Stone", "Ward", "Wood", "Fletch", "Brook", "Walk"},
    {"ley", "er", "son", "ton", "wood", "ham", "ridge", "well", "ington", "s"}};

// Surname heads and tails look paired but are drawn independently: "Ros" may meet "si" for "Rossi"
// or "lini" for "Roslini".
const Language kItalian{
    {"Ca", "Fer", "Ma", "Mon", "Pe", "Ri", "Sa", "To", "Vi", "Lu", "Bo", "Cre", "Pa", "Se", "Ver", "Al", "Ar", "Lo"},
    {"", "ra", "ce", "lo", "ri", "ven", "sci"},
    {"no", "na", "ra", "lia", "sa", "ti", "cca", "rno", "ssa", "vo", "lle", "zia"},
    {"@", "AC @", "@ Calcio", "US @", "AS @", "Virtus @", "Sporting @", "Real @"},
    {"Marco", "Luca", "Andrea", "Matteo", "Davide", "Simone", "Paolo", "Lorenzo", "Fabio", "Nicola", "Stefano", "Gianluca"},
    {"Ros", "Bian", "Col", "Fer", "Gal", "Lom", "Mar", "Ric", "Ser", "Vit", "Con", "Bel"},
    {"si", "chi", "ombo", "rari", "li", "bardi", "tini", "ci", "ra", "ale", "te", "lini"}};

// The tail "bella" stands twice among the 13, so two indexes lead to it and one to each of the
// others.
const Language kSpanish{
    {"Al", "Ben", "Car", "Cor", "Gra", "Le", "Mar", "Mur", "Sal", "Tor", "Val", "Vi", "Ro", "Sa", "Pal", "Na"},
    {"", "", "ta", "re", "ca", "la"},
    {"dera", "bella", "tago", "doba", "nada", "res", "bella", "cia", "do", "llo", "ra", "mora", "jas"},
    {"@ CF", "Real @", "CD @", "UD @", "Atletico @", "@", "Deportivo @", "SD @", "Club @"},
    {"Pablo", "Javier", "Diego", "Sergio", "Carlos", "Alvaro", "Iker", "Raul", "Marcos", "Jorge", "Mateo", "Hugo"},
    {"Gar", "Fer", "Lo", "Mar", "San", "Ro", "Gon", "Her", "Mo", "Dom", "Ji", "Al"},
    {"cia", "nandez", "pez", "tinez", "chez", "driguez", "zalez", "rera", "reno", "inguez", "menez", "varez"}};

// Names are spelt without accents, as in "Joao". clubName measures length with size(), which
// counts bytes, and plain ASCII keeps one byte equal to one character.
const Language kPortuguese{
    {"Bra", "Cam", "Fa", "Ita", "Jo", "Lu", "Ma", "Por", "San", "Vi", "Goi", "Reci", "Flo", "Cu"},
    {"", "", "ri", "ba", "ta"},
    {"ga", "pinas", "ro", "jai", "inville", "ana", "nhos", "to", "ia", "fe", "tiba", "polis"},
    {"@", "Sporting @", "@ FC", "Atletico @", "@ EC", "Uniao @", "Clube @"},
    {"Joao", "Pedro", "Lucas", "Rafael", "Bruno", "Tiago", "Andre", "Diogo", "Gabriel", "Vitor", "Rui", "Nuno"},
    {"Sil", "San", "Oli", "Per", "Cos", "Fer", "Ro", "Al", "Gon", "Ma", "Car", "Sou"},
    {"va", "tos", "veira", "eira", "ta", "reira", "drigues", "ves", "calves", "rtins", "valho", "sa"}};

// Nothing changes letter case when the pieces are joined, so the heads carry the capital and the
// middles and tails are lower case: "Saint" + "ve" + "mont" gives "Saintvemont".
const Language kFrench{
    {"Beau", "Bor", "Char", "Gre", "La", "Li", "Mar", "Mont", "Nan", "Or", "Re", "Saint", "Tou", "Va", "Ro"},
    {"", "", "e", "ve", "lan"},
    {"deaux", "noble", "val", "lon", "seille", "pellier", "tes", "leans", "nnes", "louse", "lence", "ville", "mont"},
    {"@", "FC @", "AS @", "Stade @", "Olympique @", "@ Foot", "RC @", "SC @"},
    {"Lucas", "Hugo", "Theo", "Nathan", "Louis", "Maxime", "Antoine", "Julien", "Romain", "Kevin", "Florian", "Yann"},
    {"Ber", "Dur", "Fon", "Gir", "Lam", "Mar", "Mor", "Ro", "Dub", "Le", "Gau", "Che"},
    {"nard", "and", "taine", "ard", "bert", "tin", "eau", "ux", "ois", "roux", "thier", "valier"}};

// A pattern may put letters straight after the town: "@er SC" turns "Dornenburg" into
// "Dornenburger SC". Digits in a pattern, as in "@ 04", belong to the pattern and are unrelated to
// the number clubName adds after many failed attempts.
const Language kGerman{
    {"Bad", "Berg", "Bran", "Dorn", "Ess", "Frei", "Hal", "Heil", "Karls", "Kirch", "Lind", "Neu", "Ober", "Rosen", "Stein", "Wald", "Wies"},
    {"", "", "en", "er"},
    {"burg", "dorf", "hausen", "heim", "bach", "stadt", "feld", "berg", "au", "hofen", "stein", "ingen"},
    {"FC @", "SV @", "1. FC @", "VfB @", "SC @", "@ 04", "TSV @", "Eintracht @", "SpVgg @", "@er SC"},
    {"Lukas", "Jonas", "Felix", "Leon", "Max", "Paul", "Tim", "Jan", "Niklas", "Florian", "Tobias", "Stefan"},
    {"Mul", "Schmi", "Schnei", "Fisch", "Web", "Mey", "Wag", "Beck", "Hof", "Kel", "Rich", "Wolf"},
    {"ler", "dt", "der", "er", "mann", "ner", "fmann", "ter", "berg", "lich", "hardt", "ke"}};

// Some surname heads contain a space and start in lower case. They are joined as they stand, so
// "de Vr" + "ies" gives "de Vries".
const Language kDutch{
    {"Al", "Bre", "Dor", "Ein", "Gro", "Hee", "Lei", "Nij", "Roo", "Til", "Zwol", "Har", "Ven", "Ams"},
    {"", "", "en", "der"},
    {"kmaar", "da", "drecht", "hoven", "ningen", "renveen", "den", "megen", "sendaal", "burg", "le", "lem", "lo"},
    {"@", "FC @", "SC @", "VV @", "@ '08", "Go Ahead @", "Sparta @", "RKC @"},
    {"Daan", "Sem", "Lars", "Bram", "Thijs", "Ruben", "Jesse", "Stijn", "Tom", "Niels", "Bas", "Joost"},
    {"de Vr", "Jan", "Bak", "Vis", "Smit", "Mee", "de Bo", "Mul", "de Gr", "Bos", "Vos", "Dek"},
    {"ies", "sen", "ker", "ser", "s", "r", "er", "der", "oot", "ch", "ma", "ker"}};

// Five country codes share these lists. Their clubs draw from the same towns and patterns, and
// only the caller's `taken` set keeps the names apart.
const Language kNordic{
    {"Aal", "Berg", "Fre", "Gote", "Hel", "Kal", "Lil", "Mal", "Od", "Sand", "Sto", "Tro", "Ves", "Hau", "Kris"},
    {"", "", "e", "a"},
    {"borg", "dal", "sund", "vik", "stad", "by", "holm", "fjord", "heim", "nes", "sberg", "rup", "lund"},
    {"@", "@ IF", "@ FK", "IK @", "@ BK", "@ SK", "FC @", "@ IL"},
    {"Erik", "Lars", "Anders", "Magnus", "Jonas", "Henrik", "Ole", "Nils", "Mikkel", "Oskar", "Viktor", "Emil"},
    {"Ander", "Han", "Niel", "Johan", "Lar", "Peder", "Berg", "Lind", "Holm", "Dahl", "Strand", "Ek"},
    {"sen", "son", "strom", "qvist", "berg", "gren", "lund", "man", "sson", "by", "ak", "vall"}};

// Nine country codes use this set, more than any other language serves, so a `taken` set shared by
// those countries meets repeats sooner here.
const Language kSlavic{
    {"Bra", "Dub", "Gor", "Kra", "Lo", "No", "Pol", "Ra", "Sla", "Tr", "Vel", "Zla", "Bel", "Cze", "Mi", "Pri"},
    {"", "", "no", "sla", "vo"},
    {"ov", "ava", "nik", "grad", "ice", "sko", "ov", "ica", "sk", "evo", "jevo", "nica", "dol"},
    {"@", "FK @", "NK @", "Slavia @", "Dinamo @", "Lokomotiv @", "Spartak @", "Zeleznik @", "Radnik @", "Olimpija @"},
    {"Ivan", "Marko", "Petr", "Tomas", "Luka", "Pavel", "Jakub", "Nikola", "Dmitri", "Milan", "Filip", "Stefan"},
    {"Nova", "Kova", "Hor", "Pet", "Mar", "Jan", "Ili", "Sto", "Vla", "Kra", "Pav", "Zel"},
    {"k", "cevic", "vat", "rov", "ic", "kovski", "ev", "janov", "sic", "ski", "lov", "enko"}};

const Language kHungarian{
    {"Bu", "De", "Gyo", "Ke", "Mis", "Pe", "Sze", "Zala", "Ka", "Ta", "Nyi", "So"},
    {"", "", "re", "ka"},
    {"da", "brecen", "r", "cskemet", "kolc", "cs", "ged", "egerszeg", "posvar", "bany", "regyhaza", "pron"},
    {"@", "@ FC", "@ ETO", "@ VSC", "@ TE", "Honved @", "Vasas @"},
    {"Bence", "Adam", "Mate", "Levente", "Daniel", "Balazs", "Gergo", "Zoltan", "Peter", "Tamas"},
    {"Nagy", "Kov", "Toth", "Sza", "Hor", "Var", "Kis", "Mol", "Ne", "Far"},
    {"", "acs", "", "bo", "vath", "ga", "s", "nar", "meth", "kas"}};

const Language kGreek{
    {"Ath", "Ar", "Ka", "Kor", "La", "Pa", "Ser", "Tri", "Vo", "Xan", "Ioa", "Ve"},
    {"", "", "ri", "na"},
    {"ens", "ta", "lamata", "inthos", "risa", "tras", "res", "kala", "los", "thi", "nnina", "ria"},
    {"@", "AE @", "PAS @", "Panathinaikos @", "Aris @", "Atromitos @", "OFI @", "Asteras @"},
    {"Giorgos", "Nikos", "Kostas", "Dimitris", "Giannis", "Vasilis", "Christos", "Panagiotis", "Stelios", "Manolis"},
    {"Pap", "Geor", "Kon", "Nik", "Dim", "Ath", "Christ", "Ioan", "Vas", "Sta"},
    {"adopoulos", "giou", "stantinou", "olaidis", "itriou", "anasiou", "odoulou", "nidis", "iliou", "vros"}};

const Language kRomanian{
    {"Bra", "Bu", "Cra", "Cluj", "Ga", "Ia", "Pi", "Sibi", "Ti", "Con", "Ora", "Vo"},
    {"", "", "la", "ra"},
    {"sov", "zau", "iova", "ti", "si", "testi", "u", "misoara", "stanta", "dea", "luntari", "ova"},
    {"@", "FC @", "CS @", "Dinamo @", "Rapid @", "Universitatea @", "Petrolul @", "ACS @"},
    {"Andrei", "Alexandru", "Mihai", "Ionut", "Florin", "Bogdan", "Cristian", "Razvan", "Vlad", "Adrian"},
    {"Pop", "Ion", "Stan", "Dum", "Con", "Gheor", "Radu", "Mun", "Nic", "Du"},
    {"escu", "ita", "ciu", "itru", "stantin", "ghe", "lescu", "teanu", "olae", "mitrescu"}};

// "@spor" has no space after the mark, so the ending is glued to the town: "Kon" + "kara" gives
// "Konkaraspor".
const Language kTurkish{
    {"An", "Bur", "Gaz", "Kay", "Kon", "Riz", "Siv", "Tra", "Ala", "Eski", "Sam", "Ada"},
    {"", "", "ka", "se"},
    {"kara", "sa", "iantep", "seri", "ya", "e", "as", "bzon", "nya", "sehir", "sun", "na"},
    {"@spor", "@ FK", "@ Belediyespor", "@ BB", "@ Genclik", "@ SK"},
    {"Emre", "Burak", "Mehmet", "Mustafa", "Ahmet", "Cenk", "Hakan", "Kerem", "Ozan", "Serkan"},
    {"Yil", "Kaya", "Demir", "Sahin", "Celik", "Yildi", "Ozt", "Aydin", "Ars", "Kurt"},
    {"maz", "", "", "", "", "z", "urk", "", "lan", ""}};

const Language kJapanese{
    {"Ka", "Na", "Sa", "To", "Yoko", "Hiro", "Ki", "Matsu", "Shi", "Fuku", "Ni", "Ao"},
    {"", "ga", "ka", "shi"},
    {"wa", "moto", "ma", "kyo", "hama", "shima", "ta", "yama", "zu", "oka", "gata", "mori"},
    {"@ FC", "@ United", "Sanfrecce @", "Ventforet @", "@ SC", "Avispa @"},
    {"Takumi", "Yuto", "Haruto", "Daiki", "Kenta", "Shota", "Ryo", "Sota", "Kaito", "Yuma"},
    {"Sato", "Suzu", "Taka", "Tana", "Wata", "Ito", "Yama", "Naka", "Koba", "Kato"},
    {"", "ki", "hashi", "ka", "nabe", "", "moto", "mura", "yashi", ""}};

// Three of the ten tails are repeats, which leaves seven different ones. Lists this short make
// fewer distinct towns, and clubName needs more attempts as `taken` fills.
const Language kKorean{
    {"Su", "Dae", "In", "Gwang", "Ul", "Jeon", "Po", "Gim", "Chang", "Bu"},
    {"", ""},
    {"won", "gu", "cheon", "ju", "san", "nam", "hang", "cheon", "won", "san"},
    {"@ FC", "@ Hyundai", "@ Citizen", "@ United", "@ Bluewings"},
    {"Min-jun", "Seo-jun", "Ji-ho", "Hyun-woo", "Jae-sung", "Dong-hyun", "Sung-min", "Tae-yang"},
    {"Kim", "Lee", "Park", "Choi", "Jung", "Kang", "Cho", "Yoon"},
    {"", "", "", "", "", "", "", ""}};

const Language kChinese{
    {"Bei", "Shang", "Guang", "Shen", "Tian", "Wu", "Cheng", "Da", "Qing", "Chang"},
    {"", ""},
    {"jing", "hai", "zhou", "zhen", "jin", "han", "du", "lian", "dao", "chun"},
    {"@ FC", "@ Shenhua", "@ Taishan", "@ Port", "@ Dragons", "@ United"},
    {"Wei", "Lei", "Jun", "Hao", "Tao", "Peng", "Yang", "Bo", "Chen", "Long"},
    {"Wang", "Li", "Zhang", "Liu", "Chen", "Yang", "Zhao", "Huang"},
    {"", "", "", "", "", "", "", ""}};

// The space at the end of each head separates the words: "Ras " + "Wahda" gives "Ras Wahda", and
// trimming the heads would run them together. The middle list keeps one entry because any() cannot
// draw from an empty list.
const Language kArabic{
    {"Al ", "Al ", "Ras ", "Dar ", "Ain ", "Bani ", "Wadi "},
    {""},
    {"Nassr", "Hilal", "Ittihad", "Ahli", "Shabab", "Wahda", "Fateh", "Taawoun", "Raed", "Fayha", "Nasr", "Wasl", "Ettifaq", "Khaleej"},
    {"@", "@ Club", "@ FC", "@ SC"},
    {"Mohammed", "Ahmed", "Khalid", "Omar", "Fahad", "Salem", "Yasser", "Ali", "Saeed", "Hamad"},
    {"Al-Dos", "Al-Shah", "Al-Qah", "Al-Ghan", "Al-Mut", "Al-Far", "Al-Har", "Al-Sul"},
    {"ari", "rani", "tani", "nam", "airi", "aj", "bi", "ami"}};

// Spaces may sit inside a tail too, as in "Be" + "er Sheva". clubName puts the whole town in place
// of the mark, so a town of several words needs no special care.
const Language kHebrew{
    {"Ha", "Be", "Ra", "Ne", "Ash", "Ki", "Pe", "Ya"},
    {"", "", "r", "t"},
    {"ifa", "er Sheva", "anana", "tanya", "dod", "ryat Shmona", "tah Tikva", "vne"},
    {"Maccabi @", "Hapoel @", "Beitar @", "Bnei @", "Ironi @", "@ FC"},
    {"Eran", "Omer", "Dor", "Yossi", "Tomer", "Itay", "Shon", "Gal"},
    {"Ben ", "Co", "Le", "Mizra", "Pe", "Sha", "Ga", "Bi"},
    {"Haim", "hen", "vi", "hi", "retz", "piro", "bay", "ton"}};

// Finds the lists by the two digits the country string starts with and ignores what follows them.
// A string starting with "07" gives 7 and the Dutch lists; "7" alone, an empty string or text
// without two leading digits gives English. The reference is to a constant of this file, so a
// caller may hold on to it.
const Language& languageOf(std::string_view country) {
  // Built once, on the first call. It has 46 slots so that codes 1 to 45 serve as indexes without
  // subtracting one; slot 0 is not read, because codes below 1 return before the lookup.
  static const std::array<const Language*, 46> byCountry = [] {
    std::array<const Language*, 46> a{};
    // Gives each slot a valid pointer first, so a code that is missing from the calls below means
    // English and not a null pointer.
    a.fill(&kEnglish);
    // The codes index the array unchecked and must stay within 0 to 45. If a code were listed in
    // two calls, the later one would win.
    auto set = [&](std::initializer_list<int> codes, const Language& l) {
      for (int c : codes) a[size_t(c)] = &l;
    };
    set({1, 14, 21, 29, 34, 37}, kEnglish);
    set({2}, kItalian);
    set({3, 31, 38, 41, 42, 45}, kSpanish);
    set({18, 30}, kPortuguese);
    set({4, 26}, kFrench);
    set({5, 6}, kGerman);
    set({7, 15}, kDutch);
    set({11, 16, 25, 33, 39}, kNordic);
    set({8, 9, 10, 17, 20, 22, 23, 24, 28}, kSlavic);
    set({13}, kHungarian);
    set({12}, kGreek);
    set({19}, kRomanian);
    set({27}, kTurkish);
    set({32}, kJapanese);
    set({36}, kKorean);
    set({35}, kChinese);
    set({43, 44}, kArabic);
    set({40}, kHebrew);
    return a;
  }();
  int c = 0;
  // The size is tested first, so a string shorter than two characters is never read past its end.
  // c stays 0 unless both characters are digits.
  if (country.size() >= 2 && country[0] >= '0' && country[0] <= '9' && country[1] >= '0' && country[1] <= '9')
    c = (country[0] - '0') * 10 + (country[1] - '0');
  // Keeps the index inside the table: two digits can give up to 99, and 0 means that no code was
  // read.
  if (c < 1 || c > 45) return kEnglish;
  return *byCountry[size_t(c)];
}

// Picks one entry with a single draw. `v` must not be empty, as it would have no valid index.
template <class V> const char* any(const V& v, Rng& rng) { return v[size_t(rng.below(int(v.size())))]; }

// The draws are made one statement each: the operands of + may be worked
// out in any order, and a second compiler then made another folder from the
// same seed. This order is the one the folders were first made in.
std::string town(const Language& l, Rng& rng) {
  // The town is drawn tail first although it is written head first. With the German lists, draws
  // of 0, 2 and 3 pick "burg", "en" and "Dorn", which gives "Dornenburg".
  const char* tail = any(l.tails, rng);
  const char* middle = any(l.middles, rng);
  const char* head = any(l.heads, rng);
  return std::string(head) + middle + tail;
}

}  // namespace

// Makes up to 1000 attempts at a name that is short enough and new. An attempt takes four picks,
// three for the town and one for the pattern, so the contents of `taken` affect this name and also
// whatever is drawn later from the same Rng. To repeat a result, clubs must be made in the same
// order with the same set.
std::string clubName(std::string_view country, Rng& rng, std::set<std::string>& taken) {
  const Language& l = languageOf(country);
  for (int attempt = 0; attempt < 1000; ++attempt) {
    std::string t = town(l, rng);
    std::string pattern = any(l.patterns, rng);
    std::string name;
    for (char c : pattern) {
      if (c == '@') name += t;
      else name += c;
    }
    // The first 501 attempts go without a number. After that, one from 2 to 10 is added to make
    // new names possible: attempt 501 gives 501 % 9 + 2 = 8, attempt 503 gives 10 and attempt 504
    // starts again at 2.
    if (attempt > 500) {
      name += ' ';
      name += std::to_string(attempt % 9 + 2);
    }
    // Tested after the number is added, so that it counts too. "Universitatea Sibiramisoara 10"
    // has exactly 30 characters and passes; a longer name costs an attempt and is not put into
    // `taken`.
    if (name.size() > 30) continue;
    // insert reports whether the name was new, so the test and the reservation are one step.
    if (taken.insert(name).second) return name;
  }
  // Reached when all 1000 attempts have failed. The number comes from the size of the set: with 41
  // names in it the club becomes "Club 42".
  std::string fallback = "Club " + std::to_string(taken.size() + 1);
  taken.insert(fallback);
  return fallback;
}

// Takes three draws, in the order first name, surname tail, surname head; changing that order
// changes the players a seed gives. No set of used names is kept, so two players can get the same
// name and a name does not identify a player.
PersonName playerName(std::string_view country, Rng& rng) {
  const Language& l = languageOf(country);
  PersonName p;
  p.firstName = any(l.firstNames, rng);
  const char* tail = any(l.surnameTails, rng);
  p.surname = std::string(any(l.surnameHeads, rng)) + tail;
  return p;
}

namespace {
// The position in this table is the index nationName takes, so moving an entry changes which
// nation an index means.
const char* const kNations[] = {
    "Brazil", "Germany", "Argentina", "Netherlands", "Spain", "France", "Italy", "England",
    "Portugal", "Belgium", "Uruguay", "Colombia", "Switzerland", "Croatia", "Chile", "Mexico",
    "USA", "Greece", "Russia", "Bosnia", "Ivory Coast", "Ghana", "Nigeria", "Algeria",
    "Cameroon", "Ecuador", "Costa Rica", "Honduras", "Japan", "South Korea", "Australia", "Iran",
    "Poland", "Ukraine", "Austria", "Czech Republic", "Sweden", "Wales", "Iceland", "Hungary",
    "Slovakia", "Romania", "Turkey", "Albania",
};
}  // namespace

// Indexes past the end wrap round: with 44 nations, 44 gives "Brazil" again and 45 gives
// "Germany". `i` must not be negative, because % keeps the sign and the index would fall before
// the table. The view points at a string literal and stays valid.
std::string_view nationName(int i) { return kNations[i % nationCount()]; }
// Worked out from the table itself, so an added nation is counted without a second change.
int nationCount() { return int(sizeof(kNations) / sizeof(kNations[0])); }

}  // namespace zelkor::demodata
