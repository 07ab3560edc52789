#pragma once
// The element list of a duct line (families 1, 3, 6, 7): deleting an
// element, the mixing check before a run of a monoblock line, and the
// decision between rectangular and round ducts.
#include <array>
#include <cstdint>
#include <string>

#include "model/Model.h"
#include "model/SectionCodes.h"
#include "model/UnitFamily.h"
#include "platform/Prompt.h"

namespace qo {

// Element codes of a duct line.
namespace duct {
constexpr int kDamper = 1, kFilter = 2, kHeater = 3, kCooler = 4, kFan = 5, kSilencer = 6, kRecuperator = 7,
              kFlexibleInsert = 9, kMonoblock = 10, kMixing = 11, kFan6 = 12, kReturnValve = 13;
// The elements that hold the line's fan.
constexpr bool IsFan(int code) { return code == kFan || code == kMonoblock || code == kFan6; }
// The codes a line position carries (8 is none, 9 only keys the flexible
// inserts in the element catalogue).
inline constexpr CodeSet kLineCodes{"1-7 10-13"};
}

// Why the line of positions 1..count of `codes` is no line of one fan, in
// the language `lang`: "В линии нет вентилятора" or "В линии больше одного
// вентилятора"; empty when it holds exactly one fan.
std::string LineFanFault(const std::array<std::uint8_t, 22>& codes, std::size_t count, int lang);

// The element data of a duct line's position p (element number p), with the
// three options at entries 0..2 of ElmOpt.
struct ChannelElement {
    std::uint8_t code = 0, setK = 0;
    float T1 = 0, T2 = 0, Tw1 = 0, Tw2 = 0, I1 = 0, I2 = 0, Eff = 0;
    std::uint8_t B1 = 0, RH1 = 0, RH2 = 0, Rows = 0;
    std::uint8_t Opt[3] = {0, 0, 0};
    friend bool operator==(const ChannelElement&, const ChannelElement&) = default;
};
ChannelElement TakeChannelElement(const Model& m, int p);
void PutChannelElement(Model& m, int p, const ChannelElement& v);

// Element 1 as the family's unit starts with it, which its loader puts and
// "Удалить все секции" leaves: the code of the family's own fan or block
// (the fan 5, the second rectangular line's fan 12, the monoblock's block
// 10, the mini supply unit's heater 3), its first option (a duct fan's
// flexible inserts), and whether it counts as applied with which design
// conditions. A family without a starting element (roof fans) keeps it.
void PutStartingElement(Model& m, UnitFamily family);

// Deletes the element at CurSec: every line's fan (5, 12) and the fan unit
// (10) are refused with "Вентилятор удалять нельзя!"; the elements behind move one
// place up with their data and confirmed flags; the line is redrawn, the
// results invalidated and the duct variant decided again.
enum class ChannelDeleteResult { Done, Refused };
ChannelDeleteResult DeleteChannelElement(Model& m, Prompt& prompt);

// Mixing check of the monoblock line: every mixing element must be followed
// directly by the fan unit. Shows "Проверьте расположение секции смешения!
// (Check MIX section!)" and gives 0 at the first one that is not; 1 passed.
std::uint8_t chkMix(Model& m, Prompt& prompt);

// ChanMode from the settings' duct shape, made rectangular by the main
// window's second series and then by the line's elements in order: a filter
// other than a G3 cassette, a cooler or a recuperator makes it rectangular,
// a return valve round; the last such element decides.
void DuctVariant(Model& m);

} // namespace qo
