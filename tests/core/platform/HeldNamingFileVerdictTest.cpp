// A file whose check reads another one (the rankings read the main
// catalogue's drive variants) judged while another program holds that one:
// it is judged by itself, and that verdict is not kept, so that once the
// other file is let go it is judged against it again.
#include <gtest/gtest.h>

#include "core/support/CatalogueLock.h"
#include "core/support/TempCatalogue.h"
#include "platform/CatalogueColumns.h"
#include "platform/CatalogueVerdict.h"

namespace qo {
namespace {

TEST(HeldNamingFileVerdict, IsNotKeptOnceTheFileIsLetGo)
{
    const test::TempCatalogue folder;
    folder.CopySample("Qo");
    folder.CopySample("Frq");
    folder.Build("Frq", "DELETE FROM \"frq\" WHERE f1 = 39;"); // the main catalogue's last variant unranked
    ASSERT_TRUE(CheckedCatalogue(folder.path(), "Qo").Whole());
    {
        const test::CatalogueLock held(folder.path(), "Qo");
        ASSERT_EQ(CheckedCatalogue(folder.path(), "Qo").state, CatalogueState::InUse);
        EXPECT_TRUE(CheckedCatalogue(folder.path(), "Frq").Whole());
    }
    EXPECT_EQ(CheckedCatalogue(folder.path(), "Frq").fault,
              InOtherFile(KeyLacking("frq", ranking_column::kVariant, "39", "EngineF"), "Qo.db"));
}

} // namespace
} // namespace qo
