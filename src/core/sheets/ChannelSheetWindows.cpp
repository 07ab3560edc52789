/*
 * Runs the element and acoustic calculations on the model and keeps that model's address, so that
 * later reads of labels, band headings and acoustic cells find what the last run left there. Any
 * read before its calculation has run gives empty text or an empty cell.
 */
#include "sheets/ChannelSheetWindows.h"

#include <array>

#include "acoustics/Acoustic.h"
#include "channel/RaschTeplo.h"
#include "model/ElementResultsState.h"
#include "numbers/Numbers.h"
#include "sheets/SheetTexts.h"
#include "texts/SoundTexts.h"

namespace qo {

void ModelSheetWindows::RaschTeplo(Model& m)
{
    // The calculation's messages go to unheard_ rather than to a prompt the sheet shows.
    qo::RaschTeplo(m, unheard_);
    results_ = &m;
}

std::string ModelSheetWindows::Label(int n) const
{
    if (results_ == nullptr) return {};
    // The label is found by name, so n = 7 reads the control "Label7"; a missing control gives
    // empty text.
    const LabelState* control = FindElementResultsControl(frmRasch(*results_), "Label" + std::to_string(n));
    return control == nullptr ? std::string{} : control->Caption;
}

void ModelSheetWindows::mnuAcoustic_Click(Model& m)
{
    qo::mnuAcoustic_Click(m);
    acoustic_ = &m;
}

std::string ModelSheetWindows::Heading(int i) const
{
    static constexpr std::array<const char*, 8> kBands{"63", "125", "250", "500", "1000", "2000", "4000", "8000"};
    // Index 0 or 1 gives the window caption Label42_0 or Label42_1 in the unit's language. Indexes
    // 2 to 9 give the eight band centres, so 2 gives "63" and 9 gives "8000".
    if (!acoustic_ || i < 0 || i > 9) return {};
    if (i >= 2) return kBands[static_cast<std::size_t>(i - 2)];
    return ShownCaption("frmAcoustic", "Label42_" + std::to_string(i), acoustic_->unit.LangEng);
}

AcousticCell ModelSheetWindows::Cell(AcousticRow row, int i) const
{
    // Index 0 gives the row's caption. Indexes 1 to 10 give the row's level at that same index.
    if (!acoustic_ || i < 0 || i > 10) return {};
    struct RowOf {
        const char* caption;
        SoundRow SoundRows::*levels;
    };
    static constexpr std::array<RowOf, 3> kRows{{{"Label9_0", &SoundRows::inlet},
                                                 {"Label11_0", &SoundRows::outlet},
                                                 {"Label13_0", &SoundRows::surroundings}}};
    const AcousticLevels& a = acoustic_->view.acoustic;
    // The row's enum value indexes kRows, whose entries run inlet, outlet, surroundings.
    const RowOf& r = kRows[static_cast<std::size_t>(row)];
    // Only the inlet row can be hidden, through inletShown.
    const bool visible = row != AcousticRow::Inlet || a.inletShown;
    const int lang = acoustic_->unit.LangEng;
    if (i == 0) return {ShownCaption("frmAcoustic", r.caption, lang), visible};
    // A row without levels reads "нет данных" under its first total.
    if (!a.rows) return {i == 1 ? kNoSoundData.In(lang) : std::string(), visible};
    // Totals whole, bands to a tenth, as the window shows them.
    return {Format(((*a.rows).*r.levels)[static_cast<std::size_t>(i)], i <= 2 ? 0 : 1), visible};
}

} // namespace qo
