// The frame of the channel element properties window: loading, activation,
// applying the page, closing, the exhaust-fan box and the restore of an
// applied element.
#include "channel/ElementWindow.h"
#include "model/UnitFamily.h"

#include <optional>

#include "channel/ElementProperties.h"
#include "numbers/Numbers.h"
#include "treatment/CoilElement.h"
#include "unit/ChannelLine.h"
#include "unit/DataCh.h"
#include "unit/MixingLayouts.h"

namespace qo {

namespace {

constexpr const char* kCheckData = "Проверьте ваши данные! (Check data!)";

// Pictures of the pages: main window's list 3 or 4 and item.
constexpr ElementPicture kDamperPicture{4, 22}, kFanPicture{3, 4}, kSilencerPicture{4, 4}, kRecuperatorPicture{4, 37};

ListState List(std::vector<std::string> entries)
{
    ListState list;
    list.List = std::move(entries);
    return list;
}

bool NeverApplied(const Model& m) { return m.sections.ElmSetK[m.sections.CurSec] == 0; }

// Steps of the activation up to the apply of a new element.
void ShowPage(Model& m)
{
    frmPropVOV_Load(m);
    ElementWindowState& w = m.view.vov;
    ElementWindowControls& c = w.c;
    c.Command3Visible = false;
    const int code = m.sections.SecType[m.sections.CurSec];
    w.PageKind = static_cast<std::uint8_t>(ElementPageOf(code));
    if (code == duct::kMonoblock) {
        c.Option3Ctl[1].Enabled = false;
        frmPropVOV_SetOption(m, ElementOptions::Option3, 0);
    }
    if (code == duct::kHeater && Family(m) == UnitFamily::MiniSupply) c.Option3Ctl[0].Enabled = false;
    switch (w.PageKind) {
    case 1: c.Image1 = kDamperPicture; DamperName(m); break;
    case 2: FilterName(m); break;
    case 3: HeaterKan(m); c.Command3Visible = true; break;
    case 4: CoolerKan(m); break;
    case 5: c.Image1 = kFanPicture; SeriesName(m); break;
    case 6: c.Image1 = kSilencerPicture; SilencerName(m); break;
    case 7: c.Image1 = kRecuperatorPicture; RecupName(m); break;
    case 8: MixName(m); break;
    default: break;
    }
    m.run.PropGOk = 0;
}

// A text as single precision; none when it does not convert.
std::optional<float> SingleOf(const std::string& text) { return ParseSingle(text); }

// A text as a byte 0..255 (halves to even); none when it does not convert or lies outside.
std::optional<std::uint8_t> ByteOf(const std::string& text)
{
    const std::optional<double> v = ParseNumber(text);
    if (!v) return std::nullopt;
    const double r = RoundHalfEven(*v);
    if (r < 0 || r > 255) return std::nullopt;
    return static_cast<std::uint8_t>(r);
}

std::optional<std::uint8_t> IndexOf(const ListState& list)
{
    if (list.ListIndex < 0 || list.ListIndex > 255) return std::nullopt;
    return static_cast<std::uint8_t>(list.ListIndex);
}

// The element at CurSec with the page's fields stored, or none when a field
// does not convert (nothing is stored then).
std::optional<ChannelElement> PageValues(const Model& m)
{
    const ElementWindowState& w = m.view.vov;
    const ElementWindowControls& c = w.c;
    ChannelElement e = TakeChannelElement(m, m.sections.CurSec);
    const auto all = [](auto... v) { return (v.has_value() && ...); };
    switch (m.sections.SecType[m.sections.CurSec]) {
    case duct::kDamper: e.Opt[0] = w.PageVariant; break;
    case duct::kFilter: {
        const auto b1 = ByteOf(c.Text4);
        const auto cls = IndexOf(c.Combo2);
        if (!all(b1, cls)) return std::nullopt;
        e.B1 = *b1; e.Opt[0] = *cls; e.Opt[1] = w.PageVariant;
        break;
    }
    case duct::kHeater:
    case duct::kMonoblock: {
        const auto eff = SingleOf(c.Text6), t1 = SingleOf(c.Text2[0]), t2 = SingleOf(c.Text2[1]);
        const auto tw1 = SingleOf(c.Text5[0]), tw2 = SingleOf(c.Text5[1]);
        if (!all(eff, t1, t2, tw1, tw2)) return std::nullopt;
        // A water heater needs its water to cool down on the way through,
        // and no heater cools the air.
        if (w.PageVariant == 0 && !(*tw1 > *tw2)) return std::nullopt;
        if (!coil::HeaterDemandFits(*t1, *t2)) return std::nullopt;
        e.Opt[0] = w.PageVariant; e.Eff = *eff; e.Rows = 1;
        e.T1 = *t1; e.T2 = *t2; e.Tw1 = *tw1; e.Tw2 = *tw2;
        break;
    }
    case duct::kCooler: {
        const auto t1 = SingleOf(c.Text7[0]), t2 = SingleOf(c.Text7[1]);
        const auto tw1 = SingleOf(w.PageVariant == 1 ? c.Text3 : c.Text8[0]), tw2 = SingleOf(c.Text8[1]);
        const auto rh1 = ByteOf(c.Text12);
        if (!all(t1, t2, tw1, tw2, rh1)) return std::nullopt;
        // A cooler does not warm the air.
        if (!coil::CoolerDemandFits(*t1, *t2)) return std::nullopt;
        e.Opt[0] = w.PageVariant; e.T1 = *t1; e.T2 = *t2; e.Tw1 = *tw1; e.Tw2 = *tw2; e.RH1 = *rh1;
        break;
    }
    case duct::kFan:
    case duct::kFan6: {
        const auto inserts = IndexOf(c.Combo7);
        if (!inserts) return std::nullopt;
        e.Opt[0] = *inserts;
        break;
    }
    case duct::kSilencer:
        // A list left without a selection keeps the stored length.
        if (c.Combo1.ListIndex >= 0) e.Opt[0] = static_cast<std::uint8_t>(c.Combo1.ListIndex + 1);
        break;
    case duct::kRecuperator: {
        const auto t1 = SingleOf(c.Text15), t2 = SingleOf(c.Text16), eff = SingleOf(c.Text13);
        if (!all(t1, t2, eff)) return std::nullopt;
        e.T1 = *t1; e.T2 = *t2; e.Eff = *eff;
        break;
    }
    case duct::kMixing: {
        const auto layout = IndexOf(c.Combo10);
        const auto t1 = SingleOf(c.Text14), t2 = SingleOf(c.Text9);
        const auto rows = ByteOf(c.Text11);
        if (!all(layout, t1, t2, rows)) return std::nullopt;
        e.Opt[0] = *layout; e.T1 = *t1; e.T2 = *t2; e.Rows = *rows;
        break;
    }
    default: break;
    }
    return e;
}

// Sets the page's controls from the element's stored values; false when a
// value is one the page cannot take.
bool ApplyRestoredValues(Model& m)
{
    const int e = m.sections.CurSec;
    const ElementData& d = m.elements;
    const int option0 = d.ElmOpt[e][0];
    const auto text = [&](ElementField f, const std::string& v) { return frmPropVOV_SetText(m, f, v); };
    const auto number = [&](ElementField f, float v) { return text(f, SingleText(v)); };
    switch (m.sections.SecType[e]) {
    case duct::kDamper: return frmPropVOV_SetOption(m, ElementOptions::Option1, option0);
    case duct::kFilter: {
        const bool pollution = text(ElementField::Text4, std::to_string(d.ElmB1[e]));
        // The type first: it fills the class list.
        const bool type = frmPropVOV_SetOption(m, ElementOptions::Option2, d.ElmOpt[e][1]);
        return frmPropVOV_SetList(m, ElementList::Combo2, option0) && pollution && type;
    }
    case duct::kHeater:
    case duct::kMonoblock: {
        bool ok = frmPropVOV_SetOption(m, ElementOptions::Option3, option0);
        ok = number(ElementField::Text2_0, d.ElmT1[e]) && ok;
        ok = number(ElementField::Text2_1, d.ElmT2[e]) && ok;
        ok = number(ElementField::Text5_0, d.ElmTw1[e]) && ok;
        return number(ElementField::Text5_1, d.ElmTw2[e]) && ok;
    }
    case duct::kCooler: {
        bool ok = frmPropVOV_SetOption(m, ElementOptions::Option4, option0);
        ok = number(ElementField::Text7_0, d.ElmT1[e]) && ok;
        ok = number(ElementField::Text7_1, d.ElmT2[e]) && ok;
        if (option0 != 0) m.view.vov.c.Text3 = SingleText(d.ElmTw1[e]);
        else m.view.vov.c.Text8[0] = SingleText(d.ElmTw1[e]);
        m.view.vov.c.Text8[1] = SingleText(d.ElmTw2[e]);
        return text(ElementField::Text12, std::to_string(d.ElmRH1[e])) && ok;
    }
    case duct::kFan:
    case duct::kFan6: return frmPropVOV_SetList(m, ElementList::Combo7, option0);
    case duct::kSilencer:
        return Family(m) != UnitFamily::RoundLine || frmPropVOV_SetList(m, ElementList::Combo1, option0 - 1);
    case duct::kRecuperator: {
        bool ok = number(ElementField::Text15, d.ElmT1[e]);
        ok = number(ElementField::Text16, d.ElmT2[e]) && ok;
        return number(ElementField::Text13, d.ElmEff[e]) && ok;
    }
    case duct::kMixing: {
        bool ok = frmPropVOV_SetList(m, ElementList::Combo10, option0);
        ok = number(ElementField::Text14, d.ElmT1[e]) && ok;
        ok = number(ElementField::Text9, d.ElmT2[e]) && ok;
        return text(ElementField::Text11, std::to_string(d.ElmRows[e])) && ok;
    }
    default: return true;
    }
}

// Whether the page holds something the element at CurSec does not: a value
// of its own, or a field that does not convert. The heater's power follows
// from its temperatures and its coil's rows are the layout a run chose (a
// run writes its own of both), so they alone are no change.
bool PageChanged(const Model& m)
{
    const std::optional<ChannelElement> page = PageValues(m);
    if (!page) return true;
    ChannelElement stored = TakeChannelElement(m, m.sections.CurSec);
    const int code = m.sections.SecType[m.sections.CurSec];
    if (code == duct::kHeater || code == duct::kMonoblock) {
        stored.Eff = page->Eff;
        stored.Rows = page->Rows;
    }
    return !(*page == stored);
}

// Stores the page for the element at CurSec, marks it applied, invalidates
// the results and unloads the window; false (nothing stored) when a field
// does not convert.
bool ApplyPage(Model& m)
{
    const std::optional<ChannelElement> values = PageValues(m);
    if (!values) return false;
    PutChannelElement(m, m.sections.CurSec, *values);
    m.sections.ElmSetK[m.sections.CurSec] = 1;
    DataCh(m, Invalidation::UserChange);
    frmPropVOV_Unload(m);
    return true;
}

// The page applied, or refused with OK's message when a field does not convert.
bool ApplyOrRefuse(Model& m, Prompt& prompt)
{
    if (ApplyPage(m)) return true;
    prompt.Show(kCheckData, PromptIcon::Exclamation);
    return false;
}

} // namespace

int ElementPageOf(int code)
{
    switch (code) {
    case duct::kMonoblock: return 3;
    case duct::kMixing: return 8;
    case duct::kFan6:
    case duct::kReturnValve: return 5;
    default: return code >= 1 && code <= 7 ? code : 0;
    }
}

void frmPropVOV_Load(Model& m)
{
    ElementWindowState& w = m.view.vov;
    if (w.Loaded) return;
    w.Loaded = true;
    w.c = ElementWindowControls{};
    ElementWindowControls& c = w.c;
    const bool english = m.unit.LangEng == 1;
    c.Combo2 = List({"G3"});
    c.Combo1 = List(Family(m) == UnitFamily::RoundLine ? std::vector<std::string>{"600", "900"} : std::vector<std::string>{""});
    c.Combo5 = List({"VOV", "GIZ"});
    c.Combo6 = c.Combo7 = List({english ? "None" : "Нет", "1", "2"});
    c.Combo10 = List(MixingLayouts(m));
    c.SensorsEnabled = w.Check6 == 0;
    if (w.Check6 != 0) c.Sensor = {0, 0, 0};
    frmPropVOV_SetList(m, ElementList::Combo5, m.view.main.Combo5.ListIndex);
    frmPropVOV_SetList(m, ElementList::Combo10, 0);
    frmPropVOV_SetList(m, ElementList::Combo2, 0);
    frmPropVOV_SetList(m, ElementList::Combo6, kFittingsOnLoad);
    if (NeverApplied(m)) {
        const SettingsStore& s = m.view.settings;
        c.Text7 = {s.Text11, s.Text10};
        c.Text12 = s.Text13;
        c.Text8 = {s.Text8, s.Text9};
        c.Text3 = s.Text12;
        c.Text2 = {s.Text2, s.Text5};
        c.Text5 = {s.Text7, s.Text6};
        frmPropVOV_SetList(m, ElementList::Combo1, 0);
        frmPropVOV_SetList(m, ElementList::Combo7, kFittingsOnLoad);
        frmPropVOV_Option2_Click(m, 2);
    }
}

void frmPropVOV_Unload(Model& m)
{
    m.view.vov.Loaded = false;
    m.view.vov.c = ElementWindowControls{};
}

void ReloadPropVOV(Model& m)
{
    frmPropVOV_Unload(m);
    frmPropVOV_Load(m);
}

bool frmPropVOV_Activate(Model& m, Prompt& prompt)
{
    ShowPage(m);
    if (!NeverApplied(m)) {
        m.view.vov.c.Command1Visible = false;
        return true;
    }
    return ApplyOrRefuse(m, prompt);
}

bool frmPropVOV_Command1_Click(Model& m, Prompt& prompt)
{
    // OK writes the page only when something on it changed; a page looked at
    // and confirmed leaves as Escape does, the run and the unit's saved state
    // kept.
    if (!m.view.vov.c.Command1Visible && !PageChanged(m)) {
        frmPropVOV_Leave(m);
        return true;
    }
    return ApplyOrRefuse(m, prompt);
}

bool frmPropVOV_QueryUnload(Model& m, Prompt& prompt)
{
    if (!m.view.vov.Loaded || !PageChanged(m)) {
        frmPropVOV_Leave(m);
        return true;
    }
    if (!ApplyOrRefuse(m, prompt)) return false;
    m.run.PropGOk = 1;
    return true;
}

void frmPropVOV_Leave(Model& m)
{
    m.run.PropGOk = 0;
    frmPropVOV_Unload(m);
}

void frmPropVOV_Check6_Click(Model& m, std::uint8_t value)
{
    ElementWindowState& w = m.view.vov;
    w.Check6 = value;
    if (w.Loaded) {
        if (value == 1) w.c.Sensor = {0, 0, 0};
        w.c.SensorsEnabled = value == 0;
    }
    MarkChanged(m);
}

void frmPropVOV_Command2_Click(Model& m) { m.view.vov.PicShown = m.view.vov.PicShown == 0 ? 1 : 0; }

void MarkChanged(Model& m)
{
    m.run.PropGOk = 1;
    m.view.vov.c.Command1Visible = true;
}

bool ElmtPropRestore(Model& m)
{
    frmPropVOV_Unload(m);
    if (m.sections.ElmSetK[m.sections.CurSec] != 1) return true;
    ShowPage(m);
    m.view.vov.c.Command1Visible = false;
    return ApplyRestoredValues(m);
}

void frmPropVOV_ElectricHeaterApply(Model& m)
{
    frmPropVOV_Load(m);
    m.view.vov.c.Option3Ctl[0].Enabled = false;
    frmPropVOV_SetOption(m, ElementOptions::Option3, 1);
    // The loader has no window to report to; a refused apply leaves the element as it was.
    if (!ApplyPage(m)) frmPropVOV_Unload(m);
}

} // namespace qo
