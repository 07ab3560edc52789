/*
 * Before a run, checks that the main window has a size and service side chosen for a unit whose
 * traits have a section list, and shows a message and refuses when any of these lists has no
 * entry.
 */
#include "run/UnitChoices.h"

#include "model/UnitFamily.h"
#include "texts/LangText.h"

namespace qo {
namespace {

const LangText kNotChosen{"Не выбраны типоразмер или сторона обслуживания установки! Расчёт остановлен!",
                          "The unit size or service side is not chosen! Calculation is stopped!"};

} // namespace

bool UnitListsChosen(const Model& m, Prompt& prompt)
{
    if (!Traits(m).sectionList) return true;
    const MainWindowState& w = m.view.main;
    const bool sizeChosen = Family(m) != UnitFamily::Sectional || w.Combo2.ListIndex >= 0;
    // The upper tier's side list (Combo1) counts only while it is visible; an index below 0 means
    // no entry is chosen.
    const bool sidesChosen = w.Combo3.ListIndex >= 0 && (!w.Combo1.Visible || w.Combo1.ListIndex >= 0);
    if (sizeChosen && sidesChosen) return true;
    prompt.Show(kNotChosen.In(m.unit.LangEng), PromptIcon::Exclamation);
    return false;
}

} // namespace qo
