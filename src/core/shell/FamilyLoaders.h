#pragma once
// The loaders of the unit families: each opens the catalogue database of its
// family, keeps the handles in the model, resets the unit to the family's
// default, fills the family's option list and loads the series catalogue.
#include <string>
#include <vector>

#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// Outcome of a loader or of the family switch.
enum class LoadResult {
    Ok,
    // The main catalogue (families 0 and 8) is missing or damaged: the caller
    // shows MainCatalogueFailure (kDatabaseFailureText naming the file and
    // table) with the critical icon and ends the program.
    // The family switch checks the compact units' database first, and every
    // database for another program's hold, so only a database spoilt between
    // the check and the load gets here.
    Fatal,
    // A series database or the compact units' database is missing or
    // damaged: the user has been told and the previous family stays loaded.
    Refused,
};

// Sectional central units: Qo and Frq databases, one fan section "V1".
LoadResult LoadUnitT0(Model& m, Prompt& prompt);
// Insulated compact channel units: JXO database, one section "V1" ("G1" in edition 3).
LoadResult LoadUnitT8(Model& m, Prompt& prompt);

// The series families; a database that cannot be opened is left to the
// family switch, which checks it before anything changes.
void LoadUnitT1(Model& m); // monoblock units, VOV
void LoadUnitT2(Model& m); // mini supply units, COQ
void LoadUnitT3(Model& m); // rectangular duct-fan line, VOV
void LoadUnitT4(Model& m); // roof fans, QJDY
void LoadUnitT6(Model& m); // second rectangular duct-fan line, VOV
void LoadUnitT7(Model& m); // round duct-fan line, VIR

// The database file base name of a series family (1, 2, 3, 4, 6, 7); nullptr
// for the others.
const char* SeriesDatabase(UnitFamily family);

// The database files (base names) the loader of a family opens: "Qo" and
// "Frq" for the sectional units, "JXO" for the compact units, the series
// database of the others; none for the axial fans.
std::vector<std::string> FamilyDatabases(UnitFamily family);

// The motor table of the edition: "EngineOMB" (4), "EngineSalmik" (5), else "Engine".
const char* MotorTable(int edition);

} // namespace qo
