/*
 * Lists the elements of the variant chosen in List2 into the section grid (MSFlexGrid1) and the
 * end-element grid (MSFlexGrid2), and lists the single model of a mini supply unit or roof fan.
 * ListLine maps the chosen line to a catalogue row through ListFan and takes the size from
 * ChanSize. For each element it builds an ElementRow with RectangularRow or RoundRow, then reads
 * the element table back with ReadEntry to fill the cells. For the fan, monoblock, mixing box and
 * second fan, the row builders first write the chosen model into that table with StoreEntry, so
 * that read returns the chosen model. SecFlagK is cleared at the start of each listing and set by
 * the heater power check, which turns a row into a name-and-drop row only.
 */
#include "channel/CompositionGrids.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "channel/HeaterStages.h"
#include "channel/RaschTeplo.h"
#include "model/UnitFamily.h"
#include "numbers/Numbers.h"
#include "program/MsgWork.h"
#include "project/StatusUnit.h"
#include "texts/LangText.h"
#include "treatment/CoilElement.h"
#include "unit/ChannelLine.h"
#include "unit/DataCh.h"
#include "unit/DrawU2.h"
#include "unit/MixingLayouts.h"

namespace qo {
namespace {

// Column order 0 number, 1 designation, 2 name, 3 width, 4 height, 5 length, 6 mass, 7 pressure
// drop, 8 empty. kGridCols counts these nine captions. The line header leaves the width and height
// captions blank.
constexpr LangText kFullHeader{"^##|<Обозначение секций|<Наименование|>Ширина, мм|>Высота, мм|>Длина, мм|>Масса, кг|>Потеря давл., Па|>|",
                               "^##|<Short Name|<Name|>Width, mm|>Height, mm|>Length, mm|>Mass, kg|>Pr. drop, Pa|>|"};
constexpr LangText kLineHeader{"^##|<Обозначение секций|<Наименование|>|>|>Длина, мм|>Масса, кг|>Потеря давл., Па|>|",
                               "^##|<Short Name|<Name|>|>|>Length, mm|>Mass, kg|>Pr. drop, Pa|>|"};
// kEndCols is the column count the end-element grid's own header is set with.
constexpr int kGridCols = 9, kEndCols = 8;

constexpr LangText kDamper{"Заслонка", "Damper"}, kFilter{"Фильтр", "Filter"}, kHeater{"Нагреватель", "Heater"},
    kElectricHeater{"Э/нагреватель", "E/heater"}, kCooler{"Охладитель", "Cooler"}, kFan{"Вентилятор", "Fan"},
    kSilencer{"Шумоглушитель", "Silencer"}, kRecuperator{"Рекуператор", "Recuperator"}, kMixing{"Смесительная секция", "Mixing"},
    kReturnValve{"Обратный клапан", "Return valve"}, kFlexPiece{"Гибкие вставки", "Flex piece"};

// The stage table of the duct line's electric heaters: a round line's own,
// the rectangular one for every other line the listing shows.
UnitFamily StageFamily(bool round) { return round ? UnitFamily::RoundLine : UnitFamily::RectangularLine; }

// One entry of the element table; entries outside it read empty.
struct ElementEntry {
    std::string designation;
    std::int16_t length = 0;
    float mass = 0;
    std::int16_t width = 0, height = 0;
};

// All three bounds are inclusive, so an index equal to kCodes, kElementSizes or kVariants passes.
bool InTable(int t, int s, int v)
{
    return t >= 0 && t <= SeriesCatalogue::kCodes && s >= 0 && s <= SeriesCatalogue::kElementSizes && v >= 0 &&
           v <= SeriesCatalogue::kVariants;
}

// MassF6 holds the length, MassF5 the mass, and MassF7 and MassF8 the width and height. StoreEntry
// writes back with the same mapping.
ElementEntry ReadEntry(const SeriesCatalogue& c, int t, int s, int v)
{
    if (!InTable(t, s, v)) return {};
    const auto [ut, us, uv] = std::array<std::size_t, 3>{static_cast<std::size_t>(t), static_cast<std::size_t>(s), static_cast<std::size_t>(v)};
    return {c.CatStr3[ut][us][uv], c.MassF6[ut][us][uv], c.MassF5[ut][us][uv], c.MassF7[ut][us][uv], c.MassF8[ut][us][uv]};
}

// The listing writes the chosen model's values into the element table, where
// later readers of the table find them until the catalogue is loaded again.
void StoreEntry(SeriesCatalogue& c, int t, int s, int v, const ElementEntry& e)
{
    // An index outside the table leaves it untouched without notice.
    if (!InTable(t, s, v)) return;
    const auto [ut, us, uv] = std::array<std::size_t, 3>{static_cast<std::size_t>(t), static_cast<std::size_t>(s), static_cast<std::size_t>(v)};
    c.CatStr3[ut][us][uv] = e.designation;
    c.MassF6[ut][us][uv] = e.length;
    c.MassF5[ut][us][uv] = e.mass;
    c.MassF7[ut][us][uv] = e.width;
    c.MassF8[ut][us][uv] = e.height;
}

// What a listing writes for one element: its name, catalogue variant and
// designation suffix; the monoblock also its width and height.
struct ElementRow {
    std::string name;
    int variant = 0;
    std::string suffix;
    std::string width, height;
};

// Width and height stay empty; only the monoblock row fills them.
ElementRow Kind(std::string name, int variant, std::string suffix = {})
{
    ElementRow row;
    row.name = std::move(name);
    row.variant = variant;
    row.suffix = std::move(suffix);
    return row;
}

// The chosen variant: its line in List2, its catalogue row and the size.
struct Chosen {
    // -1 means no line of List2 is selected.
    int line = -1;
    int row = 0;
    int size = 0;
    bool firstEntry = true; // the series list Combo5 at its first entry
};

// Row r of a catalogue array; a row outside it reads empty.
template <typename T, std::size_t N> T At(const std::array<T, N>& rows, int r)
{
    return r >= 0 && static_cast<std::size_t>(r) < N ? rows[static_cast<std::size_t>(r)] : T{};
}

// A row outside CatData reads as a value-initialised row, so every column gives 0; k itself is not
// range-checked.
float CatData(const SeriesCatalogue& c, int r, int k) { return At(c.CatData, r)[static_cast<std::size_t>(k)]; }
std::int16_t CatInt(const SeriesCatalogue& c, int r, int k) { return At(c.CatInt, r)[static_cast<std::size_t>(k)]; }
std::int16_t CatInt2(const SeriesCatalogue& c, int r, int k)
{
    // Rows 0 to 35 inclusive are read; any other row gives 0.
    return r >= 0 && r <= 35 ? c.CatInt2[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)] : std::int16_t{0};
}

// Besides the message, SecFlagK[i] = 1 makes ListLine write only the name and drop for this
// element and leave it out of the totals.
void ShowHeaterShortage(Model& m, Prompt& prompt, int i, bool round, int size)
{
    const bool en = m.unit.LangEng == 1;
    const std::string need = NeedText(m.elements.CoilQ[static_cast<std::size_t>(i)]);
    const std::string list = StageList(StageFamily(round), size);
    const std::string text = en ? "Heater power is too low. There is need " + need + "кW.\rList heaters: " + list + "\rChange properties!"
                                : "В данном типоразмере недостаточно мощности нагревателя. Необходимо " + need +
                                      "кВт.\rВыбор возможен из следующих калориферов: " + list +
                                      "\rЧтобы использовать данный типоразмер измените параметры расчёта!";
    prompt.Show(text, PromptIcon::Exclamation);
    m.sections.SecFlagK[static_cast<std::size_t>(i)] = 1;
    ReportElementProblem(m, i);
}

// The electric heater's stage; a heater whose power is no stage of this size
// covering its need fails the power check. A heater asked to cool has no
// power to check: its calculation refused it.
int ElectricHeaterVariant(Model& m, Prompt& prompt, int i, bool round, int size)
{
    // The stage variant is returned even when the check fails, but ListLine then skips the entry
    // for a flagged element.
    const auto e = static_cast<std::size_t>(i);
    const float power = m.elements.ElmEff[e];
    const int variant = HeaterStageVariant(round, size, power);
    const bool demandFits = coil::HeaterDemandFits(m.elements.ElmT1[e], m.elements.ElmT2[e]);
    // Covered needs both a stage of exactly this power at this size and a power not below the
    // need. For example, a 6 kW stage against a 7.5 kW need fails and shows the shortage message.
    const bool covered = StageOfPower(StageFamily(round), size, power) && !(power < m.elements.CoilQ[e]);
    if (demandFits && !covered) ShowHeaterShortage(m, prompt, i, round, size);
    return variant;
}

// The name the section grid gives element i of the line, by its kind;
// empty for a kind the line's family does not list.
std::string ElementName(const Model& m, int i, bool round)
{
    // The round line shows no cooler, recuperator, monoblock, mixing box or second fan; the return
    // valve is named only there. The monoblock takes its name from the series list Combo5.
    const int lang = m.unit.LangEng;
    const auto e = static_cast<std::size_t>(i);
    switch (m.sections.SecType[e]) {
    case duct::kDamper: return kDamper.In(lang);
    case duct::kFilter: return kFilter.In(lang);
    case duct::kHeater: return (m.elements.ElmOpt[e][0] == 1 ? kElectricHeater : kHeater).In(lang);
    case duct::kCooler: return round ? std::string() : kCooler.In(lang);
    case duct::kFan: return kFan.In(lang);
    case duct::kSilencer: return kSilencer.In(lang);
    case duct::kRecuperator: return round ? std::string() : kRecuperator.In(lang);
    case duct::kMonoblock: return round ? std::string() : m.view.main.Combo5.SelectedText();
    case duct::kMixing: return round ? std::string() : kMixing.In(lang);
    case duct::kFan6: return round ? std::string() : kFan.In(lang);
    case duct::kReturnValve: return round ? kReturnValve.In(lang) : std::string();
    default: return {};
    }
}

// The filter's variant is ElmOpt[1] + 1, and option 0, 1 or 2 appends G3, F5 or F7. A water heater
// with 0 rows takes variant 30, otherwise 31. A cooler takes variant 1 for option 0, otherwise 2.
ElementRow RectangularRow(Model& m, Prompt& prompt, int i, const Chosen& v)
{
    SeriesCatalogue& c = m.series;
    const auto e = static_cast<std::size_t>(i);
    const int option0 = m.elements.ElmOpt[e][0];
    const std::string name = ElementName(m, i, false);
    switch (m.sections.SecType[e]) {
    case duct::kDamper: return Kind(name, 1);
    case duct::kFilter: {
        static const std::array<const char*, 3> kClass{" G3", " F5", " F7"};
        return Kind(name, m.elements.ElmOpt[e][1] + 1, option0 <= 2 ? kClass[static_cast<std::size_t>(option0)] : "");
    }
    case duct::kHeater:
        if (option0 == 1) return Kind(name, ElectricHeaterVariant(m, prompt, i, false, v.size));
        return Kind(name, m.elements.ElmRows[e] == 0 ? 30 : 31);
    case duct::kCooler: return Kind(name, option0 == 0 ? 1 : 2);
    case duct::kFan: {
        ElementEntry fan = ReadEntry(c, duct::kFan, v.size, 1);
        fan.designation = m.view.main.List2.SelectedText();
        // With the first series entry, length and mass come from CatInt column 7 and CatData
        // column 5; otherwise from CatInt2 columns 1 and 0.
        fan.length = v.firstEntry ? CatInt(c, v.row, 7) : CatInt2(c, v.row, 1);
        fan.mass = v.firstEntry ? CatData(c, v.row, 5) : static_cast<float>(CatInt2(c, v.row, 0));
        StoreEntry(c, duct::kFan, v.size, 1, fan);
        return Kind(name, 1);
    }
    case duct::kSilencer:
    case duct::kRecuperator: return Kind(name, 1);
    case duct::kMonoblock: {
        ElementEntry block = ReadEntry(c, duct::kMonoblock, v.size, 1);
        block.designation = At(c.CatName, v.row);
        block.mass = CatData(c, v.row, v.firstEntry ? 5 : 6);
        block.length = CatInt(c, v.row, 0);
        StoreEntry(c, duct::kMonoblock, v.size, 1, block);
        // Width and height go into the row, not the table. A catalogue height of 600 shows as 720
        // for the first entry and 625 otherwise.
        const int height = CatInt(c, v.row, 1) + (v.firstEntry ? 120 : 25);
        ElementRow row = Kind(name, 1);
        row.width = std::to_string(CatInt(c, v.row, 2));
        row.height = std::to_string(height);
        return row;
    }
    case duct::kMixing: {
        // The mixing box uses variant 1 for the first series entry and 2 otherwise. Its
        // designation is the layout code plus the size's sides, e.g. SizeTab {500, 300} gives
        // "<code> 500-300".
        const int variant = v.firstEntry ? 1 : 2;
        ElementEntry mixing = ReadEntry(c, duct::kMixing, v.size, variant);
        const auto& side = At(c.SizeTab, v.size);
        mixing.designation = MixingLayoutCode(m, option0) + " " + std::to_string(side[0]) + "-" + std::to_string(side[1]);
        StoreEntry(c, duct::kMixing, v.size, variant, mixing);
        return Kind(name, variant);
    }
    case duct::kFan6: {
        ElementEntry fan = ReadEntry(c, duct::kFan6, v.size, 1);
        fan.designation = At(c.CatName, v.row);
        fan.mass = CatData(c, v.row, 5);
        fan.length = CatInt(c, v.row, 7);
        StoreEntry(c, duct::kFan6, v.size, 1, fan);
        return Kind(name, 1);
    }
    default: return {};
    }
}

// The round filter is always variant 3 with " G3", a water heater always variant 30, and a
// silencer's variant is its option 0.
ElementRow RoundRow(Model& m, Prompt& prompt, int i, const Chosen& v)
{
    SeriesCatalogue& c = m.series;
    const auto e = static_cast<std::size_t>(i);
    const int option0 = m.elements.ElmOpt[e][0];
    const std::string name = ElementName(m, i, true);
    switch (m.sections.SecType[e]) {
    case duct::kDamper: return Kind(name, 1);
    case duct::kFilter: return Kind(name, 3, " G3");
    case duct::kHeater:
        if (option0 == 1) return Kind(name, ElectricHeaterVariant(m, prompt, i, true, v.size));
        return Kind(name, 30);
    case duct::kFan: {
        // A round fan's width and height both take CatInt column 1; its length is column 0 and its
        // mass CatData column 5.
        const std::int16_t side = CatInt(c, v.row, 1);
        StoreEntry(c, duct::kFan, v.size, 1, {At(c.CatName, v.row), CatInt(c, v.row, 0), CatData(c, v.row, 5), side, side});
        return Kind(name, 1);
    }
    case duct::kSilencer: return Kind(name, option0);
    case duct::kReturnValve: return Kind(name, 1);
    default: return {};
    }
}

// The fan's flexible inserts, one end-element row each.
void AddFlexibleInserts(Model& m, int count, int size, int& length, float& mass)
{
    // Each insert appends a row numbered by its row index and adds to the running totals. A count
    // of 0 or less adds nothing; count 2 on a header-only grid adds rows 1 and 2.
    GridContents& ends = m.sections.Tables.MSFlexGrid2;
    const ElementEntry insert = ReadEntry(m.series, duct::kFlexibleInsert, size, 1);
    for (int n = 0; n < count; ++n) {
        const int k = ends.Rows();
        ends.SetRows(k + 1);
        ends.At(k, 0) = std::to_string(k);
        ends.At(k, 1) = insert.designation;
        ends.At(k, 2) = kFlexPiece.In(m.unit.LangEng);
        ends.At(k, 5) = std::to_string(insert.length);
        ends.At(k, 6) = SingleText(insert.mass);
        length += insert.length;
        mass += insert.mass;
    }
}

// The section grid with `rows` empty rows under its header, the end-element
// grid with its header only.
GridContents& PrepareGrids(Model& m, int rows)
{
    // The header is set only when the grid has fewer than nine columns. The row count includes the
    // header: ListLine passes NSec + 1 for NSec elements.
    GridContents& grid = m.sections.Tables.MSFlexGrid1;
    if (grid.Cols < kGridCols) SetCompositionHeader(m);
    grid.SetRows(1);
    grid.SetRows(rows);
    GridContents& ends = m.sections.Tables.MSFlexGrid2;
    // The end grid reuses its own FormatString as header, again only when it has too few columns.
    if (ends.Cols < kEndCols) ends.SetHeader(ends.FormatString, kEndCols);
    ends.SetRows(1);
    return grid;
}

void ListLine(Model& m, Prompt& prompt, bool round)
{
    // Flags from an earlier listing are cleared, so only this pass's power checks mark rows.
    m.sections.SecFlagK = {};
    Chosen v;
    v.line = m.view.main.List2.ListIndex;
    if (v.line < 0) {
        // No variant is chosen: nothing of the unit changed, its results are gone.
        DataCh(m, Invalidation::Recalculation);
        return;
    }
    v.row = v.line < 30 ? m.series.ListFan[static_cast<std::size_t>(v.line + 1)] : 0;
    v.size = m.unit.ChanSize;
    v.firstEntry = m.view.main.Combo5.ListIndex == 0;
    GridContents& grid = PrepareGrids(m, m.sections.NSec + 1);
    int length = 0;
    float mass = 0;
    for (int i = 1; i <= m.sections.NSec; ++i) {
        m.sections.CurSec = static_cast<std::uint8_t>(i);
        // CurSec must be set first, because the monoblock's calculation works on the current
        // element before its row is built.
        if (Family(m) == UnitFamily::Monoblock) RaschTeplo(m, prompt);
        const ElementRow row = round ? RoundRow(m, prompt, i, v) : RectangularRow(m, prompt, i, v);
        const int code = m.sections.SecType[static_cast<std::size_t>(i)];
        // The fan's option 0 gives the number of inserts. Their length and mass join the totals
        // even though they go to the end grid.
        if (!round && (code == duct::kFan || code == duct::kFan6))
            AddFlexibleInserts(m, m.elements.ElmOpt[static_cast<std::size_t>(i)][0], v.size, length, mass);
        grid.At(i, 0) = std::to_string(i);
        // A heater that failed its power check is no element chosen: its row
        // names it and the drop it counts standing in the air, and shows
        // nothing else; the line's length and mass leave it out.
        if (m.sections.SecFlagK[static_cast<std::size_t>(i)] == 1) {
            grid.At(i, 2) = row.name;
            grid.At(i, 7) = Format(m.sections.SecDP[static_cast<std::size_t>(i)], 1);
            continue;
        }
        // For the fan, monoblock, mixing box and second fan this reads the cells the row builder
        // has just stored.
        const ElementEntry entry = ReadEntry(m.series, code, v.size, row.variant);
        grid.At(i, 1) = entry.designation + row.suffix;
        grid.At(i, 2) = row.name;
        grid.At(i, 3) = round ? std::to_string(entry.width) : row.width;
        grid.At(i, 4) = round ? std::to_string(entry.height) : row.height;
        grid.At(i, 5) = std::to_string(entry.length);
        grid.At(i, 6) = SingleText(entry.mass);
        // The first fan's drop cell stays empty; the second fan's is filled.
        if (code != duct::kFan) grid.At(i, 7) = Format(m.sections.SecDP[static_cast<std::size_t>(i)], 1);
        length += entry.length;
        mass += entry.mass;
    }
    // Text5 and Text11 show the sums over the listed elements and inserts, leaving out flagged
    // heaters.
    m.view.main.Text5.Text = std::to_string(length);
    m.view.main.Text11.Text = SingleText(mass);
    StatusUnit(m);
    if (round) DrawU2vir(m);
}

} // namespace

int HeaterStageVariant(bool round, int size, float power) { return StageVariant(StageFamily(round), size, power); }

std::string HeaterStageList(bool round, int size) { return StageList(StageFamily(round), size); }

void SetCompositionHeader(Model& m) { SetCompositionHeader(m, m.sections.Tables.MSFlexGrid1); }

// Only the two rectangular duct families get the header without width and height captions.
void SetCompositionHeader(const Model& m, GridContents& grid)
{
    const UnitFamily f = Family(m);
    const bool line = f == UnitFamily::RectangularLine || f == UnitFamily::SecondRectangularLine;
    grid.SetHeader((line ? kLineHeader : kFullHeader).In(m.unit.LangEng), kGridCols);
}

GridContents ComposedGrid(const Model& m)
{
    GridContents grid;
    SetCompositionHeader(m, grid);
    const UnitFamily f = Family(m);
    if (f == UnitFamily::MiniSupply || f == UnitFamily::RoofFan) {
        grid.SetRows(2);
        grid.At(1, 0) = "1";
        grid.At(1, 2) = m.view.main.mnuU.at(m.unit.UnitType).Caption;
        return grid;
    }
    // The count is clipped to SecType's size minus one so index i stays inside it. A negative
    // result leaves the header only.
    const int count = std::min<int>(m.sections.NSec, static_cast<int>(m.sections.SecType.size()) - 1);
    grid.SetRows(std::max(count, 0) + 1);
    for (int i = 1; i <= count; ++i) {
        grid.At(i, 0) = std::to_string(i);
        grid.At(i, 2) = ElementName(m, i, f == UnitFamily::RoundLine);
    }
    return grid;
}

void GridUnitT136(Model& m, Prompt& prompt) { ListLine(m, prompt, false); }

void GridUnitT7(Model& m, Prompt& prompt) { ListLine(m, prompt, true); }

// A line outside 0 to 29 falls back to catalogue row 0.
void FanGridT24(Model& m)
{
    const SeriesCatalogue& c = m.series;
    const int line = m.view.main.List2.ListIndex;
    const int r = line >= 0 && line < 30 ? c.ListFan[static_cast<std::size_t>(line + 1)] : 0;
    const bool mini = Family(m) == UnitFamily::MiniSupply;
    GridContents& grid = PrepareGrids(m, 2);
    grid.At(1, 0) = "1";
    grid.At(1, 1) = At(c.CatName, r);
    grid.At(1, 2) = m.view.main.mnuU.at(m.unit.UnitType).Caption;
    // Mini supply: width from column 5, height from 2, length from 0, mass from CatData 7. Roof
    // fan: width and length both from column 2, height as the sum of columns 5, 3 and 4 (e.g. 300
    // + 200 + 100 = 600), mass from CatData 8.
    const int height = mini ? CatInt(c, r, 2) : CatInt(c, r, 5) + CatInt(c, r, 3) + CatInt(c, r, 4);
    grid.At(1, 3) = std::to_string(CatInt(c, r, mini ? 5 : 2));
    grid.At(1, 4) = std::to_string(height);
    grid.At(1, 5) = std::to_string(CatInt(c, r, mini ? 0 : 2));
    grid.At(1, 6) = SingleText(CatData(c, r, mini ? 7 : 8));
}

} // namespace qo
