#include "shell/DriveMethodNotes.h"

#include "model/UnitFamily.h"
#include "project/ProjectFile.h"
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
const LangText kBeltDriveDropped = {
    "Способ подбора вентилятора «Шкивы» больше не предлагается в свойствах секций. Установка будет рассчитана со "
    "способом «",
    "The fan selection method \"Шкивы\" (belt drive) is no longer offered in the section properties. The unit will "
    "be calculated with the method \""};
const LangText kMethodEnd = {"».", "\"."};

// The note `lead` ends with the method chosen.
void TellMethod(const Model& m, Prompt& prompt, const LangText& lead)
{
    prompt.Show(std::string(lead.In(m.unit.LangEng)) + m.view.props.Combo2.SelectedText() + kMethodEnd.In(m.unit.LangEng),
                PromptIcon::Information);
}

// The parts of a stored unit name that the file holds whole. A name longer
// than its field is cut where the field ends, and the cut part could read
// as a drive it does not name ("V1.0.P63." of "V1.0.P63.N-7.5x15" as a belt
// drive without its fan number): of a name that fills the field, the last
// part is not read.
std::string WholeStoredParts(const std::string& savedUnitName)
{
    if (!FillsTextField(savedUnitName)) return savedUnitName;
    const std::size_t cut = savedUnitName.find_last_of("/+");
    return cut == std::string::npos ? std::string() : savedUnitName.substr(0, cut);
}

} // namespace

bool BeltDriveChosen(const Model& m) { return m.view.props.Combo2.ListIndex == kBeltDriveMethod; }

void ReportOpenedDriveMethod(const Model& m, Prompt& prompt, const std::string& savedUnitName)
{
    if (Family(m) != UnitFamily::Sectional) return;
    const DesignatedDrive saved = DriveOfDesignation(WholeStoredParts(savedUnitName));
    const bool beltSaved = saved == DesignatedDrive::Belt;
    if (saved == DesignatedDrive::None || beltSaved == BeltDriveChosen(m)) return;
    TellMethod(m, prompt, beltSaved ? kSavedWithBelt : kSavedWithoutBelt);
}

void ReportDroppedBeltDrive(const Model& m, Prompt& prompt, bool beltDriveBefore)
{
    if (beltDriveBefore && !BeltDriveChosen(m) && Family(m) == UnitFamily::Sectional) TellMethod(m, prompt, kBeltDriveDropped);
}

} // namespace qo
