#pragma once
// Layouts of the smaller tables the installation ships beside the core
// tables: the error log, the local update manifest, the translations and
// the user's own team names. The program reads them by field name; the demo
// data generator writes them from these layouts.

#include "data/table.h"

namespace zelkor {

Schema eroriSchema();       // erori/erori.dbf: the error log
Schema fupdateSchema();     // baze/fupdate.dbf: the files and versions applied
Schema langresSchema();     // baze/langres.dbf: one row per English text
// baze/echipeuser.dbf (with its memo): the user's own team names.
// echipeuser user's teams: codsteag country code, teamname name carried now, nume default name, newname name waiting.
Schema echipeuserSchema();

}  // namespace zelkor
