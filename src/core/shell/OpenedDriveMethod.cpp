/*
 * Tells the user when an opened sectional unit's designation and the chosen fan-selection method
 * disagree about a belt drive. The message is built from a lead text, the chosen entry's text and
 * a closing quote, in the unit's language.
 */
#include "shell/OpenedDriveMethod.h"

#include "model/UnitFamily.h"
#include "texts/LangText.h"
#include "unit/Designation.h"

namespace qo {
namespace {

const LangText kSavedWithBelt = {
    "Установка сохранена с подбором вентилятора «Шкивы», а в свойствах секций выбран другой способ. "
    "Установка будет рассчитана со способом «",
    "The unit was saved with the fan selection \"Шкивы\" (belt drive), and the section properties have another "
    "method chosen. The unit will be calculated with the method \""};
const LangText kSavedWithoutBelt = {
    "Установка сохранена с другим способом подбора вентилятора, а в свойствах секций выбран способ «Шкивы». "
    "Установка будет рассчитана со способом «",
    "The unit was saved with another fan selection method, and the section properties have \"Шкивы\" (belt drive) "
    "chosen. The unit will be calculated with the method \""};
const LangText kMethodEnd = {"».", "\"."};

} // namespace

void ReportOpenedDriveMethod(const Model& m, Prompt& prompt, const std::string& savedUnitName)
{
    if (Family(m) != UnitFamily::Sectional) return;
    const ListControl& methods = m.view.props.Combo2;
    const bool beltChosen = methods.ListIndex == kBeltDriveMethod;
    const DesignatedDrive saved = DriveOfDesignation(savedUnitName);
    const bool beltSaved = saved == DesignatedDrive::Belt;
    // No message when the designation names no drive or when both sides agree. For example, if
    // belt is saved and Combo2's index is not kBeltDriveMethod, kSavedWithBelt is shown followed
    // by Combo2's selected text.
    if (saved == DesignatedDrive::None || beltSaved == beltChosen) return;
    const LangText& text = beltSaved ? kSavedWithBelt : kSavedWithoutBelt;
    prompt.Show(std::string(text.In(m.unit.LangEng)) + methods.SelectedText() + kMethodEnd.In(m.unit.LangEng),
                PromptIcon::Information);
}

} // namespace qo
