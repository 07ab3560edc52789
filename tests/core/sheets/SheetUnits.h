#pragma once
// Units for the sheet tests: the 18-section two-tier unit of the drawing
// tests with the main window's results, the project and the sound levels
// filled in, as after a calculation (the drawing has set the unit length).
#include "core/drawing/ReferenceUnits.h"
#include "model/Model.h"
#include "sheets/SheetPages.h"

namespace qo::test {

// The print window's choices: a 5000 x 1500 logo and the moment of drawing.
inline SheetChoices SheetChoicesAt(double now)
{
    SheetChoices c;
    c.logoWidth = 5000;
    c.logoHeight = 1500;
    c.now = now;
    return c;
}

inline void FillSheetValues(Model& m)
{
    m.run.Set(Verdict::Valid);
    m.unit.SizeNo = 12;
    m.unit.UpdZiz = "14.03";
    for (std::size_t k = 0; k < m.unit.OfficeTxt.size(); ++k) m.unit.OfficeTxt[k] = "office" + std::to_string(k);
    auto& main = m.view.main;
    main.StatusBar1Panel[1] = "DOZ12L/V1.0.P50.R-4x30";
    main.Label4 = "Расчёт выполнен успешно!";
    main.Combo2.List = {"DOZ12"};
    main.Combo2.ListIndex = 0;
    main.Combo3.List = {"Левая", "Правая"};
    main.Combo3.ListIndex = 0;
    for (std::size_t s = 0; s < 2; ++s) {
        main.Text4[s].Text = "12000";
        main.Text3[s].Text = "12150";
        main.Text13[s].Text = "300";
        main.Text10[s].Text = "310";
        main.Text7[s].Text = "5.5";
    }
    main.Text11.Text = "2345.6";
    m.view.info.Text1 = {"Школа", "Заказчик", "Объект", "Адрес"};
    m.view.info.Text8 = {"Организация", "Отдел", "Иванов", "123", "mail"};
    for (auto* levels : {&m.circuits.SndIn, &m.circuits.SndSur, &m.circuits.SndOut})
        for (auto& bands : *levels)
            for (std::size_t b = 0; b < bands.size(); ++b) bands[b] = 60.0f + static_cast<float>(b);
    m.circuits.SoundKnown = {true, true};
    m.circuits.FanDes = {2, 2};
}

inline Model SheetUnit()
{
    Model m = EighteenSectionTwoTierUnit();
    FillSheetValues(m);
    return m;
}

// A two-tier unit of size 12 whose filters and heaters are 300 mm long:
// supply below (filter EU5, filter EU3, heater, cooler, fan, silencer), a
// rotary regenerator across both tiers, exhaust above (filter EU3, heater,
// fan, silencer): the numbers 10 and 11 stand on the exhaust tier's 300 mm
// sections.
inline Model NarrowSectionsUnit()
{
    Model m;
    Compose(m, {{7, 0}, {3, 0}, {12, 0}, {10, 0}, {13, 0}, {15, 0}, {44, 2}, {3, 1}, {12, 1}, {13, 1}, {15, 1}});
    std::vector<std::vector<Variant>> rows;
    for (int code : {3, 7, 10, 12, 13, 15, 44})
        rows.push_back(SectionFields(12, code, "K" + std::to_string(code), code == 3 || code == 12 ? 300 : 1000, 100));
    m.catalogue.RsSec = MakeMemoryRecordset(std::move(rows));
    DrawU2(m);
    FillSheetValues(m);
    return m;
}

} // namespace qo::test
