// The run's verdict is set whole: RunVerdict::Set writes CalcOk,
// ElementProblem and ProblemPos together, and nothing else of the program
// can write them: the flags are readers, and a verdict (or the run state
// that holds it) is not assigned from another, from {} or through a
// reference; only the whole model is.
#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

#include "model/Model.h"

namespace qo {
namespace {

static_assert(std::is_member_function_pointer_v<decltype(&RunVerdict::CalcOk)>, "CalcOk is read, never written");
static_assert(std::is_member_function_pointer_v<decltype(&RunVerdict::ElementProblem)>, "ElementProblem is read, never written");
static_assert(std::is_member_function_pointer_v<decltype(&RunVerdict::ProblemPos)>, "ProblemPos is read, never written");
static_assert(!std::is_copy_assignable_v<RunVerdict> && !std::is_move_assignable_v<RunVerdict>,
              "no verdict is assigned from another");
static_assert(!std::is_assignable_v<RunVerdict&, RunState>, "no run state's verdict replaces another's");
static_assert(!std::is_copy_assignable_v<RunState> && !std::is_move_assignable_v<RunState>,
              "the run state is not assigned apart from the model");
static_assert(!std::is_swappable_v<RunVerdict> && !std::is_swappable_v<RunState>, "no verdict is swapped in");
static_assert(std::is_copy_assignable_v<Model> && std::is_copy_constructible_v<RunVerdict>,
              "the whole model is assigned, and a verdict may be kept as a copy");

// The three flags as one value, to compare.
struct Flags {
    int calcOk;
    bool elementProblem;
    int problemPos;
    bool operator==(const Flags&) const = default;
};

Flags Of(const RunVerdict& v) { return {v.CalcOk(), v.ElementProblem(), v.ProblemPos()}; }

TEST(RunVerdict, EachVerdictSetsAllThreeFlags)
{
    RunVerdict v;
    EXPECT_EQ(Of(v), (Flags{0, false, 0}));
    v.Set(Verdict::ElementProblem, 4);
    EXPECT_EQ(Of(v), (Flags{0, true, 4}));
    // A later problem keeps the element reported first.
    v.Set(Verdict::ElementProblem, 7);
    EXPECT_EQ(Of(v), (Flags{0, true, 4}));
    v.Set(Verdict::Valid, 7);
    EXPECT_EQ(Of(v), (Flags{1, false, 0}));
    v.Set(Verdict::ElementProblem);
    EXPECT_EQ(Of(v), (Flags{0, true, 0}));
    // A problem whose element was not known takes the first one named.
    v.Set(Verdict::ElementProblem, 3);
    EXPECT_EQ(Of(v), (Flags{0, true, 3}));
    v.Set(Verdict::NotCalculated, 3);
    EXPECT_EQ(Of(v), (Flags{0, false, 0}));
}

// The whole model, assigned, takes its verdict with it.
TEST(RunVerdict, TheWholeModelCarriesItsVerdict)
{
    Model shown;
    shown.run.Set(Verdict::ElementProblem, 5);
    Model m;
    m = shown;
    EXPECT_EQ(Of(m.run), (Flags{0, true, 5}));
    m = Model();
    EXPECT_EQ(Of(m.run), (Flags{0, false, 0}));
}

} // namespace
} // namespace qo
