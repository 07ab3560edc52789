#include "run/CatalogueCheck.h"

#include "model/Settings.h"
#include "model/UnitFamily.h"
#include "platform/CatalogueFiles.h"
#include "platform/CatalogueScan.h"
#include "texts/FaultText.h"

namespace qo {

namespace {

// The duct-line series of the shapes the settings choose, the first shape's first.
std::vector<std::string> LineSeries(const Model& m, const char* own, const char* other)
{
    if (Settings(m.view.settings).ChannelDuctShape() == DuctShape::Both) return {own, other};
    return {own};
}

} // namespace

std::vector<std::string> FilesTheRunReads(const Model& m)
{
    switch (Family(m)) {
    case UnitFamily::Sectional: return {"Qo", "Frq"};
    case UnitFamily::Compact: return {"JXO", "Qo"};
    case UnitFamily::Monoblock: return {"VOV"};
    case UnitFamily::RectangularLine: case UnitFamily::SecondRectangularLine: return LineSeries(m, "VOV", "VIR");
    case UnitFamily::RoundLine: return LineSeries(m, "VIR", "VOV");
    case UnitFamily::MiniSupply: return {"COQ"};
    case UnitFamily::RoofFan: return {"QJDY"};
    case UnitFamily::AxialFan: break;
    }
    return {};
}

bool CatalogueReadsWhole(const Model& m, Prompt& prompt)
{
    for (const std::string& name : FilesTheRunReads(m)) {
        const auto db = OpenCatalogue(m.unit.AppPath, name);
        if (!db) continue;
        const std::string file = name + ".db";
        const std::string table = DamagedTable(*db, file);
        if (table.empty()) continue;
        Warn(prompt, DamagedTableText(m.unit.LangEng, file, table));
        return false;
    }
    return true;
}

} // namespace qo
