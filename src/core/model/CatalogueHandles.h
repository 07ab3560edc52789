#pragma once
// The open catalogue databases and table recordsets. Loaders replace them;
// nothing closes them.
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/Catalogue.h"

namespace qo {

struct CatalogueHandles {
    std::shared_ptr<Database> DbMain; // database of the current unit family
    std::shared_ptr<Database> DbFrq;  // variant rankings and catalogue version
    std::shared_ptr<Recordset> RsSec, RsFan, RsSecAD, RsTeplo;
    std::shared_ptr<Recordset> RsMotor, RsSheaves, RsBelts, RsRates;
    std::shared_ptr<Recordset> RsEngineD, RsEngineF, RsRasmer, RsZiz;
    // Element designations of the loaded duct series by (element code, size
    // index, entry); a cell never filled reads as empty.
    std::map<std::tuple<int, int, int>, std::string> CatStr3;
};

} // namespace qo
