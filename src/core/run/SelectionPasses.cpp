#include "run/SelectionPasses.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/BeltDrive.h"
#include "calc/FanSelection.h"
#include "calc/RunCalculate.h"
#include "model/RunResults.h"
#include "platform/SectionElements.h"

namespace qo {

namespace {

constexpr int kSelectionPasses = 4;

// The messages of one pass: questions go to the user at once, messages wait
// until the pass is known to stand, and are told then once each.
class PassMessages : public Prompt {
public:
    explicit PassMessages(Prompt& user) : user_(user) {}

    PromptAnswer Ask(const PromptMessage& message) override
    {
        if (message.buttons != PromptButtons::Ok) return user_.Ask(message);
        const auto told = [&](const PromptMessage& kept) { return kept.text == message.text; };
        if (std::none_of(waiting_.begin(), waiting_.end(), told)) waiting_.push_back(message);
        return PromptAnswer::Ok;
    }

    // A new pass: the messages of the one before did not stand.
    void NewPass() { waiting_.clear(); }

    void TellTheStandingPass()
    {
        for (const PromptMessage& message : waiting_) user_.Ask(message);
        waiting_.clear();
    }

private:
    Prompt& user_;
    std::vector<PromptMessage> waiting_;
};

// The selection of circuit CurSide by the properties window's method, the
// list index read again before each test.
void SelectByMethod(Model& m, Prompt& prompt)
{
    if (m.view.props.Combo2.ListIndex == kBeltDriveMethod) FanSelBelt(m, prompt);
    if (m.view.props.Combo2.ListIndex == 1) FanSelFrq(m, prompt);
    if (m.view.props.Combo2.ListIndex == 2) FanSelDirect(m, prompt);
    if (m.view.props.Combo2.ListIndex == 0) FanSelFrqOrDir(m, prompt);
}

// Each cooler element of the unit, once.
template <typename Visit> void ForEachCooler(const Model& m, Visit visit)
{
    const SectionList& sec = m.sections;
    for (int i = 1; i <= sec.NSec; ++i)
        for (int j = 1; j <= sec.SecNElm[i]; ++j)
            if (IsCoolerDesignation(sec.ElmName[i][j])) visit(sec.ElmNo[i][j]);
}

using CoolerRows = std::array<std::uint8_t, 51>;

CoolerRows RowsOfCoolers(const Model& m)
{
    CoolerRows rows{};
    ForEachCooler(m, [&](std::uint8_t e) { rows[e] = m.elements.ElmRows[e]; });
    return rows;
}

// The coolers keep at least `rows`; false when none gains a row by it.
bool KeepAtLeast(Model& m, const CoolerRows& rows)
{
    bool raised = false;
    ForEachCooler(m, [&](std::uint8_t e) {
        std::uint8_t& least = m.elements.RowsAtLeast[e];
        if (rows[e] <= std::max(least, m.elements.ElmRows[e])) return;
        least = rows[e];
        raised = true;
    });
    return raised;
}

} // namespace

void SelectCircuit(Model& m, Prompt& prompt, int k)
{
    PassMessages messages(prompt);
    CoolerRows lastRows{};
    bool rowsChangedBefore = false;
    for (int pass = 0; pass < kSelectionPasses; ++pass) {
        // Every pass selects circuit k: the Calculate step that ends a pass
        // names the unit, which leaves the current circuit at the last fan
        // section's.
        m.circuits.CurSide = static_cast<std::uint8_t>(k);
        messages.NewPass();
        const auto chosenAgainst = m.sections.SecAD;
        SelectByMethod(m, messages);
        if (!SelectionShown(m) || m.sections.SecAD == chosenAgainst) break;
        const CoolerRows rows = RowsOfCoolers(m);
        // Rows that change again flip at a border: the most of both reach the
        // outlet at either flow.
        if (rowsChangedBefore) {
            CoolerRows most{};
            for (std::size_t e = 0; e < most.size(); ++e) most[e] = std::max(rows[e], lastRows[e]);
            // The elements calculated again with the rows they keep, at the working flow.
            if (KeepAtLeast(m, most)) RunCalculate(m, messages);
        }
        rowsChangedBefore = true;
        lastRows = rows;
    }
    messages.TellTheStandingPass();
}

} // namespace qo
