/*
 * Maps each section code to how its block prints on the central-unit sheets. DrawSectionBlock
 * takes the first table row whose codes hold the position's code and sets the writer's block size
 * from it. It then prints the title line from TitleOf and the row's items in order through
 * DrawItem, leaving out the result items of an uncalculated unit. A code with no row, or a
 * one-page-only row on the two-page sheet, gets the fallback block; filter lines print the class
 * PrintedFilterClass derives from the code alone.
 */
#include "sheets/SectionDispatch.h"

#include "sheets/CoilBlocks.h"
#include "sheets/FanMotorBlock.h"
#include "sheets/SectionLines.h"
#include "sheets/SheetValues.h"

namespace qo {
namespace {

using enum Item;

const std::vector<DispatchRow>& Table()
{
    // Built on the first call and kept for the program's run. A coil item's number is the slot its
    // block reads, so row 8 takes its heater from slot 1 and its cooler from slot 2.
    static const std::vector<DispatchRow> rows = {
        {"1 2", {" Фильтр+нагр.+вент.", " filter+heat.+fan"}, 30,
         {{Drop}, {FilterSub}, {WaterHeater, 2}, {FanHeading}, {FanMotor}}},
        {"3 4 6 7 23 49-52 58 59", {" ", nullptr, "Frame1_1"}, 4, {{Drop}, {FilterLine}}},
        {"63 64", {" ", nullptr, "Frame1_1"}, 4, {{Drop}, {FilterLine}}, nullptr, std::nullopt, true},
        {"5", {" Смешение+фильтр", " Mix+filter"}, 11, {{Drop}, {Cursor}, {Mixing}, {FilterSub}}},
        {"8", {" Нагр.+охл. вод.", " Heat.+Cool.(W)"}, 28, {{Drop}, {WaterHeater, 1}, {WaterCooler, 2}}},
        {"9", {" Нагр.+охл. фр.", " Heat.+cool. (DX)"}, 28, {{Drop}, {WaterHeater, 1}, {DxCooler, 2}}},
        {"10", {" Воздухоохл. (В)", " Cooler (W)"}, 18, {{Drop}, {WaterCooler, 1}}, " Воздухоохл. вод."},
        {"11", {" Воздухоохл. фр.", " Cooler (DX)"}, 16, {{Drop}, {DxCooler, 1}}},
        {"12", {" Нагр. вод.", " Heater (W)"}, 12, {{Drop}, {WaterHeater, 1}}},
        {"13 14 57", {" ", nullptr, "Frame1_0"}, 10, {{FanMotor}}},
        {"15", {" Шумоглушитель", " Silencer"}, 4, {{Drop}}},
        {"18 45 53", {" ", nullptr, "Frame1_5"}, 7, {{Drop}, {Mixing}, {Cursor}}},
        {"24 25", {" Промеж. блок", " Empty block"}, 2, {{Drop}}},
        {"26 28", {" Фильтр+нагрев", " Filter+heat."}, 16, {{Drop}, {FilterSub}, {WaterHeater, 2}}},
        {"27", {" Смеш.+Фильтр+нагрев", " Mix+filter+heat."}, 20,
         {{Drop}, {Cursor}, {Mixing}, {FilterSub}, {WaterHeater, 3}}},
        {"31", {" Вентилятор+шумогл.", " Fan+silencer"}, 14, {{FanMotor}}},
        {"29 30", {" Шумогл.+вентилятор", " Silencer+fan"}, 14, {{FanMotor}}},
        {"32 34", {" Фил.+нагр.+охл. вод.", " Filter+heat+cool.(w)"}, 23,
         {{Drop}, {FilterSub}, {WaterHeater, 2}, {WaterCooler, 3}}},
        {"33 35", {" Фил.+нагр.+охл. фр.", " Fil.+heat.+cool.(DX)"}, 25,
         {{Drop}, {FilterSub}, {WaterHeater, 2}, {DxCooler, 3}}},
        {"41", {" Ш/Г + пром. блок", " Silencer+empty"}, 3, {{Drop}}, nullptr,
         BlockTitle{" Шумоглушитель", " Silencer"}},
        {"42 43 54-56", {" Рекуператор", " Recuperator"}, 12, {{Recuperator}, {Cursor}}},
        {"44", {" Регенератор", " Regenerator"}, 8, {{Regenerator}, {Cursor}}},
        {"46", {" Рез. вентилятора", " Reserve"}, 3, {{Drop}}},
        {"47", {" Рез. вент. с клап.", " Reserve w damp."}, 3, {{Drop}}},
        {"48", {" Э/нагр.", " E/heater"}, 7, {{Drop}, {ElectricHeater}, {Cursor}}},
        {"60", {" Промеж. блок"}, 3, {{Drop}}},
        {"62", {" Камера орошения"}, 12, {{RussianDrop}, {Humidifier}}},
        {"65", {" Воздухозаборная секция"}, 0, {{RussianDrop}}, nullptr, std::nullopt, true},
    };
    return rows;
}

// Filter sections whose class is 5 where their twin prints 4.
constexpr CodeSet kClassFiveTwins{"28 34 35"};
// Combined sections whose filter is class 4 in every unit.
constexpr CodeSet kClassFourCombined{"1 2 5 26 27 32 33"};

// A code set and the class text its filter sections print, consulted only after the twin and
// combined sets.
struct FilterRule {
    CodeSet codes;
    const char* filterClass;
};
constexpr FilterRule kFilterRules[] = {{"7 50", "5"}, {"23 51", "7"}, {"58", "8"}, {"59", "9"}};

// Items that print what a calculation produced: the drops, the element
// calculations' lines and the fan and motor. An uncalculated unit's blocks
// leave them out and show the composition alone.
bool PrintsResults(Item item)
{
    // Only the four composition items survive an uncalculated unit: for row "1 2" that leaves the
    // filter sub-heading with its class line and the fan heading.
    switch (item) {
    case FilterSub: case FilterLine: case FanHeading: case Cursor: return false;
    default: return true;
    }
}

void DrawItem(const SectionBlock& b, const BlockItem& item)
{
    SheetWriter& w = b.w;
    switch (item.item) {
    case Drop: PressureDropLine(b, DropLabel::ByLanguage); break;
    case RussianDrop: PressureDropLine(b, DropLabel::Russian); break;
    case FilterSub:
        SubHeading(w, w.Lang("Фильтр", "Filter"));
        [[fallthrough]];
    case FilterLine:
        // The class comes from the section code and the unit's sectional flag, not from any stored
        // result.
        ParamLine(w, PropCaption(b.m, "Label2"), [&] { return PrintedFilterClass(b.Code(), b.Sectional()); });
        break;
    case WaterHeater: CoilBlock(b, Coil::WaterHeater, item.slot); break;
    case WaterCooler: CoilBlock(b, Coil::WaterCooler, item.slot); break;
    case DxCooler: CoilBlock(b, Coil::DxCooler, item.slot); break;
    case Mixing: MixingBlock(b); break;
    case FanHeading:
        SubHeading(w, w.Lang("Вентилятор", "Fan"));
        break;
    case FanMotor: FanMotorBlock(b); break;
    case Regenerator: ParamLines(b, 1, RegeneratorLines()); break;
    case Recuperator: ParamLines(b, 1, RecuperatorLines()); break;
    case ElectricHeater: ParamLines(b, 1, ElectricHeaterLines()); break;
    case Humidifier: ParamLines(b, 1, HumidifierLines()); break;
    case Cursor: CursorPlacement(w); break;
    }
}

// A code the table does not know: its number and designation in bold, then
// the question and the code on the next line, which has no line step; the
// lowest-line mark still takes that line, so that the next band of the
// two-page sheet starts below it rather than over the block.
void FallbackBlock(const SectionBlock& b)
{
    SheetWriter& w = b.w;
    w.Step([&] {
        w.Tab(w.X);
        w.SetBold(true);
        const std::string name = PositionValue(b.m.sections.SecName, b.i);
        w.Num(b.i).Text(". ").Text(name).Text(" ");
    });
    w.LineStep();
    w.SetBold(false);
    w.Step([&] { w.Tab(w.X).Text("новая секция? ").Num(b.Code()).EndLine(); });
    w.MarkLowestLine();
}

} // namespace

const DispatchRow* DispatchRowOf(std::uint8_t code, SheetKind kind)
{
    // Table order decides, and the first row holding the code wins. On the two-page sheet a
    // one-page-only row is passed over, so codes 63, 64 and 65 find nothing there and draw the
    // fallback block.
    for (const DispatchRow& row : Table())
        if (row.codes.Contains(code) && (kind == SheetKind::OnePage || !row.onePageOnly)) return &row;
    return nullptr;
}

std::string TitleOf(const SectionBlock& b, const DispatchRow& row)
{
    // The two-page title wins over everything, so code 10 prints " Воздухоохл. вод." there in
    // either language. The compact title applies only when the unit is not sectional, as with code
    // 41.
    if (!b.w.OnePage() && row.twoPageTitle) return row.twoPageTitle;
    const BlockTitle& title = row.compactTitle && !b.Sectional() ? *row.compactTitle : row.title;
    // A caption row prints its Russian text followed by the properties window caption, e.g. a
    // blank and the caption of Frame1_1 for code 3; a row without English prints the Russian text
    // in both languages.
    if (title.caption) return title.ru + PropCaption(b.m, title.caption);
    return title.en ? b.w.Lang(title.ru, title.en) : title.ru;
}

std::string PrintedFilterClass(std::uint8_t code, bool sectional)
{
    // Checks run in this order: code 28 gives "5", code 26 gives "4" and code 58 gives "8". A code
    // in no set gives "4" in a sectional unit and "3" otherwise.
    if (kClassFiveTwins.Contains(code)) return "5";
    if (kClassFourCombined.Contains(code)) return "4";
    for (const FilterRule& rule : kFilterRules)
        if (rule.codes.Contains(code)) return rule.filterClass;
    return sectional ? "4" : "3";
}

void DrawSectionBlock(const SectionBlock& b)
{
    const DispatchRow* row = DispatchRowOf(b.Code(), b.w.Kind());
    // The size is set before the fallback return too, so an unknown code still leaves a block size
    // of 3 for the two-page layout.
    b.w.blockSize = row ? row->size : kFallbackSize;
    if (!row) {
        FallbackBlock(b);
        return;
    }
    TitleLine(b, TitleOf(b, *row));
    const bool calculated = SelectionShown(b.m);
    for (const BlockItem& item : row->items)
        if (calculated || !PrintsResults(item.item)) DrawItem(b, item);
}

} // namespace qo
