#include "shell/DuctElementsAdded.h"

#include "channel/CompositionGrids.h"
#include "channel/DuctComposition.h"
#include "charts/SeriesCatalogues.h"
#include "model/UnitFamily.h"
#include "platform/CatalogueFiles.h"
#include "shell/FamilyLoaders.h"
#include "shell/FamilySwitch.h"

namespace qo {

void AddDuctElements(Model& m, Prompt& prompt, ChannelWindows& windows)
{
    const UnitFamily before = Family(m);
    AddDuctElem(m, prompt, windows);
    if (Family(m) == before) return;
    // The series catalogue of the shape, as the line's loader opens it; one
    // that does not open is told by the run, which opens it again.
    if (const char* database = SeriesDatabase(Family(m)))
        if (auto db = OpenCatalogue(m.unit.AppPath, database)) {
            m.catalogue.DbMain = db;
            FanChartVOV(m);
        }
    ShowSeriesOfDuctShape(m);
    SetCompositionHeader(m);
}

} // namespace qo
