// The pages of the channel element properties window: their designation
// builders, the handlers of their controls and the checks of their number
// fields, while typing and on leaving a field.
#include "channel/Designations.h"
#include "channel/ElementWindow.h"
#include "model/AirHelpers.h"
#include "model/UnitFamily.h"
#include "numbers/KeyFilter.h"
#include "numbers/Numbers.h"
#include "treatment/CalcError.h"
#include "treatment/CoilAirPair.h"
#include "treatment/Psychrometrics.h"
#include "unit/DataCh.h"

namespace qo {

namespace {

constexpr const char* kHeaterAirFault = "Ошибка в параметрах нагревателя! (Check heater!)";
constexpr const char* kHeaterWaterFault = "Ошибка в параметрах подогревателя! (Check heater!)";
constexpr const char* kCoolerAirFault = "Ошибка в параметрах охладителя! (Check cooler!)";

// Every control of the properties page lives in m.view.vov.c.
ElementWindowControls& C(Model& m) { return m.view.vov.c; }

ListState& ListOf(Model& m, ElementList list)
{
    ElementWindowControls& c = C(m);
    switch (list) {
    case ElementList::Combo1: return c.Combo1;
    case ElementList::Combo2: return c.Combo2;
    case ElementList::Combo5: return c.Combo5;
    case ElementList::Combo6: return c.Combo6;
    case ElementList::Combo7: return c.Combo7;
    case ElementList::Combo10: break;
    }
    // Combo10 is also the answer for any value outside the listed cases.
    return c.Combo10;
}

// The buttons of an option group: damper actuators, filter types, heater
// and cooler kinds.
int OptionCount(ElementOptions group)
{
    switch (group) {
    case ElementOptions::Option1: return 6;
    case ElementOptions::Option2: return 3;
    case ElementOptions::Option3: case ElementOptions::Option4: break;
    }
    return 2;
}

int& OptionOf(Model& m, ElementOptions group)
{
    ElementWindowControls& c = C(m);
    switch (group) {
    case ElementOptions::Option1: return c.Option1;
    case ElementOptions::Option2: return c.Option2;
    case ElementOptions::Option3: return c.Option3;
    case ElementOptions::Option4: break;
    }
    return c.Option4;
}

// The typing check of a field; none for the fields without one.
bool Accepts(ElementField field, const std::string& text)
{
    // The number is parsed once and shared by every field's rule.
    const std::optional<double> v = ParseNumber(text);
    switch (field) {
    case ElementField::Text4: return v && *v >= 0;
    case ElementField::Text11: return v && std::abs(*v) <= 100;
    case ElementField::Text13: return v && std::abs(*v) <= 9000;
    case ElementField::Text15:
    // A lone minus passes so that a negative temperature can be typed; for example "-" and "-30"
    // are kept, "60" is refused.
    case ElementField::Text16: return text == "-" || (v && std::abs(*v) <= 50);
    default: return true;
    }
}

// Must name the same fields as the cases of Accepts; any other field would pass every text anyway.
bool HasTypingCheck(ElementField f)
{
    return f == ElementField::Text4 || f == ElementField::Text11 || f == ElementField::Text13 ||
           f == ElementField::Text15 || f == ElementField::Text16;
}

// The range the leave check of a field keeps it in (a water heater's outlet
// has a lower limit, an electric heater's none).
coil::BoxRange Limits(const Model& m, ElementField field)
{
    using F = ElementField;
    switch (field) {
    case F::Text2_0: return {-50, 20};
    // Option3 0 is the water heater, which limits its outlet to 5..50; the electric heater has
    // only an upper limit of 40.
    case F::Text2_1: return m.view.vov.c.Option3 == 0 ? coil::BoxRange{5, 50} : coil::BoxRange{std::nullopt, 40};
    case F::Text5_0: return {60, 160};
    case F::Text5_1: return {40, 90};
    case F::Text7_0: return {15, 35};
    case F::Text7_1: return {8, 35};
    case F::Text12: return {20, 80};
    case F::Text14: return {-50, 50};
    case F::Text9: return {0, 50};
    case F::Text4: return {0, 99};
    case F::Text11: return {0, 100};
    case F::Text13: return {0, 9000};
    case F::Text15: case F::Text16: break;
    }
    // The recuperator's two temperatures, Text15 and Text16, share -50..50.
    return {-50, 50};
}

// A coil's pair of air fields and the message of their check.
struct CoilFields {
    ElementField inlet, outlet;
    coil::AirPair::Demand demand;
    const char* fault;
};

constexpr CoilFields kHeaterAir{ElementField::Text2_0, ElementField::Text2_1, coil::AirPair::Demand::Warms, kHeaterAirFault};
constexpr CoilFields kCoolerAir{ElementField::Text7_0, ElementField::Text7_1, coil::AirPair::Demand::Cools, kCoolerAirFault};

// Gives the coil pair that holds the field as inlet or outlet, or none for every other field.
std::optional<CoilFields> CoilOf(ElementField field)
{
    for (const CoilFields& c : {kHeaterAir, kCoolerAir})
        if (field == c.inlet || field == c.outlet) return c;
    return std::nullopt;
}

coil::AirPair PairOf(const Model& m, const CoilFields& c) { return {Limits(m, c.inlet), Limits(m, c.outlet), c.demand}; }

// Writes each field's value back within its range, in order; false when a
// field does not convert (the replacements made before it stay).
bool ApplyClamps(Model& m, std::initializer_list<ElementField> fields)
{
    for (const ElementField f : fields) {
        const std::optional<double> v = ParseNumber(FieldText(m, f));
        if (!v) return false;
        // BoundCrossed gives a bound's text only when the value lies outside it; for example 200
        // in Text5_0 becomes the text of 160. Writing through frmPropVOV_SetText runs the typing
        // check and marks the page changed.
        if (const std::optional<std::string> bound = Limits(m, f).BoundCrossed(*v)) frmPropVOV_SetText(m, f, *bound);
    }
    return true;
}

// The check of a coil's air fields, the pair rule of both element windows.
// Its messages carry both languages: the range follows in the program's.
BoxLeave CoilAirLeft(Model& m, Prompt& prompt, const CoilFields& c, ElementField left)
{
    // The pair check writes its corrections back through this setter, so they take the same path
    // as typed text.
    const coil::PairTexts texts{FieldText(m, c.inlet), FieldText(m, c.outlet), [&](bool inlet, const std::string& text) {
                                    frmPropVOV_SetText(m, inlet ? c.inlet : c.outlet, text);
                                }};
    return coil::PairLeft(PairOf(m, c), texts, left == c.inlet, {c.fault, m.unit.LangEng}, prompt);
}

bool IsNumeric(const std::string& text) { return ParseNumber(text).has_value(); }

} // namespace

std::string& FieldText(Model& m, ElementField field)
{
    ElementWindowControls& c = C(m);
    switch (field) {
    case ElementField::Text2_0: return c.Text2[0];
    case ElementField::Text2_1: return c.Text2[1];
    case ElementField::Text5_0: return c.Text5[0];
    case ElementField::Text5_1: return c.Text5[1];
    case ElementField::Text7_0: return c.Text7[0];
    case ElementField::Text7_1: return c.Text7[1];
    case ElementField::Text12: return c.Text12;
    case ElementField::Text4: return c.Text4;
    case ElementField::Text13: return c.Text13;
    case ElementField::Text15: return c.Text15;
    case ElementField::Text16: return c.Text16;
    case ElementField::Text14: return c.Text14;
    case ElementField::Text9: return c.Text9;
    case ElementField::Text11: break;
    }
    return c.Text11;
}

// ---- designations

void DamperName(Model& m)
{
    // PageVariant follows Option1 only within 0..5; any other option value leaves the variant as
    // it was.
    for (int i = 0; i <= 5; ++i)
        if (C(m).Option1 == i) {
            m.view.vov.PageVariant = static_cast<std::uint8_t>(i);
            break;
        }
    C(m).Text1 = DamperDesignation(C(m).Option1);
}

void FilterName(Model& m)
{
    ElementWindowControls& c = C(m);
    // An unselected class list gets its first entry before the designation reads it.
    if (c.Combo2.ListIndex == -1) frmPropVOV_SetList(m, ElementList::Combo2, 0);
    constexpr int kPictures[] = {13, 16, 19};
    // Filter types 0, 1 and 2 show pictures 13, 16 and 19; a type outside that range keeps the
    // earlier variant and picture.
    if (c.Option2 >= 0 && c.Option2 <= 2) {
        m.view.vov.PageVariant = static_cast<std::uint8_t>(c.Option2);
        c.Image1 = {4, kPictures[c.Option2]};
    }
    c.Text1 = FilterDesignation(m, m.view.vov.PageVariant, c.Combo2.SelectedText());
    MarkChanged(m);
}

void HeaterKan(Model& m)
{
    ElementWindowControls& c = C(m);
    // The flow is divided by 3600, from per hour to per second; for example 1800 gives 0.5.
    const float L = m.circuits.AirFlowIn[0] / 3600.0f;
    // A temperature that does not convert counts as 0 in the power.
    const float t1 = ParseSingle(c.Text2[0]).value_or(0);
    const float t2 = ParseSingle(c.Text2[1]).value_or(0);
    try {
        const double q = QRaschet(L, t2, t1);
        // A power that rounds below zero, as when the outlet is colder than the inlet, leaves the
        // power box empty.
        c.Text6 = RoundFormat(q, 2) < 0 ? std::string() : Format(q, 2);
    } catch (const CalcError&) {
        // The power box keeps its text when the air state gives no power.
    }
    const bool electric = c.Option3 == 1;
    m.view.vov.PageVariant = electric ? 1 : 0;
    if (electric) c.Image1 = Family(m) == UnitFamily::MiniSupply ? ElementPicture{3, 3} : ElementPicture{4, 28};
    else c.Image1 = Family(m) == UnitFamily::Monoblock ? ElementPicture{3, 2} : ElementPicture{4, 25};
    // The water fields are hidden for the electric heater.
    c.Frame3Visible = !electric;
    c.Text1 = HeaterDesignation(m, electric, c.Text6);
}

void CoolerKan(Model& m)
{
    ElementWindowControls& c = C(m);
    // Any Option4 other than 0 counts as the freon cooler.
    const bool freon = c.Option4 != 0;
    m.view.vov.PageVariant = freon ? 1 : 0;
    c.Frame4Visible = !freon;
    c.Image1 = {4, freon ? 34 : 33};
    c.Text1 = CoolerDesignation(freon);
}

void SilencerName(Model& m) { C(m).Text1 = SilencerDesignation(m, C(m).Combo1.SelectedText()); }

void SeriesName(Model& m) { C(m).Text1 = SeriesDesignation(Family(m), C(m).Combo5.ListIndex); }

void RecupName(Model& m) { C(m).Text1 = RecuperatorDesignation(); }

void MixName(Model& m) { C(m).Text1 = MixingDesignation(C(m).Combo10.SelectedText()); }

// ---- handlers

bool frmPropVOV_SetOption(Model& m, ElementOptions group, int index)
{
    // Loading first ensures the controls exist; a window already loaded is left as it is.
    frmPropVOV_Load(m);
    if (index < 0 || index >= OptionCount(group)) return false;
    int& option = OptionOf(m, group);
    // Choosing the current option again runs no handler and does not mark the page changed.
    if (option == index) return true;
    option = index;
    switch (group) {
    case ElementOptions::Option1: DamperName(m); MarkChanged(m); break;
    case ElementOptions::Option2: frmPropVOV_Option2_Click(m, index); break;
    case ElementOptions::Option3: HeaterKan(m); MarkChanged(m); break;
    case ElementOptions::Option4: CoolerKan(m); MarkChanged(m); break;
    }
    return true;
}

void frmPropVOV_Option2_Click(Model& m, int index)
{
    ElementWindowControls& c = C(m);
    c.Option2 = index;
    // Type 1 offers three classes and every other type one. The index goes to -1 first so that the
    // following SetList(0) counts as a change and runs its handler.
    c.Combo2.List = index == 1 ? std::vector<std::string>{"G3", "F5", "F7"} : std::vector<std::string>{"G3"};
    c.Combo2.ListIndex = -1;
    frmPropVOV_SetList(m, ElementList::Combo2, 0);
    FilterName(m);
}

bool frmPropVOV_SetList(Model& m, ElementList which, int index)
{
    frmPropVOV_Load(m);
    ListState& list = ListOf(m, which);
    // -1 is accepted and means no selection.
    if (index < -1 || index >= static_cast<int>(list.List.size())) return false;
    if (list.ListIndex == index) return true;
    list.ListIndex = index;
    switch (which) {
    case ElementList::Combo2: FilterName(m); break;
    case ElementList::Combo1: MarkChanged(m); SilencerName(m); break;
    case ElementList::Combo10: MarkChanged(m); MixName(m); break;
    case ElementList::Combo5:
        // The series of the rectangular line follows into the main window,
        // whose list change there only invalidates the results.
        if (Family(m) != UnitFamily::RectangularLine) break;
        if (m.view.main.Combo5.ListIndex != index) {
            m.view.main.Combo5.ListIndex = index;
            DataCh(m, Invalidation::UserChange);
        }
        SeriesName(m);
        MarkChanged(m);
        break;
    case ElementList::Combo6:
    // These lists carry no designation; a change only marks the page changed.
    case ElementList::Combo7: MarkChanged(m); break;
    }
    return true;
}

int frmPropVOV_TextChange(Model& m, ElementField field, int caret)
{
    std::string& text = FieldText(m, field);
    if (HasTypingCheck(field)) {
        // A refused character is taken back from this field, wherever the focus is.
        const int at = caret < 0 ? static_cast<int>(text.size()) : caret;
        caret = FilterKeys(text, at, [field](const std::string& t) { return Accepts(field, t); });
    }
    // Every change marks the page changed, including one whose characters were taken back.
    MarkChanged(m);
    return caret;
}

bool frmPropVOV_SetText(Model& m, ElementField field, const std::string& text)
{
    frmPropVOV_Load(m);
    std::string& target = FieldText(m, field);
    if (target == text) return true;
    target = text;
    frmPropVOV_TextChange(m, field);
    // False when the typing check left the field different from the text asked for; the changed
    // text stays in the field.
    return FieldText(m, field) == text;
}

NumberBounds frmPropVOV_FieldBounds(Model& m, ElementField field)
{
    const std::optional<CoilFields> c = CoilOf(field);
    // A coil field's allowed range depends on the current value of its partner field; every other
    // field has fixed limits.
    if (!c) return coil::RangeBounds(Limits(m, field));
    const bool inlet = field == c->inlet;
    return coil::RangeBounds(coil::RefusalRange(PairOf(m, *c), inlet, ParseNumber(FieldText(m, inlet ? c->outlet : c->inlet))));
}

BoxLeave frmPropVOV_LostFocus(Model& m, Prompt& prompt, ElementField field)
{
    using F = ElementField;
    const std::string& text = FieldText(m, field);
    switch (field) {
    case F::Text2_0:
    case F::Text2_1: {
        // A lone minus passes on to the pair check; any other text that does not convert keeps the
        // focus in the field.
        if (!IsNumeric(text) && text != "-") return {.focusBack = true};
        const BoxLeave leave = CoilAirLeft(m, prompt, kHeaterAir, field);
        // The power and designation are rebuilt only when the pair check accepted the field.
        if (!leave.Refused()) HeaterKan(m);
        return leave;
    }
    case F::Text5_0:
    case F::Text5_1: {
        if (!IsNumeric(text)) return {.focusBack = true};
        // Both water fields are clamped together; if either does not convert, the fault message
        // shows and the field is left.
        if (!ApplyClamps(m, {F::Text5_0, F::Text5_1})) {
            prompt.Show(kHeaterWaterFault, PromptIcon::Exclamation);
            return {.told = true};
        }
        // The water must leave cooler than it enters.
        if (!(*ParseNumber(C(m).Text5[0]) > *ParseNumber(C(m).Text5[1]))) prompt.Show(kHeaterWaterFault, PromptIcon::Exclamation);
        HeaterKan(m);
        return BoxLeave::Accepted;
    }
    case F::Text7_0:
    case F::Text7_1: {
        if (!IsNumeric(text)) return {.focusBack = true};
        const BoxLeave leave = CoilAirLeft(m, prompt, kCoolerAir, field);
        if (!leave.Refused()) CoolerKan(m);
        return leave;
    }
    case F::Text12:
        if (!IsNumeric(text)) return {.focusBack = true};
        // The humidity is stored with the page by OK: a window left otherwise changes nothing.
        ApplyClamps(m, {F::Text12});
        CoolerKan(m);
        return BoxLeave::Accepted;
    case F::Text14:
    case F::Text9:
        if (!IsNumeric(text)) return {.focusBack = true};
        ApplyClamps(m, {field});
        return BoxLeave::Accepted;
    case F::Text4: {
        const std::optional<double> v = ParseNumber(text);
        // A blank or negative pollution value becomes "10".
        if (!v || *v < 0) frmPropVOV_SetText(m, F::Text4, "10");
        return BoxLeave::Accepted;
    }
    // The other fields need no check when they are left.
    default: return BoxLeave::Accepted;
    }
}

} // namespace qo
