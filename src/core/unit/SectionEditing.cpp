#include "unit/SectionEditing.h"

#include "unit/ChannelLine.h"
#include "unit/DataCh.h"
#include "unit/Designation.h"
#include "unit/DrawU2.h"
#include "unit/EditedUnit.h"
#include "texts/LangText.h"
#include "unit/EndElementRules.h"
#include "unit/ElementValues.h"
#include "unit/Exchange.h"
#include "unit/Layout.h"
#include "unit/SelectionRange.h"

namespace qo {

namespace {

constexpr LangText kFanWithS4 = {"Вентиляторную секцию удалять нельзя при наличии секции S4! ",
                             "This unit have S4 section. You can not delete fan! "};
constexpr LangText kS3WithS4 = {"Секцию резервного вентилятора S3 удалять нельзя при наличии секции S4! ",
                            "This unit have S4 section. You can not delete S3! "};
constexpr LangText kOnlyFan = {"Вентиляторную секцию удалять нельзя!\rДля её замены (на другой тип) используйте функцию добавить.",
                           "You can not delete fan!\rUse ADD for change type fan section!"};

// The fan sections that deleting counts.
constexpr CodeSet kDeleteCountedFans{"1 2 13 14 31"};

// The message that refuses deleting the section at CurSec, or nullptr.
const LangText* DeleteRefusal(const Model& m)
{
    const int code = m.sections.SecType[m.sections.CurSec];
    if (code == section::kFan && m.sections.PosResFan != 0) return &kFanWithS4;
    if (code == section::kReserveFan && m.sections.PosResFan != 0) return &kS3WithS4;
    if (kDeleteCountedFans.Contains(code) && m.sections.SecTier[m.sections.CurSec] == 0) {
        int fans = 0;
        for (int i = 1; i <= m.sections.NSec; ++i)
            if (kDeleteCountedFans.Contains(m.sections.SecType[i])) ++fans;
        if (fans < 2) return &kOnlyFan;
    }
    return nullptr;
}

void RemoveSectionAt(Model& m, int cur)
{
    m.sections.NSec = static_cast<std::uint8_t>(m.sections.NSec - 1);
    int used = 0; // element numbers the deleted section held
    for (int j = 1; j <= 3; ++j)
        if (m.sections.ElmNo[cur][j] != 0) ++used;
    const int firstElement = m.sections.ElmNo[cur][1];
    m.sections.SecTier[cur] = 0;

    for (int i = cur; i <= m.sections.NSec; ++i) {
        m.sections.SecType[i] = m.sections.SecType[i + 1];
        m.sections.SecChg[i] = m.sections.SecChg[i + 1];
        m.sections.SecTier[i] = m.sections.SecTier[i + 1];
        m.sections.SecShift[i] = m.sections.SecShift[i + 1];
        m.sections.SecX1[i] = m.sections.SecX1[i + 1];
        m.sections.SecY1[i] = m.sections.SecY1[i + 1];
        // The humidifier's automatic-process box is kept by position.
        m.elements.ElmOpt[i][0] = m.elements.ElmOpt[i + 1][0];
        for (int j = 1; j <= 3; ++j) {
            const bool kept = j <= m.sections.SecNElm[i + 1];
            const int number = m.sections.ElmNo[i + 1][j];
            m.sections.ElmUser[i][j] = kept ? m.sections.ElmUser[i + 1][j] : 0;
            m.sections.ElmNo[i][j] = static_cast<std::uint8_t>(kept && number != 0 ? number - used : 0);
        }
    }
    if (firstElement >= 1) {
        for (int e = firstElement; e <= m.sections.NElm - used; ++e) PutElement(m, e, TakeElement(m, e + used));
        // The numbers freed at the end hold nothing: a section added later
        // takes them as new elements.
        for (int e = m.sections.NElm - used + 1; e <= m.sections.NElm; ++e) PutElement(m, e, ElementValues{});
    }

    m.sections.ElmUser[m.sections.NSec + 1] = {};
    if (m.sections.CurSec > m.sections.NSec) m.sections.CurSec = m.sections.NSec;
}

// Where a move ends, as the command's checks decide it.
struct MovePlan {
    bool allowed = false;
    int neighbour = 0;
};

// Every test comes before the jump past a two-tier section, so that a
// refused move changes nothing.
MovePlan PlanMove(const Model& m, int direction)
{
    const int cur = m.sections.CurSec;
    const int tier = m.sections.SecTier[cur];
    if (tier == 2) return {};
    const int r = FindNeighbour(m, direction, tier, cur);
    if (direction == 0 && m.sections.SecType[r] == section::kReserveFan && tier == 1) return {};
    if ((m.sections.SecTier[r] != tier && m.sections.SecTier[r] != 2) || (m.sections.TwoTier == 1 && r == 0)) return {};
    if (direction == 0 && cur == 1 && m.sections.SecTier[1] != m.sections.SecTier[m.sections.NSec]) return {};
    return {true, r};
}

// A move past the section `passed`, which spans both tiers: the section
// starts 30 mm before the start (left) or the end (right) of the one passed,
// so that the layout puts it right beside that section, between it and its
// neighbour on the other side, as a move past any section does.
void JumpPastTwoTierSection(Model& m, int direction, int passed)
{
    const int cur = m.sections.CurSec;
    m.sections.SecShift[cur] = direction == 0 ? 0 : 1;
    m.sections.SecX1[cur] = (direction == 0 ? m.sections.SecX1[passed] : m.sections.SecX2[passed]) - 30;
    m.sections.SecX2[cur] = m.sections.SecX1[cur] + m.sections.SecL[cur];
}

std::uint8_t Wrapped(int position, int count)
{
    if (position < 1) return static_cast<std::uint8_t>(count);
    if (position > count) return 1;
    return static_cast<std::uint8_t>(position);
}

EditResult Move(Model& m, int direction)
{
    // A selection outside the list would exchange leftover positions, or
    // reach past the arrays.
    if (!SelectionInList(m)) return EditResult::Beep;
    const int step = direction == 0 ? -1 : 1;
    if (!Traits(m).sectionList) {
        const std::uint8_t target = Wrapped(m.sections.CurSec + step, m.sections.NSec);
        // A line of one element has nowhere to move it: nothing changes.
        if (target == m.sections.CurSec) return EditResult::Done;
        m.sections.SecFrom = m.sections.CurSec;
        m.sections.CurSec = target;
        ElPSave(m);
        // The line in its new order is another line: its run (which checks
        // the order of a mixing box and decides the duct shape by the last
        // element that decides it) and its saved state go, as after any edit.
        ShowEditedUnit(m);
        return EditResult::Done;
    }

    const MovePlan plan = PlanMove(m, direction);
    if (!plan.allowed) return EditResult::Beep;
    const bool pastTwoTier = plan.neighbour != 0 && m.sections.SecTier[plan.neighbour] == 2;
    std::uint8_t target = m.sections.CurSec;
    if (m.sections.TwoTier == 0) target = Wrapped(m.sections.CurSec + step, m.sections.NSec);
    else if (!pastTwoTier) target = static_cast<std::uint8_t>(plan.neighbour);
    // The only section of a unit of one tier has nowhere to go: nothing
    // changes, neither the run nor the unit's saved state.
    if (!pastTwoTier && target == m.sections.CurSec) return EditResult::Done;
    if (pastTwoTier) JumpPastTwoTierSection(m, direction, plan.neighbour);

    m.sections.SecFrom = m.sections.CurSec;
    m.sections.CurSec = target;
    ElPSave(m);

    DataCh(m, Invalidation::UserChange);
    // The layout puts the moved section in its place (past a section spanning
    // both tiers, right beside it), and the section stays selected there.
    // While the windows are being filled the redraw lays nothing out.
    m.sections.LayoutOk = 0;
    if (m.run.FormFill != 1) m.sections.CurSec = static_cast<std::uint8_t>(ReLayoutFollowing(m, m.sections.CurSec));
    DrawU2(m);
    // The designation reads the sections where the new layout placed them.
    NameUst(m);
    PrReset(m);
    if (!m.view.props.Combo9.List.empty()) m.view.props.Combo9.ListIndex = 0;
    if (!m.view.props.Combo10.List.empty()) m.view.props.Combo10.ListIndex = 0;
    return EditResult::Done;
}

} // namespace

EditResult mnuDel_Click(Model& m, Prompt& prompt)
{
    // The refusals read the selected section, so a selection outside the
    // list is turned away first.
    if (!SelectionInList(m)) return EditResult::Beep;
    if (!Traits(m).sectionList)
        return DeleteChannelElement(m, prompt) == ChannelDeleteResult::Done ? EditResult::Done : EditResult::Refused;
    if (const LangText* refusal = DeleteRefusal(m)) {
        prompt.Show(refusal->In(m.unit.LangEng), PromptIcon::Critical);
        return EditResult::Refused;
    }
    // Deleting the only section would leave an empty unit.
    if (m.sections.NSec <= 1) return EditResult::Beep;

    RemoveSectionAt(m, m.sections.CurSec);
    ShowEditedUnit(m);
    return EditResult::Done;
}

EditResult mnuMoveL_Click(Model& m) { return Move(m, 0); }
EditResult mnuMoveR_Click(Model& m) { return Move(m, 1); }

} // namespace qo
