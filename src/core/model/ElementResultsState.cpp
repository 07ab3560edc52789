#include "model/ElementResultsState.h"

#include <array>

#include "model/Model.h"

namespace qo {

namespace {

struct CaptionRow {
    const char* control;
    const char* design; // the caption the window is designed with
    const char* ru;     // set at loading, nullptr keeps the design caption
    const char* en;
};

// Caption labels, frames and the button. The load routine replaces the
// design captions of those with a Russian and an English text; a row without
// one keeps its design caption in that language.
constexpr std::array<CaptionRow, 26> kCaptions{{
    {"Label1", "Наименование:", "Наименование", "Name"},
    {"Label2", "Обозначение:", "Обозначение:", "Short Name:"},
    {"Label3", "tвх", "tвх", "tin"},
    {"Label4", "tвых", "tвых", "tout"},
    // Designed as "j1, %" and "j2, %" in a font that draws j as phi.
    {"Label37", "φ1, %", nullptr, nullptr},
    {"Label38", "φ2, %", nullptr, nullptr},
    {"Label20", "Расход, м3/ч", "Расход, м3/ч", "Flow, m3/h"},
    {"Label6", "Потеря давления, Па", "Потеря давления, Па", "Pres. drop, Pa"},
    {"Frame1", "Воздух", "Воздух", "Air"},
    {"Frame2", "Вода", "Вода", "Water"},
    {"Frame3", "Воздух вытяжка", "Воздух вытяжка", "Air exhaust"},
    {"Frame4", "Смешение", "Смешение", "Mixing"},
    {"Label10_0", "tвх, гр", nullptr, nullptr},
    {"Label9_0", "tвых, гр", nullptr, nullptr},
    {"Label22", "Расход, м3/ч", nullptr, nullptr},
    {"Label7", "Потеря давления, кПа", "Потеря давления, кПа", "Pres. drop, kPa"},
    {"Label24", "Kv, м3/ч", "Kv, м3/ч", "Kv, m3/h"},
    {"Label33", "tвх", nullptr, nullptr},
    {"Label26", "Расход, м3/ч", nullptr, nullptr},
    {"Label31", "Потеря давления, Па", nullptr, nullptr},
    {"Label43", "", "% рец.", "% recirc."},
    {"Label32", "tсм, гр", "tсм, гр", "tmix"},
    {"Label5", "Мощность нагрева, кВт", nullptr, nullptr},
    {"Label35", "КПД рекуп., %", "КПД рекуп., %", "Effic. recup., %"},
    {"Label25", "Внимание: выполненные расчёты в некоторых случаях неточны!", nullptr,
     "Attention: in some cases the calculations are approximate!"},
    {"Command1", "Да", nullptr, "Ok"},
}};

// After loading these rows take the caption of the air panel's row.
constexpr std::array<std::pair<const char*, const char*>, 6> kCopies{{
    {"Label10_0", "Label3"}, {"Label9_0", "Label4"}, {"Label22", "Label20"},
    {"Label33", "Label3"},   {"Label26", "Label20"}, {"Label31", "Label6"},
}};

// Hidden at design: the exhaust and mixing panels.
constexpr std::array<const char*, 2> kHiddenAtDesign{"Frame3", "Frame4"};

constexpr const char* kValuePlaceholder = "Label8";

// The captions of the language. At loading every row takes its text; later
// only the rows that have a text of their own are renewed, so that what the
// calculations wrote into the others (the power caption) stays.
void SetCaptions(ElementResultsState& w, int langEng, bool loading)
{
    w.Caption = langEng == 1 ? "Analysis Section" : "Расчёт элемента";
    for (const CaptionRow& row : kCaptions) {
        if (!loading && row.ru == nullptr && row.en == nullptr) continue;
        const char* loaded = langEng == 1 ? row.en : row.ru;
        w.Controls[row.control].Caption = loaded != nullptr ? loaded : row.design;
    }
    for (const auto& [control, source] : kCopies) w.Controls[control].Caption = w.Controls[source].Caption;
}

void Load(ElementResultsState& w, int langEng)
{
    SetCaptions(w, langEng, true);
    for (const std::string& value : ElementResultValueLabels()) w.Controls[value].Caption = kValuePlaceholder;
    for (const char* hidden : kHiddenAtDesign) w.Controls[hidden].Visible = false;
    w.Loaded = true;
}

} // namespace

const std::vector<std::string>& ElementResultValueLabels()
{
    static const std::vector<std::string> kValues{
        "Label17", "Label18", "Label8",  "Label11", "Label36", "Label39", "Label19", "Label12", "Label13", "Label14",
        "Label21", "Label15", "Label23", "Label30", "Label27", "Label28", "Label42", "Label41", "Label16", "Label34"};
    return kValues;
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

LabelState& frmRaschCtl(Model& m, const std::string& name) { return frmRasch(m).Controls.at(name); }

} // namespace qo
