// The rankings of Frq.db against the drive variants the main catalogue
// (Qo.db) lists: a ranking file that lacks the ranking of a listed variant,
// after its last ranking too, is damaged and named with its table and the
// key it lacks; rankings that agree with the variants are whole; and the
// verdict kept on the ranking file follows the main catalogue as it changes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/support/TempCatalogue.h"
#include "platform/CatalogueColumns.h"
#include "platform/CatalogueVerdict.h"

namespace qo {
namespace {

struct RankingChange {
    std::string qo;  // what happened to Qo.db ("" nothing)
    std::string frq; // what happened to Frq.db
    CatalogueState state;
    CataloguePlace fault = {};
    friend void PrintTo(const RankingChange& c, std::ostream* os) { *os << "Qo.db: " << c.qo << " Frq.db: " << c.frq; }
};

class RankingsOfListedVariants : public ::testing::TestWithParam<RankingChange> {};

TEST_P(RankingsOfListedVariants, AreJudgedAgainstTheMainCatalogue)
{
    const RankingChange& c = GetParam();
    const test::TempCatalogue folder;
    folder.CopySample("Qo");
    folder.CopySample("Frq");
    if (!c.qo.empty()) folder.Build("Qo", c.qo);
    folder.Build("Frq", c.frq);
    const CatalogueVerdict verdict = CheckedCatalogue(folder.path(), "Frq");
    EXPECT_EQ(verdict.state, c.state);
    EXPECT_EQ(verdict.fault, c.fault);
}

// The sample lists 39 frequency and 22 direct variants, each ranked.
INSTANTIATE_TEST_SUITE_P(LackingAfterTheLast, RankingsOfListedVariants, ::testing::Values(
    RankingChange{"", "DELETE FROM \"frq\" WHERE f1 = 39;", CatalogueState::Damaged,
                  InOtherFile(KeyLacking("frq", ranking_column::kVariant, "39", "EngineF"), "Qo.db")},
    RankingChange{"", "DELETE FROM \"Dir\" WHERE f1 = 22;", CatalogueState::Damaged,
                  InOtherFile(KeyLacking("Dir", ranking_column::kVariant, "22", "EngineD"), "Qo.db")},
    // Two taken out at the end: the first named.
    RankingChange{"", "DELETE FROM \"frq\" WHERE f1 >= 38;", CatalogueState::Damaged,
                  InOtherFile(KeyLacking("frq", ranking_column::kVariant, "38", "EngineF"), "Qo.db")},
    // The last ranking's key changed to a variant the catalogue does not
    // list: the key it lacks before the one it holds is named.
    RankingChange{"", "UPDATE \"frq\" SET f1 = 40 WHERE f1 = 39;", CatalogueState::Damaged,
                  KeyLacking("frq", ranking_column::kVariant, "39")},
    // The main catalogue lists a variant more than the rankings rank.
    RankingChange{"INSERT INTO \"EngineD\" SELECT 23, f1, f2, f3 FROM \"EngineD\" WHERE f0 = 22;", "",
                  CatalogueState::Damaged, InOtherFile(KeyLacking("Dir", ranking_column::kVariant, "23", "EngineD"), "Qo.db")}));

INSTANTIATE_TEST_SUITE_P(AsListed, RankingsOfListedVariants, ::testing::Values(
    RankingChange{"", "", CatalogueState::Whole},
    // The last variant taken out of both files.
    RankingChange{"DELETE FROM \"EngineF\" WHERE f0 = 39;", "DELETE FROM \"frq\" WHERE f1 = 39;", CatalogueState::Whole},
    RankingChange{"DELETE FROM \"EngineD\" WHERE f0 = 22;", "DELETE FROM \"Dir\" WHERE f1 = 22;", CatalogueState::Whole},
    // A ranking of a variant the catalogue does not list is read by no walk.
    RankingChange{"", "INSERT INTO \"frq\" VALUES (40, 40, 5.0);", CatalogueState::Whole},
    // A variant added to a main catalogue that its own check finds damaged
    // (its wheel is in no row of "Fans"): the main catalogue is named, not
    // the rankings.
    RankingChange{"INSERT INTO \"EngineF\" SELECT 40, f1, 'ZZZ', f3 FROM \"EngineF\" WHERE f0 = 39;", "",
                  CatalogueState::Whole}));

// A ranking file alone, without the main catalogue, is judged by itself:
// what it lacks against the variants is told when the main catalogue is
// there again, and the run names the missing main catalogue first.
TEST(RankingsOfListedVariantsVerdict, FollowsTheMainCatalogue)
{
    const test::TempCatalogue folder;
    folder.CopySample("Frq");
    folder.Build("Frq", "DELETE FROM \"frq\" WHERE f1 = 39;");
    EXPECT_TRUE(CheckedCatalogue(folder.path(), "Frq").Whole());
    folder.CopySample("Qo");
    EXPECT_EQ(CheckedCatalogue(folder.path(), "Frq").fault, InOtherFile(KeyLacking("frq", ranking_column::kVariant, "39", "EngineF"), "Qo.db"));
    // The main catalogue's last variant taken out: the kept verdict goes.
    folder.Build("Qo", "DELETE FROM \"EngineF\" WHERE f0 = 39;");
    EXPECT_TRUE(CheckedCatalogue(folder.path(), "Frq").Whole());
    // ... and put back.
    folder.CopySample("Qo");
    EXPECT_EQ(CheckedCatalogue(folder.path(), "Frq").state, CatalogueState::Damaged);
}

} // namespace
} // namespace qo
