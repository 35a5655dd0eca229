#pragma once
// The Team rating page's shipped tables: the archive of rated games
// (`ratingarchive`: the played games of the four seasons before the
// current one and of the current season up to 14 days before today, rated
// with the factory settings as the program reads them from the shipped
// settings store) and a dozen saved filters (`filterrating`).

#include "data/release.h"
#include "platform/date.h"
#include "platform/files.h"

namespace zelkor::demodata {

// Reads the written `meciuri` of `baze`; returns the rows archived.
int writeRatingArchive(Files& files, const Path& baze, const Release& release, Date today);
void writeRatingFilters(Files& files, const Path& baze);

}  // namespace zelkor::demodata
