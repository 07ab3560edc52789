#include "treatment/Calculate.h"

#include <exception>
#include <string>

#include "model/SectionCodes.h"
#include "model/Settings.h"
#include "treatment/ChainHelpers.h"
#include "treatment/ChainMessages.h"
#include "treatment/Cooler.h"
#include "treatment/ElementDefaults.h"
#include "treatment/ElementResults.h"
#include "treatment/HeatRecoveryChain.h"
#include "treatment/Humidifier.h"
#include "treatment/WaterHeater.h"

namespace qo {

namespace {

// The automatic humidification reruns the chain from inside; each level
// lowers the first heating, so the stop conditions end it long before this
// depth. Should they not, every level stops.
constexpr int kMaxRerunDepth = 1000;

enum class Task { None, Heater, Cooler, Mixing, Recovery, SizeVariant, Humidifier };

// What the chain does for slot j of a section of the given code.
Task TaskOf(std::uint8_t code, int j)
{
    if (section::IsMixingElement(code, j)) return Task::Mixing;
    switch (code) {
    case 1: case 2: case 26: case 28: return j == 2 ? Task::Heater : Task::None;
    case 8: case 9: return j == 1 ? Task::Heater : j == 2 ? Task::Cooler : Task::None;
    case 10: case 11: return j == 1 ? Task::Cooler : Task::None;
    case 12: return j == 1 ? Task::Heater : Task::None;
    case 27: return j == 3 ? Task::Heater : Task::None;
    case 32: case 33: case 34: case 35: return j == 2 ? Task::Heater : j == 3 ? Task::Cooler : Task::None;
    case 42: case 43: case 44: return j == 1 ? Task::Recovery : Task::None;
    case 55: case 56: return Task::Recovery;
    case 58: case 59: return Task::SizeVariant;
    case 62: return Task::Humidifier;
    default: return Task::None;
    }
}

// Before a heater is calculated its inlet may come from elsewhere; a later
// rule overwrites an earlier one, and each rule that applies marks the slot
// as set, so that the defaults leave it alone.
void HeaterInletRules(Model& m, int i, int j, std::uint8_t e)
{
    const auto take = [&](float t1) {
        m.elements.ElmT1[e] = t1;
        m.sections.ElmUser[i][j] = 1;
    };
    const bool carry = Settings(m.view.settings).CarryRecoveryOutlet();
    // Transfer after heat recovery: the supply section right after the two-tier section.
    if (carry && m.sections.PosRec != 0 && m.sections.SecShift[i] == 1 && m.sections.SecStream[i] == 0) take(m.view.props.TCarry);
    // Transfer after mixing.
    if (m.view.props.Check4 == 0 && carry && m.sections.PosMix != 0 && m.sections.PosMix < i && m.sections.TwoTier == 0) take(m.view.props.TCarry);
    // Second heating of the automatic humidification: the humidifier's outlet air.
    if (m.view.props.Check4 == 1 && m.sections.PosHum != 0 && m.view.props.Combo10.SelectedText() == PositionText(i)) {
        const std::uint8_t h = m.sections.ElmNo[m.sections.PosHum][1];
        take(m.elements.ElmT2[h]);
        m.elements.ElmRH1[e] = m.elements.ElmRH2[h];
    }
}

// Mixed air temperature of outdoor air ElmT1 and recirculated air ElmT2 at
// the recirculation share ElmRows (%); the flow of every term cancels.
void MixingTemperature(Model& m, std::uint8_t e)
{
    const float r = m.elements.ElmRows[e];
    const float mixed = m.elements.ElmT1[e] * (100 - r) / 100 + m.elements.ElmT2[e] * r / 100;
    m.elements.ElmTw1[e] = StoredAsShown(mixed, 1);
    m.view.props.Label36.Text = SingleText(m.elements.ElmTw1[e]);
    m.view.props.TCarry = m.elements.ElmTw1[e];
}

// Key of the pressure-drop data of sections 58 and 59 by unit size.
std::uint8_t SizeVariant(std::uint8_t sizeNo)
{
    if (sizeNo >= 6 && sizeNo <= 12) return 10;
    if (sizeNo == 20 || sizeNo == 35) return 11;
    if (sizeNo == 25 || sizeNo == 30) return 12;
    return kNothing;
}

bool IsMixing(Task t) { return t == Task::Mixing; }

// The result codes of an element the chain could not calculate.
bool IsFailure(std::uint8_t code) { return code == kHeaterFailed || code == kCoolerFailed || code == kRecoveryFailed; }

class Chain {
public:
    Chain(Model& m, Prompt& prompt, std::vector<FollowUpStep>& due, int depth, bool& rerunRefused)
        : m_(m), prompt_(prompt), due_(due), depth_(depth), rerunRefused_(rerunRefused)
    {
    }

    void Run();

private:
    enum class Flow { Go, EndChain };

    Flow Element(int i, int j);
    void Compute(int i, int j, std::uint8_t e, Task task, Flow& flow);
    void ReportResult(int i);
    // Keeps section `i` as the step's first failed element (ElmFailPos).
    void NoteFailure(int i);
    void Message(const ChainText& text, int i = 0);

    Model& m_;
    Prompt& prompt_;
    std::vector<FollowUpStep>& due_;
    int depth_;
    bool& rerunRefused_;
    bool directDrive_ = false;
    bool errorPending_ = false;
};

void Chain::Message(const ChainText& text, int i)
{
    std::string s = ChainTextOf(m_, text);
    if (i != 0) s += std::to_string(i) + ")";
    ShowChainMessage(prompt_, s);
}

void Chain::Run()
{
    // 1.
    m_.run.ElmCalcRun = 1;
    m_.run.ElmFailPos = 0;
    m_.elements.ChainWorked = true;
    m_.view.props.ElmCalcCode = kNothing;
    ElmtDefaults(m_, prompt_);
    // 2. The direct-drive stage keeps element failures quiet.
    directDrive_ = m_.view.props.Combo2.ListIndex == 0 && m_.run.InCalc == 3;
    // 3. Element loop. A chain that ends early still leaves the drops of the
    // unit as it stands (step 5).
    for (int i = 1; i <= m_.sections.NSec; ++i)
        for (int j = 1; j <= m_.sections.SecNElm[i]; ++j)
            if (Element(i, j) == Flow::EndChain) {
                due_.push_back({FollowUp::SectionDrops});
                return;
            }
    // 4.
    if (m_.view.props.Check4 != 0 && m_.view.props.Combo9.ListIndex > 0)
        AutomaticHumidification(m_, [this] {
            if (depth_ >= kMaxRerunDepth) rerunRefused_ = true;
            if (!rerunRefused_) Chain(m_, prompt_, due_, depth_ + 1, rerunRefused_).Run();
            return !rerunRefused_;
        });
    // 5. The drops are worked out from the unit as it stands, a failed
    // element's too (from the rows it has), so that the fan selections never
    // work from the coefficients of an earlier calculation.
    due_.push_back({FollowUp::SectionDrops});
    // 6.
    if (m_.run.RunOnce == 0 && m_.view.props.Combo7.ListIndex > -1) {
        m_.view.props.Combo7.ListIndex = 0;
        due_.push_back({FollowUp::ElementPage});
    }
    // 7.
    if (errorPending_) {
        m_.run.ElmCalcRun = 0;
        Message(chain_text::CalculationError);
        errorPending_ = false;
    }
    // 8.
    if (m_.run.ElmCalcRun == 1) {
        m_.view.props.Command2Enabled = false;
        due_.push_back({FollowUp::NameUst});
    }
}

Chain::Flow Chain::Element(int i, int j)
{
    m_.view.props.ElmCalcCode = kNothing;
    const std::uint8_t e = m_.sections.ElmNo[i][j];
    const Task task = TaskOf(m_.sections.SecType[i], j);
    Flow flow = Flow::Go;
    if (e != 0 && task != Task::None) {
        try {
            Compute(i, j, e, task, flow);
        } catch (const std::exception&) {
            // Reported once when the pass is over; the chain goes on.
            errorPending_ = true;
            NoteFailure(i);
        }
    }
    if (flow == Flow::EndChain) {
        if (m_.run.ElmCalcRun == 0) NoteFailure(i);
        return flow;
    }
    // The recirculation share of a mixing element lives in ElmRows: only
    // the other elements take the rows (or size variant) they were given
    // there. A failure is no row count: the element keeps the rows it had,
    // except in a run, whose passes calculate it at flows the run may not
    // keep: there it has the rows the passes settled on (none unless its
    // rows flipped between them), so that a failed element's rows and drop
    // do not hang on the passes before.
    const std::uint8_t code = m_.view.props.ElmCalcCode;
    if (e != 0 && !IsMixing(task)) {
        if (!IsFailure(code)) m_.elements.ElmRows[e] = code;
        else if (m_.run.RunOnce != 0) m_.elements.ElmRows[e] = m_.elements.RowsAtLeast[e];
    }
    if (!directDrive_) ReportResult(i);
    if (m_.run.ElmCalcRun == 0) NoteFailure(i);
    return flow;
}

void Chain::Compute(int i, int j, std::uint8_t e, Task task, Flow& flow)
{
    auto& code = m_.view.props.ElmCalcCode;
    const auto pos = static_cast<std::uint8_t>(i);
    const auto slot = static_cast<std::uint8_t>(j);
    switch (task) {
    case Task::Heater:
        HeaterInletRules(m_, i, j, e);
        code = HeaterCalc(m_, prompt_, m_.elements.ElmT1[e], m_.elements.ElmT2[e], m_.elements.ElmTw1[e], m_.elements.ElmTw2[e], pos, slot, e);
        break;
    case Task::Cooler:
        code = CoolerCalc(m_, prompt_, m_.elements.ElmT1[e], m_.elements.ElmT2[e], m_.sections.SecType[i], m_.elements.ElmRH1[e], pos, slot, e);
        // A freon cooler has no water side: no water flow and no valve of an earlier element stay.
        if (IsFreonCooler(m_.sections.SecType[i])) {
            m_.elements.CoilGw[e] = 0;
            m_.elements.CoilRes4[e] = 0;
        }
        break;
    case Task::Mixing: MixingTemperature(m_, e); break;
    case Task::Recovery: code = HeatRecovery(m_, pos, e); break;
    case Task::SizeVariant: code = SizeVariant(m_.unit.SizeNo); break;
    case Task::Humidifier:
        if (SprayHumidifier(m_, prompt_, pos, slot, e, directDrive_) == HumidifierOutcome::InletDry)
            flow = Flow::EndChain;
        break;
    case Task::None: break;
    }
}

void Chain::ReportResult(int i)
{
    const std::uint8_t code = m_.view.props.ElmCalcCode;
    if (!IsFailure(code)) return;
    // The first failure of a calculation run is told (a heater's not during
    // the selections of a run); every failure marks the calculation incomplete.
    if (m_.run.dPWarn == 0) {
        if (code == kHeaterFailed && m_.view.props.HumRerun2 == 0 && m_.run.InCalc == 0) Message(chain_text::HeaterFailed, i);
        if (code == kCoolerFailed) Message(chain_text::CoolerFailed, i);
        if (code == kRecoveryFailed) Message(chain_text::RecoveryFailed, i);
    }
    m_.run.dPWarn = 1;
    m_.run.ElmCalcRun = 0;
}

void Chain::NoteFailure(int i)
{
    if (m_.run.ElmFailPos == 0) m_.run.ElmFailPos = static_cast<std::uint8_t>(i);
}

} // namespace

std::vector<FollowUpStep> Command2_Click(Model& m, Prompt& prompt)
{
    std::vector<FollowUpStep> due;
    if (Family(m) == UnitFamily::Compact) {
        for (int i = 1; i <= m.sections.NSec; ++i) due.push_back({FollowUp::RaschElJXO, static_cast<std::uint8_t>(i)});
        if (m.sections.CurSec >= 1 && m.sections.CurSec <= m.sections.NSec)
            due.push_back({FollowUp::SelectSectionTab, m.sections.CurSec});
        return due;
    }
    bool rerunRefused = false;
    Chain(m, prompt, due, 0, rerunRefused).Run();
    return due;
}

} // namespace qo
