#include "unit/SectionEditing.h"

#include "calc/DataCh.h"
#include "drawing/DrawU2.h"
#include "shell/LangText.h"
#include "shell/ServiceStandIns.h"
#include "unit/ConfigChecks.h"
#include "unit/Drawing.h"
#include "unit/ElementValues.h"
#include "treatment/ElementNumbering.h"
#include "unit/Exchange.h"
#include "unit/Layout.h"
#include "unit/PositionRoles.h"
#include "unit/SelectionRange.h"

namespace qo {

namespace {

constexpr LangText kFanWithS4 = {"Вентиляторную секцию удалять нельзя при наличии секции S4! ",
                             "This unit have S4 section. You can not delete fan! "};
constexpr LangText kS3WithS4 = {"Секцию резервного вентилятора S3 удалять нельзя при наличии секции S4! ",
                            "This unit have S4 section. You can not delete S3! "};
constexpr LangText kOnlyFan = {"Вентиляторную секцию удалять нельзя!\rДля её замены (на другой тип) используйте функцию добавить.",
                           "You can not delete fan!\rUse ADD for change type fan section!"};
constexpr LangText kDeleteAll = {"Удалить все секции?", "Delete All sections?"};

bool IsDeleteCountedFan(int code)
{
    return code == 1 || code == 2 || code == 13 || code == 14 || code == 31;
}

// The message that refuses deleting the section at CurSec, or nullptr.
const LangText* DeleteRefusal(const Model& m)
{
    const int code = m.SecType[m.CurSec];
    if (code == 13 && m.PosResFan != 0) return &kFanWithS4;
    if (code == 46 && m.PosResFan != 0) return &kS3WithS4;
    if (IsDeleteCountedFan(code) && m.SecTier[m.CurSec] == 0) {
        int fans = 0;
        for (int i = 1; i <= m.NSec; ++i)
            if (IsDeleteCountedFan(m.SecType[i])) ++fans;
        if (fans < 2) return &kOnlyFan;
    }
    return nullptr;
}

void RemoveSectionAt(Model& m, int cur)
{
    m.NSec = static_cast<std::uint8_t>(m.NSec - 1);
    int used = 0; // element numbers the deleted section held
    for (int j = 1; j <= 3; ++j)
        if (m.ElmNo[cur][j] != 0) ++used;
    const int firstElement = m.ElmNo[cur][1];
    m.SecTier[cur] = 0;

    for (int i = cur; i <= m.NSec; ++i) {
        m.SecType[i] = m.SecType[i + 1];
        m.SecChg[i] = m.SecChg[i + 1];
        m.SecTier[i] = m.SecTier[i + 1];
        m.SecShift[i] = m.SecShift[i + 1];
        m.SecX1[i] = m.SecX1[i + 1];
        m.SecY1[i] = m.SecY1[i + 1];
        for (int j = 1; j <= 3; ++j) {
            const bool kept = j <= m.SecNElm[i + 1];
            const int number = m.ElmNo[i + 1][j];
            m.ElmUser[i][j] = kept ? m.ElmUser[i + 1][j] : 0;
            m.ElmNo[i][j] = static_cast<std::uint8_t>(kept && number != 0 ? number - used : 0);
        }
    }
    if (firstElement >= 1)
        for (int e = firstElement; e <= m.NElm - used; ++e) PutElement(m, e, TakeElement(m, e + used));

    m.ElmUser[m.NSec + 1] = {};
    if (m.CurSec > m.NSec) m.CurSec = m.NSec;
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
    const int cur = m.CurSec;
    const int tier = m.SecTier[cur];
    if (tier == 2) return {};
    const int r = FindNeighbour(m, direction, tier, cur);
    if (direction == 0 && m.SecType[r] == 46 && tier == 1) return {};
    if ((m.SecTier[r] != tier && m.SecTier[r] != 2) || (m.TwoTier == 1 && r == 0)) return {};
    if (direction == 0 && cur == 1 && m.SecTier[1] != m.SecTier[m.NSec]) return {};
    return {true, r};
}

// A move past a section spanning both tiers: the section is placed beside
// the tier's first or last section and the layout starts from there.
void JumpPastTwoTierSection(Model& m, int direction)
{
    const int cur = m.CurSec;
    const int tier = m.SecTier[cur];
    if (direction == 0) {
        m.SecShift[cur] = 0;
        m.SecX2[cur] = m.SecX1[m.TierFirst[tier]] - 30;
        m.SecX1[cur] = m.SecX2[cur] - m.SecL[cur];
    } else {
        m.SecShift[cur] = 1;
        m.SecX1[cur] = m.SecX2[m.TierLast[tier]] - 30;
        m.SecX2[cur] = m.SecX1[cur] + m.SecL[cur];
    }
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
    if (m.UnitType != 0 && m.UnitType != 8) {
        m.SecFrom = m.CurSec;
        m.CurSec = Wrapped(m.CurSec + step, m.NSec);
        ElPSave(m);
        if (m.UnitType == 7) DrawU2vir(m);
        else if (m.UnitType == 1 || m.UnitType == 3 || m.UnitType == 6) DrawU2vov(m);
        return EditResult::Done;
    }

    const MovePlan plan = PlanMove(m, direction);
    if (!plan.allowed) return EditResult::Beep;
    const bool pastTwoTier = plan.neighbour != 0 && m.SecTier[plan.neighbour] == 2;
    if (pastTwoTier) JumpPastTwoTierSection(m, direction);

    m.SecFrom = m.CurSec;
    if (m.TwoTier == 0) m.CurSec = Wrapped(m.CurSec + step, m.NSec);
    else if (!pastTwoTier) m.CurSec = static_cast<std::uint8_t>(plan.neighbour);
    ElPSave(m);

    DataCh(m);
    PrReset(m);
    m.LayoutOk = 0;
    DrawU2(m);
    if (!m.Prop.Combo9.List.empty()) m.Prop.Combo9.ListIndex = 0;
    if (!m.Prop.Combo10.List.empty()) m.Prop.Combo10.ListIndex = 0;
    return EditResult::Done;
}

} // namespace

EditResult mnuDel_Click(Model& m, Prompt& prompt)
{
    if (m.UnitType != 0 && m.UnitType != 8) return EditResult::Beep;
    // The refusals read the selected section, so a selection outside the
    // list is turned away first.
    if (!SelectionInList(m)) return EditResult::Beep;
    if (const LangText* refusal = DeleteRefusal(m)) {
        prompt.Show(refusal->In(m.LangEng), PromptIcon::Critical);
        return EditResult::Refused;
    }
    // Deleting the only section would leave an empty unit.
    if (m.NSec <= 1) return EditResult::Beep;

    RemoveSectionAt(m, m.CurSec);
    chkRecup(m);
    PrReset(m);
    Drawing(m);
    DataCh(m);
    ReLayout(m);
    return EditResult::Done;
}

void mnuDelAll_Click(Model& m, Prompt& prompt)
{
    if (m.FormFill == 0) {
        const PromptAnswer answer = prompt.Ask({kDeleteAll.In(m.LangEng), PromptIcon::Question, PromptButtons::YesNo, {}});
        if (answer != PromptAnswer::Yes) return;
    }
    m.NSec = 1;
    m.EndOpt = {};
    m.SecTier = {};
    m.CurSec = 1;
    if (m.UnitType == 0 || m.UnitType == 8) {
        m.SecType[1] = 13;
        m.SecChg[1] = 0;
        ElmtNamCalc(m);
        DataCh(m);
        PrReset(m);
        ReLayout(m);
    } else {
        m.SecType[1] = 5;
        DataCh(m);
    }
}

EditResult mnuMoveL_Click(Model& m) { return Move(m, 0); }
EditResult mnuMoveR_Click(Model& m) { return Move(m, 1); }

} // namespace qo
