// Every mixing section the catalogues offer takes the settings' mixing
// defaults into its mixing element, so that a heater after it is sized for
// the mixed air: the sections are those the catalogues name "Смешение...".
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "platform/CatalogueColumns.h"
#include "platform/CatalogueFiles.h"
#include "platform/CatalogueScan.h"
#include "treatment/ElementDefaults.h"

namespace qo {
namespace {

// The section codes of table "Секции" of catalogue `db` whose Russian name
// begins with "Смешение".
std::set<std::uint8_t> MixingSectionsOf(const char* db)
{
    const std::string mixing = "Смешение";
    std::set<std::uint8_t> codes;
    auto catalogue = OpenCatalogue(QO_CATALOGUE_DIR, db);
    ScanAll(catalogue ? catalogue->OpenRecordset("Секции").get() : nullptr, RowCounter::Bits16, [&](const Recordset& r) {
        if (FieldText(r, section_column::kNameRu).rfind(mixing, 0) == 0)
            codes.insert(static_cast<std::uint8_t>(FieldNumber(r, section_column::kCode)));
    });
    return codes;
}

TEST(MixingDefaults, EveryCataloguedMixingSectionTakesTheSettingsMixing)
{
    const std::set<std::uint8_t> sectional = MixingSectionsOf("Qo"), compact = MixingSectionsOf("JXO");
    std::set<std::uint8_t> codes = sectional;
    codes.insert(compact.begin(), compact.end());
    ASSERT_GE(sectional.size(), 5u) << "the sectional catalogue offers its mixing sections";
    ASSERT_GE(compact.size(), 1u) << "the compact catalogue offers its mixing sections";
    for (std::uint8_t code : codes) {
        SCOPED_TRACE("section code " + std::to_string(code));
        Model m;
        m.sections.NSec = 1;
        m.sections.SecType[1] = code;
        for (std::uint8_t j = 1; j <= 3; ++j) m.sections.ElmNo[1][j] = j;
        ScriptedPrompt prompt;
        ElmtDefaults(m, prompt);
        EXPECT_TRUE(prompt.shown.empty());
        // Outdoor air at the heaters' design inlet, recirculated air 2 K
        // above their outlet, the settings' recirculation share: -26, 22, 25 %.
        EXPECT_EQ(m.elements.ElmT1[1], -26);
        EXPECT_EQ(m.elements.ElmT2[1], 22);
        EXPECT_EQ(m.elements.ElmRows[1], 25);
    }
}

} // namespace
} // namespace qo
