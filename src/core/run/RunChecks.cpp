/*
 * Holds the checks that can stop a sectional unit's run: an electric heater section before
 * calculation; the fine-filter drop, element errors and automatic humidification outlet after it.
 * The stopping checks warn, call MsgWork(m, 0) and return false. UncalculatedSection only finds
 * the position and leaves the warning to its caller.
 */
#include "run/RunChecks.h"

#include <string>

#include "model/SectionCodes.h"
#include "numbers/Numbers.h"
#include "program/MsgWork.h"
#include "texts/LangText.h"

namespace qo {

namespace {

const LangText kFineFilter{"Большое сопротивление фильтра тонкой очистки. Уменьшите расход воздуха или увеличьте типоразмер!",
                           "Filter pressure drop is too high!"};
const LangText kElementError{"Ошибка в расчёте элемента ", "Element calculation error! "};
const LangText kUncalculatedHeater{"Секционная установка не рассчитывает электронагреватель: удалите секцию ",
                                   "A sectional unit does not calculate the electric heater: delete section "};
const LangText kHumidifierFault{"Проверьте параметры увлажнения! Расчёт остановлен!",
                                "Check the humidification parameters! Calculation is stop!"};

} // namespace

int UncalculatedSection(const Model& m)
{
    const SectionList& sec = m.sections;
    // Positions run 1..NSec and the first electric heater wins: heaters at positions 3 and 5 give
    // 3.
    for (int i = 1; i <= sec.NSec; ++i)
        if (sec.SecType[i] == section::kElectricHeater) return i;
    return 0;
}

std::string UncalculatedSectionText(int lang, int position)
{
    // Position 4 gives the heater text followed by "4!".
    return kUncalculatedHeater.In(lang) + std::to_string(position) + "!";
}

// Fine filters and element errors; false when a filter stops the run.
bool SectionResults(Model& m, Prompt& prompt)
{
    const SectionList& sec = m.sections;
    for (int i = 1; i <= sec.NSec; ++i) {
        const std::uint8_t code = sec.SecType[i];
        // The first such filter above 350 Pa stops the run at once, so the element errors of later
        // sections are then not reported.
        if ((code == 7 || code == 23 || code == 58 || code == 59) && sec.SecDP[i] > 350) {
            Warn(prompt, kFineFilter.In(m.unit.LangEng));
            MsgWork(m, 0);
            return false;
        }
        // Each element with a non-zero CoilFlg warns with its section's position, possibly several
        // per section, and the run goes on.
        for (int j = 1; j <= sec.SecNElm[i]; ++j)
            if (m.elements.CoilFlg[sec.ElmNo[i][j]] != 0) Warn(prompt, kElementError.In(m.unit.LangEng) + std::to_string(i));
    }
    return true;
}

// The automatic humidification's outlet against the required one; false
// when it stops the run.
bool HumidificationCheck(Model& m, Prompt& prompt)
{
    const PropWindowState& p = m.view.props;
    // Runs only when Check4 is 1 and Combo9 has an entry past index 0 selected.
    if (p.Check4 != 1 || p.Combo9.ListIndex < 1) return true;
    const auto fault = [&] {
        Warn(prompt, kHumidifierFault.In(m.unit.LangEng));
        MsgWork(m, 0);
        return false;
    };
    // Either box failing to parse as a number stops the run through fault.
    const auto t = ParseSingle(p.Text26), rh = ParseSingle(p.Text27);
    if (!t || !rh) return fault();
    std::uint8_t status = 0;
    // Combo10 at index 0 or with nothing selected takes this branch, which reads the first element
    // of the section at PosHum.
    if (p.Combo10.ListIndex <= 0) {
        if (m.sections.PosHum == 0) return fault();
        const std::uint8_t e = m.sections.ElmNo[m.sections.PosHum][1];
        const float t2 = m.elements.ElmT2[e], rh2 = m.elements.ElmRH2[e];
        // A window of 1 on each side of the computed value: with t2 at 20.0, a required 21.5 warns
        // and 21.0 passes.
        if (*t < t2 - 1 || *t > t2 + 1) {
            Warn(prompt, "Температура воздуха после секции увлажнения " + SingleText(t2) + "гр.!");
            status = 2;
        }
        // When both fail, both warnings show and status ends at 3; only whether status is non-zero
        // matters.
        if (*rh < rh2 - 1 || *rh > rh2 + 1) {
            Warn(prompt, "Влажность воздуха после секции увлажнения " + SingleText(rh2) + "%!");
            status = 3;
        }
    } else {
        const auto position = ParseNumber(p.Combo10.SelectedText());
        const auto slot = ParseNumber(p.Combo10.Tag);
        // Position and slot are range-checked before they index ElmNo: slot 1..3, position
        // 1..kMaxSections.
        if (!position || !slot || *position < 1 || *position > kMaxSections || *slot < 1 || *slot > 3) return fault();
        const std::uint8_t e = m.sections.ElmNo[static_cast<int>(*position)][static_cast<int>(*slot)];
        const float rh2 = m.elements.ElmRH2[e];
        // Only a required humidity more than 1 above the heater's outlet humidity fails; any lower
        // required value passes.
        if (*rh > rh2 + 1) {
            Warn(prompt, "Влажность воздуха после второго подогрева составляет " + SingleText(rh2) + "%, что ниже заданной!");
            status = 1;
        }
    }
    if (status == 0) return true;
    MsgWork(m, 0);
    return false;
}

} // namespace qo
