#pragma once
// The open catalogue databases and table recordsets. Loaders replace them;
// nothing closes them.
#include <memory>

#include "platform/Catalogue.h"

namespace qo {

struct CatalogueHandles {
    std::shared_ptr<Database> DbMain; // database of the current unit family
    std::shared_ptr<Database> DbFrq;  // variant rankings and catalogue version
    std::shared_ptr<Recordset> RsSec, RsFan, RsSecAD, RsTeplo;
    std::shared_ptr<Recordset> RsMotor, RsSheaves, RsBelts, RsRates;
    std::shared_ptr<Recordset> RsEngineD, RsEngineF, RsRasmer, RsZiz;
};

} // namespace qo
