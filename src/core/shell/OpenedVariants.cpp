#include "shell/OpenedVariants.h"

#include "channel/VariantList.h"
#include "model/ModelSnapshot.h"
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
const LangText kNotOneVariant{"Сохранённое в файле (сокращённое) наименование установки подходит к нескольким вариантам, подобранным для неё: ",
                              "The unit's name saved in the file (shortened) fits more than one of the variants selected for it: "};
const LangText kOpenedUncalculated{"Установка открыта без расчёта. Выполните расчёт и выберите вариант.",
                                   "The unit is opened uncalculated. Run the calculation and choose a variant."};

// How the stored name names the variants: the rows or lines it fits, and
// whether it fitted more than one of a table or list (a name cut to its
// field), which names none of them.
struct Naming {
    const std::string& unitName;
    bool ambiguous = false;

    // The one candidate of `count` that fits, or `none`.
    int Only(int count, int fitting, int none)
    {
        if (count > 1) ambiguous = true;
        return count == 1 ? fitting : none;
    }
};

std::string VariantName(const GridContents& table, int row)
{
    return row >= 1 && row < table.Rows() && table.Cols > 0 ? table.At(row, 0) : std::string();
}

// The row of `side`'s variant table of a compact unit that the stored unit
// name names; 0 when no row or more than one fits it. A one-stream unit's
// name is its variant's; a two-stream unit's name is the supply's and the
// exhaust's, joined by "+".
int NamedRow(const Model& m, int side, Naming& naming)
{
    const std::string& unitName = naming.unitName;
    const SectionTables& t = m.sections.Tables;
    const GridContents& table = t.MSFlexGrid3[static_cast<std::size_t>(side)];
    const bool twoStreams = m.sections.TwoTier == 1;
    const std::string supply = VariantName(t.MSFlexGrid3[0], t.MSFlexGrid3Row[0]);
    int count = 0, fitting = 0;
    for (int row = 1; row < table.Rows(); ++row) {
        const std::string name = VariantName(table, row);
        const bool named = !twoStreams ? AsStoredText(name) == unitName
                           : side == 0 ? unitName.starts_with(AsStoredText(name + "+"))
                                       : AsStoredText(supply + "+" + name) == unitName;
        if (!named) continue;
        ++count;
        fitting = row;
    }
    return naming.Only(count, fitting, 0);
}

// The line of the variant list whose unit name, as the status shows it, is
// the stored one; -1 when no line or more than one is.
int NamedLine(Model& m, Naming& naming)
{
    ListState& list = m.view.main.List2;
    const int selected = list.ListIndex;
    int count = 0, fitting = -1;
    for (int line = 0; line < static_cast<int>(list.List.size()); ++line) {
        list.ListIndex = line;
        StatusUnit(m);
        if (AsStoredText(m.view.main.StatusBar1Panel[1]) != naming.unitName) continue;
        ++count;
        fitting = line;
    }
    list.ListIndex = selected;
    StatusUnit(m);
    return naming.Only(count, fitting, -1);
}

// The open's run of the family, taking the named variants; true when the
// unit then carries the stored name. The run's selection counts whether it
// is valid or shown with a problem in an element: a unit saved in the
// problem state reopens in it, as the unit that was saved.
bool RunWithStoredVariants(Model& m, Naming& naming)
{
    UnheardPrompt unheard;
    const auto named = [&naming](const Model& unit, int side) { return NamedRow(unit, side, naming); };
    if (RunOpenedUnit(m, unheard, named) != RunOutcome::Ended || !SelectionShown(m)) return false;
    if (Family(m) != UnitFamily::Compact) {
        const int line = NamedLine(m, naming);
        if (line < 0 || SelectVariant(m, unheard, line) != VariantShown::Shown) return false;
        StatusUnit(m);
    }
    return SelectionShown(m) && AsStoredText(m.view.main.StatusBar1Panel[1]) == naming.unitName;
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

// Whether the stored name is the family's, as its field keeps it.
bool NamesTheFamily(const Model& m, const std::string& unitName) { return unitName == AsStoredText(FamilyInStatus(m)); }

// Whether the stored name names variants to choose again: a name that is
// empty or the family's own was stored for a unit never calculated, and a
// family not chosen from variants has none.
bool NamesVariants(const Model& m, const std::string& unitName)
{
    return ChosenFromVariants(Family(m)) && !unitName.empty() && !NamesTheFamily(m, unitName);
}

// The family's name as the opened unit shows it: whole, without the blanks
// the status puts before it.
std::string WholeFamilyName(const Model& m) { return Unpadded(FamilyInStatus(m)); }

} // namespace

RefusedNumber FlowNoRunTook(const Model& m, const std::string& unitName, const std::array<float, 2>& storedFlows)
{
    if (!NamesVariants(m, unitName)) return {};
    const RunFlowFloor floor = FlowFloorOfRun(m);
    for (int side = 0; side <= floor.lastSide; ++side) {
        const float flow = storedFlows[static_cast<std::size_t>(side)];
        if (flow < floor.least) return {&AirFlowField(), side, flow};
    }
    return {};
}

std::string ChooseStoredVariants(Model& m, Prompt& prompt, const std::string& unitName)
{
    const std::string family = WholeFamilyName(m);
    if (!NamesVariants(m, unitName)) return family;
    ModelSnapshot before(m);
    Naming naming{unitName};
    // The whole designation, which the file may keep cut to its field.
    if (RunWithStoredVariants(m, naming)) return m.view.main.StatusBar1Panel[1];
    before.Restore(m);
    const int lang = m.unit.LangEng;
    const LangText& why = naming.ambiguous ? kNotOneVariant : kNotListed;
    prompt.Show(std::string(why.In(lang)) + unitName + "\n" + kOpenedUncalculated.In(lang), PromptIcon::Exclamation);
    return family;
}

} // namespace qo
