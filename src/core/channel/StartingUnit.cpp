/*
 * Brings a unit back to the element its family starts with. mnuDelAll_Click cuts the section list
 * to one entry: families with a section list get a fresh fan section, and the others keep section
 * 1's code and rebuild it through PutFamilyStartingElement, which for the mini supply unit also
 * applies its heater as the electric heater.
 */
#include "channel/StartingUnit.h"

#include "channel/ElementProperties.h"
#include "model/SectionCodes.h"
#include "texts/LangText.h"
#include "treatment/ElementNumbering.h"
#include "unit/ChannelLine.h"
#include "unit/EditedUnit.h"
#include "unit/ElementValues.h"

namespace qo {

namespace {

constexpr LangText kDeleteAll = {"Удалить все секции?", "Delete All sections?"};

} // namespace

void PutFamilyStartingElement(Model& m, UnitFamily family)
{
    PutStartingElement(m, family);
    if (family != UnitFamily::MiniSupply) return;
    m.sections.CurSec = 1;
    frmPropVOV_Unload(m);
    frmPropVOV_ElectricHeaterApply(m);
}

bool mnuDelAll_Click(Model& m, Prompt& prompt)
{
    // While windows are being filled, the question is skipped and the unit is cleared at once.
    if (m.run.FormFill == 0) {
        const PromptAnswer answer = prompt.Ask({kDeleteAll.In(m.unit.LangEng), PromptIcon::Question, PromptButtons::YesNo, {}});
        if (answer != PromptAnswer::Yes) return false;
    }
    const int before = m.sections.NSec;
    m.sections.NSec = 1;
    m.sections.EndOpt = {};
    m.sections.SecTier = {};
    m.sections.CurSec = 1;
    if (Traits(m).sectionList) {
        m.sections.SecType[1] = section::kFan;
        m.sections.SecChg[1] = 0;
        StartWithNewElements(m);
        ElmtNamCalc(m);
    } else {
        // The family's own fan or block, with its own data, as the family
        // starts: nothing of the elements deleted stays with it.
        const std::uint8_t code = m.sections.SecType[1];
        // NSec is already 1 here, so the old count bounds the slots to clear.
        for (int p = 1; p <= before; ++p) PutChannelElement(m, p, ChannelElement{});
        m.sections.SecType[1] = code;
        PutFamilyStartingElement(m, Family(m));
    }
    ShowEditedUnit(m);
    return true;
}

} // namespace qo
