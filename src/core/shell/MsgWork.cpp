/*
 * Sets the main window after a run according to its outcome `state`: 0 means no variant, 1 means
 * success, and any other value means a problem in an element. ShowReport writes the label text and
 * colour, and each branch also sets the variant list, the calculation menu and CalcOk.
 */
#include "shell/MsgWork.h"

#include "shell/Editions.h"
#include "shell/LangText.h"

namespace qo {
namespace {

// The enumerators index kReports, so their order must match that array's order.
enum class Report { NoVariant, Success, EditionSuccess, ElementProblem };

const LangText kReports[] = {
    {"Нет вариантов", "There is no solution"},
    {"Расчёт выполнен успешно!", "Success!"},
    {"Подбор проведён!", "Подбор проведён!"},
    {"Проблема с элементом!", "Problem in element!"},
};
const char* const kNoVariantEntry = "Нет вариантов"; // the variant list's entry in either language

void ShowReport(Model& m, Report r, QbColor colour)
{
    m.Label4 = kReports[static_cast<int>(r)].In(m.LangEng);
    m.Label4Color = colour;
}

} // namespace

void MsgWork(Model& m, std::uint8_t state)
{
    if (state == 0) {
        m.List2.List = {kNoVariantEntry};
        m.List2.ListIndex = -1;
        m.List2.Enabled = false;
        ShowReport(m, Report::NoVariant, QbColor::LightRed);
        m.mnuRaschEnabled = false;
        m.CalcOk = 0;
        m.Picture3Cleared = true;
        m.MousePointerBusy = false;
        return;
    }
    if (state == 1) {
        m.CalcOk = 1;
        // During a calculation (InCalc nonzero), success only records CalcOk. The list, the label
        // and the menu keep their state until a later call.
        if (m.InCalc != 0) return;
        m.List2.Enabled = true;
        ShowReport(m, CurrentEdition(m).Index == 5 ? Report::EditionSuccess : Report::Success, QbColor::LightGreen);
        m.mnuRaschEnabled = true;
        return;
    }
    m.List2.Enabled = true;
    ShowReport(m, Report::ElementProblem, QbColor::LightRed);
    m.mnuRaschEnabled = true;
    m.CalcOk = 0;
}

} // namespace qo
