/*
 * Checks a project's stored codes against the family just opened, by the block the unit type
 * selects. A sectional block has each section code looked up in the section catalogue, then its
 * direction, service-side and, except for a compact unit, size indexes compared with the lengths
 * of the main window's lists. A duct line has each element code checked against the codes a line
 * carries, then the fan rule, then the mounting index. The first code that does not fit ends the
 * check with its refusal text.
 */
#include "shell/StoredCodes.h"

#include <cstddef>

#include "model/UnitFamily.h"
#include "platform/CatalogueColumns.h"
#include "platform/CatalogueScan.h"
#include "unit/ChannelLine.h"

namespace qo {
namespace {

// A section code of the catalogue's section table.
bool InSectionCatalogue(const Model& m, int code)
{
    // The row visitor does nothing: only whether the scan finds a row with this code is used.
    return ScanFirst(m.catalogue.RsSec.get(), section_column::kRowCounter, {FieldKey(section_column::kCode, code)}, [](const Recordset&) {});
}

// The main window's list takes the stored entry.
bool HasEntry(const ListState& list, int index) { return index < static_cast<int>(list.List.size()); }

std::string UnfitSectionalCode(const Model& m, const SectionalBlock& b)
{
    const int lang = m.unit.LangEng;
    // Sections are counted from 1, so SecType[0] is never checked; with NSec 3 the codes at 1, 2
    // and 3 are looked up, and a refusal names that same position.
    for (std::size_t i = 1; i <= b.NSec; ++i)
        if (!InSectionCatalogue(m, b.SecType[i]))
            return RefusedCodeText(CodeField::SectionCode, static_cast<int>(i), b.SecType[i], lang);
    const MainWindowState& w = m.view.main;
    // The lists are checked only once every section code has been found, and in this order, so
    // only the first mismatch is reported.
    if (!HasEntry(w.Combo1, b.Combo1)) return RefusedCodeText(CodeField::ExhaustDirection, 0, b.Combo1, lang);
    if (!HasEntry(w.Combo3, b.Combo3)) return RefusedCodeText(CodeField::ServiceSide, 0, b.Combo3, lang);
    // A compact unit takes its size with its variant, not from the list.
    if (Family(m) != UnitFamily::Compact && !HasEntry(w.Combo2, b.Combo2))
        return RefusedCodeText(CodeField::UnitSize, 0, b.Combo2, lang);
    return {};
}

std::string UnfitLineCode(const Model& m, const DuctLineBlock& b)
{
    const int lang = m.unit.LangEng;
    for (std::size_t i = 1; i <= b.NSec; ++i) {
        const int code = b.SecType[i];
        if (!duct::kLineCodes.Contains(code)) return RefusedCodeText(CodeField::ElementCode, static_cast<int>(i), code, lang);
    }
    // The fan rule runs only when every element code is a line code, so a code refusal comes
    // before any fan fault.
    if (std::string fault = LineFanFault(b.SecType, b.NSec, lang); !fault.empty()) return fault;
    if (!HasEntry(m.view.main.Combo5, b.Combo5)) return RefusedCodeText(CodeField::Mounting, 0, b.Combo5, lang);
    return {};
}

} // namespace

std::string UnfitStoredCode(const Model& m, const ProjectData& d)
{
    switch (BlockOfFamily(m.unit.UnitType)) {
    case FamilyBlock::Sectional: return UnfitSectionalCode(m, d.sectional);
    case FamilyBlock::DuctLine: return UnfitLineCode(m, d.duct);
    // A mini unit, or a type with no block, has nothing checked here and always fits.
    case FamilyBlock::MiniUnit: case FamilyBlock::None: break;
    }
    return {};
}

} // namespace qo
