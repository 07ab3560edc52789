// Whether Save is offered has one writer: no route can assign it (from a
// flag, another offer or {}) or build it from a flag, so menu entry and
// toolbar button follow one operation.
#include "model/SaveOffer.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "model/Model.h"

namespace qo {
namespace {

static_assert(!std::is_assignable_v<SaveOffer&, bool>, "only SetSaveOffered sets the offer");
static_assert(!std::is_constructible_v<SaveOffer, bool>, "only SetSaveOffered sets the offer");
static_assert(!std::is_copy_assignable_v<SaveOffer> && !std::is_move_assignable_v<SaveOffer>,
              "no offer is assigned from another, nor from {}");
static_assert(!std::is_swappable_v<SaveOffer>, "no offer is swapped in");
static_assert(std::is_copy_assignable_v<MainWindowState>, "the whole window state is assigned with its offer");

TEST(SaveOffer, OneOperationOffersAndWithdrawsIt)
{
    Model m;
    EXPECT_FALSE(m.view.main.mnuSaveEnabled.Offered()) << "nothing to save before a unit";
    SetSaveOffered(m, true);
    EXPECT_TRUE(m.view.main.mnuSaveEnabled.Offered());
    SetSaveOffered(m, false);
    EXPECT_FALSE(m.view.main.mnuSaveEnabled.Offered());
}

} // namespace
} // namespace qo
