/*
 * Reads what the central-unit sheets take from the model and the main and properties windows: the
 * stream count, the power label, the whole mass, the selection method, and the acoustic levels
 * printed through a SheetWriter.
 */
#include "sheets/SheetUnitData.h"

#include "model/SectionCodes.h"
#include "numbers/Numbers.h"
#include "sheets/SheetTexts.h"
#include "texts/SoundTexts.h"

namespace qo {

bool TwoStreams(const Model& m)
{
    // at() throws std::out_of_range for a PosRec past SecType, which a Step reports as a subscript
    // error.
    return m.sections.TwoTier == 1 && m.sections.SecType.at(m.sections.PosRec) != section::kReserveFan;
}

std::string PowerLabel(const Model& m, int langEng)
{
    const auto& des = m.circuits.FanDes;
    // The second circuit's drive code counts only when the unit has two streams.
    const bool throttled = des[0] == 3 || (TwoStreams(m) && des[1] == 3);
    return throttled ? "Мощность дросс. (зазор), кВт" : ShownCaption("frmQO", "Label7", langEng);
}

std::string WholeMass(const Model& m)
{
    const std::optional<double> mass = ParseNumber(m.view.main.Text11.Text);
    // Rounded to no decimals, so "123.6" prints "124"; text that does not parse prints nothing.
    return mass ? Format(*mass, 0) : std::string();
}

std::string SelectionMethod(const Model& m) { return m.view.props.Combo2.SelectedText(); }

SheetWriter& SoundLevel(SheetWriter& w, const Model& m, const SoundTableRow& row, int side, int k)
{
    if (!SelectionShown(m)) return w;
    const auto s = static_cast<std::size_t>(side);
    // The row's member pointer picks SndOut, SndIn or SndSur for the side.
    if (m.circuits.SoundKnown[s]) return w.Num((m.circuits.*row.levels)[s][static_cast<std::size_t>(k)]);
    // Only k 3, the first band, takes the no-data text, index 1 for English; other levels print
    // nothing.
    return k == 3 ? w.Text(kNoSoundData.In(w.English() ? 1 : 0)) : w;
}

} // namespace qo
