#include "run/CatalogueCheck.h"

#include <cstdint>

#include "calc/SectionDrops.h"
#include "model/Settings.h"
#include "model/UnitFamily.h"
#include "numbers/Numbers.h"
#include "platform/CatalogueColumns.h"
#include "texts/CatalogueFaultText.h"
#include "unit/DamagedSections.h"
#include "unit/DataCh.h"
#include "unit/Drawing.h"

namespace qo {

namespace {

// The duct-line series of the shapes the settings choose, the first shape's first.
std::vector<std::string> LineSeries(const Model& m, const char* own, const char* other)
{
    if (Settings(m.view.settings).ChannelDuctShape() == DuctShape::Both) return {own, other};
    return {own};
}

// The compact plug fan's section code: the acoustic calculation reads its
// sound from the rectangular line's series (VOV.db), not the main catalogue.
constexpr std::uint8_t kPlugFanCode = 57;

// The compact catalogue and the main one (the fans' sound), and the
// rectangular line's series for a plug fan's sound.
std::vector<std::string> CompactFiles(const Model& m)
{
    const SectionList& s = m.sections;
    for (int i = 1; i <= s.NSec; ++i)
        if (s.SecType[i] == kPlugFanCode) return {"JXO", "Qo", "VOV"};
    return {"JXO", "Qo"};
}

} // namespace

std::vector<std::string> FilesTheRunReads(const Model& m)
{
    switch (Family(m)) {
    case UnitFamily::Sectional: return {"Qo", "Frq"};
    case UnitFamily::Compact: return CompactFiles(m);
    case UnitFamily::Monoblock: return {"VOV"};
    case UnitFamily::RectangularLine: case UnitFamily::SecondRectangularLine: return LineSeries(m, "VOV", "VIR");
    case UnitFamily::RoundLine: return LineSeries(m, "VIR", "VOV");
    case UnitFamily::MiniSupply: return {"COQ"};
    case UnitFamily::RoofFan: return {"QJDY"};
    case UnitFamily::AxialFan: break;
    }
    return {};
}

std::string CatalogueVerdictText(int langEng, const std::string& fileName, const CatalogueVerdict& verdict)
{
    switch (verdict.state) {
    case CatalogueState::Whole: break;
    case CatalogueState::Missing: return MissingCatalogueText(langEng, fileName);
    case CatalogueState::Refused: return RefusedCatalogueText(langEng, fileName, verdict.reason);
    case CatalogueState::InUse: return CatalogueInUseText(langEng, fileName);
    case CatalogueState::Unreadable:
        if (!verdict.fault.table.empty()) return DamagedPagesText(langEng, fileName, verdict.fault.table);
        return UnreadableCatalogueText(langEng, fileName);
    case CatalogueState::Damaged:
        return DamagedFieldText(langEng, fileName, verdict.fault);
    }
    return {};
}

bool CatalogueReadsWhole(const Model& m, Prompt& prompt)
{
    for (const std::string& name : FilesTheRunReads(m)) {
        const CatalogueVerdict verdict = CheckedCatalogue(m.unit.AppPath, name);
        if (verdict.Whole()) continue;
        Warn(prompt, CatalogueVerdictText(m.unit.LangEng, name + ".db", verdict));
        return false;
    }
    return true;
}

bool ElementDropsFound(const Model& m, Prompt& prompt)
{
    const MissingDropRow missing = ElementWithoutDrops(m);
    if (missing.designation.empty()) return true;
    const int field = missing.keyed ? drop_column::kKey : drop_column::kDesignation;
    const std::string key = missing.keyed ? Format(missing.key, 0) : "";
    Warn(prompt, MissingKeyRowText(m.unit.LangEng, "Qo.db", missing.designation, "Секции", "SectionAD", field, key));
    return false;
}

void EndCatalogueValues(Model& m)
{
    // The wheel read before the damage was found is no wheel to chart.
    CircuitData& c = m.circuits;
    c.FanLmax = c.FanLim2 = c.FanNmax = {};
    c.FanKP = c.FanKN = {};
    DataCh(m, Invalidation::Recalculation);
    // The section tables and the drawing are built again: of a file found
    // damaged, or one that can no longer be read, they show no row.
    Drawing(m);
    ShowNoSectionsOfUnreadCatalogue(m);
    EmptyCatalogueBoxes(m.view.main);
}

} // namespace qo
