/*
 * Builds the drive note's lines from the two fan circuits' drive codes in FanDes, index 0 supply
 * and index 1 exhaust. Code 1 on either circuit gives one frequency-regulation sentence whose
 * ending names the fans concerned. Code 3 gives a two-line throttling note for one circuit. A unit
 * that has not been calculated gets no lines.
 */
#include "sheets/DriveNote.h"

#include "model/SectionCodes.h"
#include "numbers/Numbers.h"
#include "texts/LangText.h"

namespace qo {
namespace {

const LangText kFrequencyBase{"Необходимо использовать внешнее частотное регулирование ", "Frq regulator is necessary "};
const LangText kBothFans{"двух вентиляторов", "for both fans"};
const LangText kReserveFans{"вентиляторов", "fans"};
const LangText kSupplyFan{"приточного вентилятора", "for supply fan"};
const LangText kExhaustFan{"вытяжного вентилятора", "for exhaust fan"};
// The single-fan ending is empty in English, so the English sentence ends with the base text
// alone.
const LangText kSingleFan{"вентилятора", ""};

std::string FrequencyNote(const Model& m, int lang)
{
    const auto& des = m.circuits.FanDes;
    const bool supply = des[0] == 1, exhaust = des[1] == 1;
    if (!supply && !exhaust) return {};
    const std::string base = kFrequencyBase.In(lang);
    // A unit that is not two-tier gets the single-fan ending whichever circuit asks.
    if (m.sections.TwoTier != 1) return base + kSingleFan.In(lang);
    if (supply && exhaust) return base + kBothFans.In(lang);
    if (exhaust) return base + kExhaustFan.In(lang);
    // Only the supply circuit asks here: the ending reads "fans" when the section at PosRec is the
    // reserve-fan section.
    const bool reserveFan = m.sections.SecType[m.sections.PosRec] == section::kReserveFan;
    return base + (reserveFan ? kReserveFans : kSupplyFan).In(lang);
}

} // namespace

std::vector<std::string> DriveNote(const Model& m, int langEng)
{
    std::vector<std::string> lines;
    // The drive is a result of the run: an uncalculated unit has no note.
    if (!SelectionShown(m)) return lines;
    if (std::string frequency = FrequencyNote(m, langEng); !frequency.empty()) lines.push_back(std::move(frequency));
    const auto& des = m.circuits.FanDes;
    // The sentence is built for the throttled circuit: the supply one, or
    // the exhaust one when only it is throttled.
    const int s = des[0] == 3 ? 0 : des[1] == 3 ? 1 : -1;
    if (s < 0) return lines;
    const float gap = m.circuits.FanRes5[s];
    // A negative FanRes5 is worded as a gap and any other value as an overlap; the value itself is
    // printed through SingleText.
    const char* gapWord = gap < 0 ? "зазор (" : "перекрытие (";
    lines.push_back("Необходимо использовать внешнее дросселирование сети (" + std::to_string(m.circuits.ThrP[s]) +
                    " Па) или установить " + gapWord + SingleText(gap) + "мм) на всасе у рабочего колеса вентилятора.");
    lines.push_back("Потребление электрической мощности может быть снижено при подборе установок с частотным "
                    "регулированием");
    return lines;
}

} // namespace qo
