#pragma once
// Texts of the family switch and the family loaders, Russian and English side
// by side.
#include <array>
#include <string>
#include <vector>

#include "model/UnitFamily.h"
#include "texts/CataloguePlace.h"

namespace qo {

// Shown (critical icon) before the program ends when the main catalogue
// cannot be opened or read.
inline constexpr const char* kDatabaseFailureText =
    "Файл(ы) базы данных не обнаружен(ы) или испорчен(ы)! Переустановите программу.";

// kDatabaseFailureText, and the file of the main catalogue that cannot be
// read with its damaged table ("" when the file as a whole fails), or the
// system's reason when it refuses to open the file ("Permission denied").
std::string MainDatabaseFailureText(int langEng, const std::string& fileName, const std::string& table,
                                    const std::string& reason = "");

// A series database that cannot be opened, missing or damaged, (inUse) held
// by another program, or refused by the system for `reason`: the family is
// not changed.
std::string SeriesDatabaseFailureText(int langEng, const std::string& fileName, bool inUse = false,
                                      const std::string& reason = "");

// Shown (critical icon) before the program ends when another program holds
// a file of the main catalogue at start-up.
std::string MainDatabaseInUseText(int langEng, const std::string& fileName);

// A series catalogue that cannot be read whole: the file and the place where
// it fails, as texts/CatalogueFaultText.h says them; the family is not
// changed.
std::string SeriesCatalogueFailureText(int langEng, const std::string& fileName, const CataloguePlace& place);

// Caption of Label14: the unit length of sectional and compact units in
// metres, of the other families in millimetres.
std::string UnitLengthCaption(int langEng, bool inMetres);

// Entries of the family option list Combo5 for the duct-line loaders by
// edition, and for the monoblock and compact units; none for the others.
std::vector<std::string> Combo5Entries(UnitFamily family, int edition, int langEng);

} // namespace qo
