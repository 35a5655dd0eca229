#include "data/shippedtables.h"

namespace zelkor {

Schema eroriSchema() {
  return {D("dataerr"), N("nrerr", 6), C("mesajerr", 254), C("coderr", 254), C("modulerr", 100), N("linieerr", 6)};
}

Schema fupdateSchema() {
  return {C("fsursa", 40),  N("fversion", 10), C("tipfisier", 1),  C("fdestin", 100),
          C("ftransp", 40), C("transp", 1),    N("filesize", 12)};
}

Schema langresSchema() {
  return {C("eng", 100), C("ita", 100), C("esp", 100), C("por", 100), C("rou", 100)};
}

// The name fields hold what the match and team tables' names hold, and
// the name waiting for the next start up to 50 characters.
Schema echipeuserSchema() {
  return {C("codsteag", 2), C("country", 20), C("league", 30), C("teamid", 5), C("teamname", 30),
          C("nume", 30),    C("newname", 50), L("changed"),    C("sezoane", 60), M("notes")};
}

}  // namespace zelkor
