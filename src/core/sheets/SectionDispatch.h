#pragma once
// The section blocks of both central-unit sheets, chosen by section code from
// one table: the title of the block, the block size of the two-page sheet and
// the items that follow the title line.
#include <optional>
#include <string>
#include <vector>

#include "model/SectionCodes.h"
#include "sheets/LineForms.h"

namespace qo {

// What follows a block's title line, in order.
enum class Item : std::uint8_t {
    Drop,          // the pressure-drop line, labelled in the sheet's language
    RussianDrop,   // the pressure-drop line with the Russian label
    FilterSub,     // the sub-heading "Фильтр" and the filter class line
    FilterLine,    // the filter class line alone
    WaterHeater,   // the coil blocks, for the item's slot
    WaterCooler,
    DxCooler,
    Mixing,        // the mixing block of slot 1
    FanHeading,    // the sub-heading "Вентилятор"
    FanMotor,      // the fan and motor block
    Regenerator,   // the lines of the single-element sections
    Recuperator,
    ElectricHeater,
    Humidifier,
    Cursor,        // the print position to column X
};

struct BlockItem {
    Item item;
    int slot = 0;
};

struct BlockTitle {
    const char* ru;
    const char* en = nullptr;      // nullptr: the Russian text in both languages
    const char* caption = nullptr; // a blank and this properties window caption instead
};

struct DispatchRow {
    CodeSet codes;
    BlockTitle title;
    std::uint8_t size;                    // block size on the two-page sheet
    std::vector<BlockItem> items;
    const char* twoPageTitle = nullptr;   // the two-page sheet's own title
    std::optional<BlockTitle> compactTitle = std::nullopt; // the title in an insulated compact unit
    bool onePageOnly = false;             // the two-page sheet draws the fallback block
};

// The row that draws a section code on a sheet; nullptr: the fallback block.
const DispatchRow* DispatchRowOf(std::uint8_t code, SheetKind kind);
// The block size of the fallback block.
inline constexpr std::uint8_t kFallbackSize = 3;

// The title text that ends the block's title line.
std::string TitleOf(const SectionBlock& b, const DispatchRow& row);
// The EU filter class a filter section prints.
std::string PrintedFilterClass(std::uint8_t code, bool sectional);

// The block of the section at the position, with its block size set first.
void DrawSectionBlock(const SectionBlock& b);

} // namespace qo
