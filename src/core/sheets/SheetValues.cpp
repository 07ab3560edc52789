/*
 * Holds the index-checked readers of the section blocks and the properties window's caption
 * lookup.
 */
#include "sheets/SheetValues.h"

#include "numbers/Numbers.h"
#include "texts/Captions.h"

namespace qo {
namespace {

// Captions the window keeps in both languages and the caption table leaves alone.
struct FixedCaption {
    std::string_view control, text;
};
constexpr FixedCaption kFixedCaptions[] = {{"Label67", "n/no"}};

} // namespace

int ElementOf(const Model& m, int i, int slot)
{
    const auto& slots = PositionValue(m.sections.ElmNo, i);
    // The position is checked first (1..20), then the slot (1..3); an empty slot holds 0, so it
    // fails the element range like any number past kMaxElements.
    const int e = Checked(slots, slot, 1, 3);
    if (e < 1 || e > kMaxElements) IndexFault();
    return e;
}

std::string PropCaption(const Model& m, std::string_view control)
{
    // The text the program set wins. Next comes the tab-0 caption of frmProp in the unit's
    // language (LangEng 1 English, otherwise Russian), then the fixed captions, and "" when none
    // of these has the control.
    if (const PropControl* set = FindPropControl(m.view.props, std::string(control)); set != nullptr && set->Text) return *set->Text;
    for (const CaptionRow& row : CaptionTable())
        if (row.window == "frmProp" && row.control == control && row.tab == 0)
            return std::string(m.unit.LangEng == 1 ? row.en : row.ru);
    for (const FixedCaption& fixed : kFixedCaptions)
        if (fixed.control == control) return std::string(fixed.text);
    return {};
}

std::string OneDecimal(float value) { return Format(value, 1); }

} // namespace qo
