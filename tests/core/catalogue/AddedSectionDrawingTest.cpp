// A section just added from the catalogue, before any run, is drawn as what
// it is: the heater and water cooler section K1 shows one heater and one
// cooler, on either tier, in the line and the tile style.
#include <gtest/gtest.h>

#include <cmath>

#include "catalogue/SectionAdding.h"
#include "core/run/SampleUnits.h"
#include "drawing/PaintUnit.h"
#include "drawing/UnitSketch.h"
#include "platform/RecordingCanvas.h"

namespace qo {
namespace {

constexpr int kHeaterTile = 6, kCoolerTile = 8;

struct Coils {
    int heaters = 0, coolers = 0;
};

// The coil symbols drawn within position p: in the line style a red cross is
// a heater (two red lines) and a blue bar a cooler; in the tile style their
// pictograms.
Coils CoilsOf(const Model& m, const RecordingCanvas& c, int p)
{
    const float x1 = m.sections.SecX1[static_cast<std::size_t>(p)], x2 = m.sections.SecX2[static_cast<std::size_t>(p)];
    const auto within = [&](const Drawn& d) { return d.x1 > x1 && d.x1 < x2 && d.x2 > x1 && d.x2 < x2; };
    Coils coils;
    int redLines = 0;
    for (const Drawn& d : c.OfKind(Primitive::Line)) {
        if (!within(d) || (d.y1 != d.y2 && d.x1 != d.x2)) continue;
        const bool shortLine = std::abs(d.x2 - d.x1) + std::abs(d.y2 - d.y1) <= 141;
        if (!shortLine) continue;
        if (d.colour == Colour(kRed)) ++redLines;
        if (d.colour == Colour(kBlue) && d.y1 == d.y2) ++coils.coolers;
    }
    coils.heaters = redLines / 2;
    for (const Drawn& d : c.OfKind(Primitive::Picture)) {
        if (d.x1 < x1 || d.x1 > x2) continue;
        if (d.text == TileName(kHeaterTile)) ++coils.heaters;
        if (d.text == TileName(kCoolerTile)) ++coils.coolers;
    }
    return coils;
}

struct Host : CatalogueHost {
    void languageSwitch() override {}
    void formResize() override {}
};

TEST(AddedSectionDrawing, HeaterAndWaterCoolerSectionShowsOneOfEach)
{
    for (int edition : {0, 5})
    for (int tier : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "edition " << edition << " tier " << tier);
        Model m;
        m.unit.AppPath = QO_CATALOGUE_DIR;
        m.view.settings.Combo2 = edition;
        StartProg(m);
        ScriptedPrompt prompt;
        ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
        test::ApplyWizardUnit(m, prompt, "10000", "300", false);
        if (tier == 1) test::AddExhaustTier(m, "10000", "300");
        SectionCatalogue s;
        for (auto& t : s.trees.tree) t.Add(0, "QO", "root");
        CatalogueTree& t = s.trees[tier == 0 ? CatalogueTreeId::Lower : CatalogueTreeId::Upper];
        const int group = t.Add(1, "b3", "Нагревание + охлаждение");
        const int k1 = t.Add(group, "a8", "K1 Нагреватель и водяной охладитель");
        t.Node(k1).tag = "3";
        t.ResetMarks();
        t.SetMark(k1, true);
        Host host;
        AddMarkedSections(m, prompt, s, host);
        int p = 0;
        for (int i = 1; i <= m.sections.NSec; ++i)
            if (m.sections.SecType[static_cast<std::size_t>(i)] == 8) p = i;
        ASSERT_NE(p, 0);
        EXPECT_EQ(m.sections.SecTier[static_cast<std::size_t>(p)], tier);
        for (int selected : {static_cast<int>(m.sections.CurSec), p}) {
            SCOPED_TRACE(selected);
            m.sections.CurSec = static_cast<std::uint8_t>(selected);
            RecordingCanvas c;
            ASSERT_TRUE(PaintUnit(m, c));
            const Coils coils = CoilsOf(m, c, p);
            EXPECT_EQ(coils.heaters, 1);
            EXPECT_EQ(coils.coolers, 1);
        }
    }
}

} // namespace
} // namespace qo
