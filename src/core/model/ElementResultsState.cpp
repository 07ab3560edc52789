#include "model/ElementResultsState.h"

#include <array>
#include <utility>

#include "model/Model.h"

namespace qo {

namespace {

struct CaptionRow {
    LabelState* control;
    const char* design; // the caption the window is designed with
    const char* ru;     // set at loading, nullptr keeps the design caption
    const char* en;
};

// Caption labels, frames and the button. The load routine replaces the
// design captions of those with a Russian and an English text; a row without
// one keeps its design caption in that language.
std::array<CaptionRow, 26> Captions(ElementResultsState& w)
{
    return {{
        {&w.Label1, "Наименование:", "Наименование", "Name"},
        {&w.Label2, "Обозначение:", "Обозначение:", "Short Name:"},
        {&w.Label3, "tвх", "tвх", "tin"},
        {&w.Label4, "tвых", "tвых", "tout"},
        // Designed as "j1, %" and "j2, %" in a font that draws j as phi.
        {&w.Label37, "φ1, %", nullptr, nullptr},
        {&w.Label38, "φ2, %", nullptr, nullptr},
        {&w.Label20, "Расход, м3/ч", "Расход, м3/ч", "Flow, m3/h"},
        {&w.Label6, "Потеря давления, Па", "Потеря давления, Па", "Pres. drop, Pa"},
        {&w.Frame1, "Воздух", "Воздух", "Air"},
        {&w.Frame2, "Вода", "Вода", "Water"},
        {&w.Frame3, "Воздух вытяжка", "Воздух вытяжка", "Air exhaust"},
        {&w.Frame4, "Смешение", "Смешение", "Mixing"},
        {&w.Label10[0], "tвх, гр", nullptr, nullptr},
        {&w.Label9[0], "tвых, гр", nullptr, nullptr},
        {&w.Label22, "Расход, м3/ч", nullptr, nullptr},
        {&w.Label7, "Потеря давления, кПа", "Потеря давления, кПа", "Pres. drop, kPa"},
        {&w.Label24, "Kv, м3/ч", "Kv, м3/ч", "Kv, m3/h"},
        {&w.Label33, "tвх", nullptr, nullptr},
        {&w.Label26, "Расход, м3/ч", nullptr, nullptr},
        {&w.Label31, "Потеря давления, Па", nullptr, nullptr},
        {&w.Label43, "", "% рец.", "% recirc."},
        {&w.Label32, "tсм, гр", "tсм, гр", "tmix"},
        {&w.Label5, "Мощность нагрева, кВт", nullptr, nullptr},
        {&w.Label35, "КПД рекуп., %", "КПД рекуп., %", "Effic. recup., %"},
        {&w.Label25, "Внимание: выполненные расчёты в некоторых случаях неточны!", nullptr,
         "Attention: in some cases the calculations are approximate!"},
        {&w.Command1, "Да", nullptr, "Ok"},
    }};
}

constexpr const char* kValuePlaceholder = "Label8";

// The captions of the language. At loading every row takes its text; later
// only the rows that have a text of their own are renewed, so that what the
// calculations wrote into the others (the power caption) stays. After them
// the lower panels' rows take the caption of the air panel's row.
void SetCaptions(ElementResultsState& w, int langEng, bool loading)
{
    w.Caption = langEng == 1 ? "Analysis Section" : "Расчёт элемента";
    for (const CaptionRow& row : Captions(w)) {
        if (!loading && row.ru == nullptr && row.en == nullptr) continue;
        const char* loaded = langEng == 1 ? row.en : row.ru;
        row.control->Caption = loaded != nullptr ? loaded : row.design;
    }
    const std::pair<LabelState*, const LabelState*> copies[] = {
        {&w.Label10[0], &w.Label3}, {&w.Label9[0], &w.Label4}, {&w.Label22, &w.Label20},
        {&w.Label33, &w.Label3},    {&w.Label26, &w.Label20},  {&w.Label31, &w.Label6},
    };
    for (const auto& [control, source] : copies) control->Caption = source->Caption;
}

void Load(ElementResultsState& w, int langEng)
{
    SetCaptions(w, langEng, true);
    for (LabelState* value : ElementResultValueLabels(w)) value->Caption = kValuePlaceholder;
    // Hidden at design: the exhaust and mixing panels.
    w.Frame3.Visible = false;
    w.Frame4.Visible = false;
    w.Loaded = true;
}

} // namespace

std::array<LabelState*, 20> ElementResultValueLabels(ElementResultsState& w)
{
    return {&w.Label17, &w.Label18, &w.Label8,  &w.Label11, &w.Label36, &w.Label39, &w.Label19,
            &w.Label12, &w.Label13, &w.Label14, &w.Label21, &w.Label15, &w.Label23, &w.Label30,
            &w.Label27, &w.Label28, &w.Label42, &w.Label41, &w.Label16, &w.Label34};
}

ElementResultsState& frmRasch(Model& m)
{
    ElementResultsState& w = m.view.rasch;
    if (!w.Loaded) Load(w, m.unit.LangEng);
    return w;
}

void RecaptionElementResults(Model& m)
{
    if (m.view.rasch.Loaded) SetCaptions(m.view.rasch, m.unit.LangEng, false);
}

} // namespace qo
