#include "shell/SectionDeleted.h"

#include "shell/FamilySwitch.h"
#include "unit/DuctLineSelection.h"

namespace qo {
namespace {

// Does `edit`; a line it leaves without its return valve lists the series
// of the settings' duct shape.
template <typename Edit>
EditResult ListingSeriesLeft(Model& m, Edit edit)
{
    const bool roundAlone = RunsRoundAlone(m);
    const EditResult result = edit();
    if (roundAlone && !RunsRoundAlone(m)) ShowSeriesOfDuctShape(m);
    return result;
}

} // namespace

EditResult DeleteSection(Model& m, Prompt& prompt)
{
    return ListingSeriesLeft(m, [&] { return mnuDel_Click(m, prompt); });
}

EditResult DuctLineKeyDown(Model& m, Prompt& prompt, int keyCode, int shift)
{
    return ListingSeriesLeft(m, [&] { return Picture2_KeyDown(m, prompt, keyCode, shift); });
}

} // namespace qo
