#include "shell/OpenedVariants.h"

#include "channel/VariantList.h"
#include "model/UnitFamily.h"
#include "project/ProjectFile.h"
#include "project/StatusUnit.h"
#include "run/RunDriver.h"
#include "texts/LangText.h"
#include "unit/StatusFamily.h"

namespace qo {
namespace {

const LangText kNotListed{"Вариант установки из файла не найден среди вариантов, подобранных для неё: ",
                          "The unit's variant saved in the file is not among the variants selected for it: "};
const LangText kOpenedUncalculated{"Установка открыта без расчёта. Выполните расчёт и выберите вариант.",
                                   "The unit is opened uncalculated. Run the calculation and choose a variant."};

std::string VariantName(const GridContents& table, int row)
{
    return row >= 1 && row < table.Rows() && table.Cols > 0 ? table.At(row, 0) : std::string();
}

// The row of `side`'s variant table of a compact unit that the stored unit
// name names; 0 when none does. A one-stream unit's name is its variant's; a
// two-stream unit's name is the supply's and the exhaust's, joined by "+".
int NamedRow(const Model& m, int side, const std::string& unitName)
{
    const SectionTables& t = m.sections.Tables;
    const GridContents& table = t.MSFlexGrid3[static_cast<std::size_t>(side)];
    const bool twoStreams = m.sections.TwoTier == 1;
    const std::string supply = VariantName(t.MSFlexGrid3[0], t.MSFlexGrid3Row[0]);
    for (int row = 1; row < table.Rows(); ++row) {
        const std::string name = VariantName(table, row);
        const bool named = !twoStreams ? AsStoredText(name) == unitName
                           : side == 0 ? unitName.starts_with(AsStoredText(name + "+"))
                                       : AsStoredText(supply + "+" + name) == unitName;
        if (named) return row;
    }
    return 0;
}

// The line of the variant list whose unit name, as the status shows it, is
// the stored one; -1 when none is.
int NamedLine(Model& m, const std::string& unitName)
{
    ListState& list = m.view.main.List2;
    const int selected = list.ListIndex;
    int named = -1;
    for (int line = 0; line < static_cast<int>(list.List.size()) && named < 0; ++line) {
        list.ListIndex = line;
        StatusUnit(m);
        if (AsStoredText(m.view.main.StatusBar1Panel[1]) == unitName) named = line;
    }
    list.ListIndex = selected;
    StatusUnit(m);
    return named;
}

// The run of the family, taking the named variants; true when the unit
// then carries the stored name.
bool RunWithStoredVariants(Model& m, Prompt& prompt, const std::string& unitName)
{
    if (Family(m) == UnitFamily::Compact) {
        const auto named = [&unitName](const Model& unit, int side) { return NamedRow(unit, side, unitName); };
        if (RunCompactWithVariants(m, prompt, named) != RunOutcome::Ended) return false;
    } else {
        if (mnuRun_Click(m, prompt) != RunOutcome::Ended || m.run.CalcOk != 1) return false;
        const int line = NamedLine(m, unitName);
        if (line < 0 || SelectVariant(m, prompt, line) != VariantShown::Shown) return false;
        StatusUnit(m);
    }
    return m.run.CalcOk == 1 && AsStoredText(m.view.main.StatusBar1Panel[1]) == unitName;
}

bool ChosenFromVariants(UnitFamily family)
{
    switch (family) {
    case UnitFamily::Compact: case UnitFamily::Monoblock: case UnitFamily::MiniSupply: case UnitFamily::RectangularLine:
    case UnitFamily::RoofFan: case UnitFamily::SecondRectangularLine: case UnitFamily::RoundLine:
        return true;
    case UnitFamily::Sectional: case UnitFamily::AxialFan: break;
    }
    return false;
}

// The unit name of the unit as its family shows it without results.
std::string FamilyName(Model& m)
{
    ShowFamilyInStatus(m);
    return AsStoredText(m.view.main.StatusBar1Panel[1]);
}

} // namespace

std::string ChooseStoredVariants(Model& m, Prompt& prompt, const std::string& unitName)
{
    if (!ChosenFromVariants(Family(m))) return unitName;
    const std::string family = FamilyName(m);
    if (unitName.empty() || unitName == family) return unitName;
    Model before = m;
    // The whole designation, which the file may keep cut to its field.
    if (RunWithStoredVariants(m, prompt, unitName)) return m.view.main.StatusBar1Panel[1];
    m = std::move(before);
    const int lang = m.unit.LangEng;
    prompt.Show(std::string(kNotListed.In(lang)) + unitName + "\n" + kOpenedUncalculated.In(lang), PromptIcon::Exclamation);
    return family;
}

} // namespace qo
