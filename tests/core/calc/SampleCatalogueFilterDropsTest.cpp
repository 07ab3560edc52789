// The sample catalogue's filters drop what their class drops when clean, as
// the drop calculation takes them (with the factor of the bag and fine
// filters): at the nominal face velocity of 2.5 m/s a panel filter 50..80 Pa,
// a bag filter 70..100, a fine filter 100..130; and a bag filter, with its
// deeper media, drops about half as much again as the panel filter at every
// velocity a section sees.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/calc/OneElementSection.h"
#include "core/shell/SampleTable.h"

namespace qo {
namespace {

// The sample's section of code `code` with one element `name` (with `key`,
// the size variant of the carbon and absolute filters) of free area 1 m2 at
// size 12.
struct SampleElement {
    Model m;
    SampleElement(std::uint8_t code, const std::string& name, int key = 0)
        : m(test::OneElementSection(code, name, test::SampleTable("Qo", "SectionAD"), 12, key))
    {
    }
    // The section's drop at face velocity v, Pa.
    float DropAt(float v) { return test::SectionDropAt(m, v * 3600); }
};

constexpr float kNominalVelocity = 2.5f; // m/s

TEST(SampleCatalogueFilterDrops, EachFilterDropsWhatItsClassDropsClean)
{
    struct Case {
        std::uint8_t code;
        const char* element;
        int key;
        float least, most; // Pa at the nominal velocity
    };
    const Case cases[] = {
        {3, "F3", 0, 50, 80},    // panel filter
        {4, "F4", 0, 70, 100},   // bag filter
        {7, "F5", 0, 70, 100},   // bag filter EU5
        {23, "F7", 0, 100, 130}, // fine filter
        {58, "F8", 10, 100, 150}, {58, "F8", 11, 100, 150}, {58, "F8", 12, 100, 150}, // carbon filter
        {59, "F9", 10, 130, 200}, {59, "F9", 11, 130, 200}, {59, "F9", 12, 130, 200}, // absolute filter
    };
    for (const Case& c : cases) {
        SampleElement e(c.code, c.element, c.key);
        const float drop = e.DropAt(kNominalVelocity);
        EXPECT_GE(drop, c.least) << c.element << " " << c.key;
        EXPECT_LE(drop, c.most) << c.element << " " << c.key;
    }
}

// The least a bag filter drops against the panel filter at one velocity.
constexpr float kBagOverPanel = 1.3f;

TEST(SampleCatalogueFilterDrops, BagFiltersDropMoreThanThePanelFilterAtEveryVelocity)
{
    SampleElement panel(3, "F3");
    for (const auto& [code, element] : {std::pair<std::uint8_t, const char*>{4, "F4"}, {7, "F5"}}) {
        SampleElement bag(code, element);
        for (float v = 1; v <= 4; v += 0.5f) EXPECT_GE(bag.DropAt(v), kBagOverPanel * panel.DropAt(v)) << element << " at " << v << " m/s";
    }
}

} // namespace
} // namespace qo
