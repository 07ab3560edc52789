/*
 * Checks a composed unit against placement, size and drive rules before a calculation, shows the
 * first broken rule through the prompt, and returns 1 to go on or 0 to stop. UnitRules holds a
 * const reference to the Model and the code of the two-tier section at PosRec, which is 0 when
 * PosRec is 0. chkConfig runs chkFan, then asks Section for positions 1..NSec in turn, then
 * AfterSections, which ends in VerticalOutlets. Each rule returns an optional message, so the
 * first non-empty one wins and later rules are not tested. chkTopLength, chkA1A2 and MsgNoVariants
 * are separate checks on the same Model.
 */
#include "unit/ConfigChecks.h"

#include <optional>
#include <string>

#include "numbers/Numbers.h"
#include "unit/ConfigMessages.h"
#include "unit/ElementComposition.h"
#include "unit/Exchange.h"
#include "unit/FanSectDim.h"

namespace qo {

namespace {

using config_text::kA1A2Fan, config_text::kA1A2Size, config_text::kCheckPositionPrefix,
      config_text::kCheckPositionSuffix, config_text::kG3Direct, config_text::kHumidFirstHeating,
      config_text::kHumidManual, config_text::kHumidSecondHeating, config_text::kLengthenedFanMiddle,
      config_text::kLengthenedFanPrefix, config_text::kLengthenedFanSuffix, config_text::kN3Size, config_text::kNoFan,
      config_text::kNoFlowSection, config_text::kNoSecondFan, config_text::kNoVariants,
      config_text::kRecuperatorAtEnd, config_text::kReserveTiersDiffer, config_text::kSideMixing,
      config_text::kTopLength, config_text::kTwoTierSize, config_text::kU1Size,
      config_text::kVerticalOutletPrefix, config_text::kVerticalOutletSuffix, config_text::kWrongConfig;
using Violation = std::optional<std::string>;

// Code sets of the rules, as the rules write them.
constexpr CodeSet kNotBehindSilencer{"8-14 31"};       // not downstream of a silencer
constexpr CodeSet kNotRightOfHumidifier{"13 14 15 41"}; // not right of a humidifier
constexpr CodeSet kA1A2Fans{"1 2 31"};                  // fans limited by unit size and drive
constexpr CodeSet kFansNotLeftOfS3{"1 2 13 14"};        // fans not left of the reserve fan S3
constexpr CodeSet kTwoStreamCodes{"42-45 54-56"};       // two-tier sections needing a fan per circuit

// For example, i = 7 gives the prefix, then "7", then the suffix.
std::string CheckPosition(int i) { return kCheckPositionPrefix + std::to_string(i) + kCheckPositionSuffix; }

class UnitRules {
public:
    // The two-tier code is read once, here, so every rule sees the section that stood at PosRec
    // when chkConfig built the rules.
    explicit UnitRules(const Model& m) : m_(m), twoTierCode_(m.sections.PosRec != 0 ? m.sections.SecType[m.sections.PosRec] : 0) {}

    int TwoTierCode() const { return twoTierCode_; }

    // The rules of section i by its code, in the order they are tested.
    Violation Section(int i) const
    {
        // ByCode's rules are tested before ByCodeToo's, so a section that breaks both reports
        // ByCode's message.
        if (auto v = ByCode(i)) return v;
        return ByCodeToo(i);
    }

    Violation AfterSections() const;
    Violation VerticalOutlets() const;

private:
    int Code(int i) const { return m_.sections.SecType[i]; }
    // The neighbour is searched on the section's own tier, and direction is passed to
    // FindNeighbour unchanged.
    int NeighbourCode(int direction, int i) const { return Code(FindNeighbour(m_, direction, m_.sections.SecTier[i], i)); }
    // First / last section of the section's own tier; a section spanning
    // both tiers counts as neither.
    bool IsFirst(int i) const { return m_.sections.SecTier[i] <= 1 && m_.sections.TierFirst[m_.sections.SecTier[i]] == i; }
    bool IsLast(int i) const { return m_.sections.SecTier[i] <= 1 && m_.sections.TierLast[m_.sections.SecTier[i]] == i; }
    // When the two-tier code is 43, every section counts as on the supply way, whatever its
    // stream.
    bool SupplyWay(int i) const { return m_.sections.SecStream[i] == 0 || twoTierCode_ == 43; }
    bool BeltDrive() const { return m_.view.props.Combo2.ListIndex == kBeltDriveMethod; }

    Violation ByCode(int i) const;
    Violation ByCodeToo(int i) const;

    const Model& m_;
    int twoTierCode_;
};

Violation UnitRules::ByCode(int i) const
{
    const int c = Code(i);
    // With two-tier code 43, the neighbour in direction 0 is tested. Otherwise only sectional
    // units are tested, in direction 0 for stream 0 and direction 1 for other streams.
    if (kNotBehindSilencer.Contains(c)) {
        if (twoTierCode_ == 43 ? NeighbourCode(0, i) == section::kSilencer
                               : Family(m_) == UnitFamily::Sectional && NeighbourCode(m_.sections.SecStream[i] == 0 ? 0 : 1, i) == section::kSilencer)
            return CheckPosition(i);
    }
    // A compact unit may not begin or end a tier with a silencer.
    if (c == section::kSilencer && Family(m_) == UnitFamily::Compact && (IsFirst(i) || IsLast(i))) return CheckPosition(i);
    // Codes 6 and 27 must be first on the supply way and last otherwise. The size limit for code
    // 27 is tested only after the position passes.
    if (c == 6 || c == 27) {
        if (SupplyWay(i) ? !IsFirst(i) : !IsLast(i)) return CheckPosition(i);
        if (c == 27 && m_.unit.SizeNo > 30) return std::string(kN3Size);
    }
    // A section spanning both tiers is neither first nor last, so code 25 there always fails.
    if (c == 25 && !IsFirst(i) && !IsLast(i)) return CheckPosition(i);
    // Fails when the reserve fan starts further along X1 than the section at FanPos[0].
    if (c == section::kReserveFan && m_.sections.SecX1[i] > m_.sections.SecX1[m_.sections.FanPos[0]]) return CheckPosition(i);
    // Fails only for code 53 directly beside the two-tier section (i - 1 or i + 1 equals PosRec),
    // and only when that section's code is 54.
    if (c == 53 && m_.sections.PosRec != 0 && (i - 1 == m_.sections.PosRec || i + 1 == m_.sections.PosRec) && twoTierCode_ == 54)
        return std::string(kSideMixing);
    if (c == 57) {
        // The direction here is the opposite of the silencer test's: 1 for stream 0 and 0 for
        // other streams. A neighbour of 0 (none) passes.
        const int downstream = FindNeighbour(m_, m_.sections.SecStream[i] == 0 ? 1 : 0, m_.sections.SecTier[i], i);
        if (downstream != 0 && Code(downstream) != 60) return std::string(kNoFlowSection);
    }
    if (c == section::kHumidifier) {
        // The size stop comes before the neighbour test, so a humidifier above size 25 reports the
        // size even if it is also misplaced.
        if (m_.unit.SizeNo > 25) return std::string(kU1Size);
        if (kNotRightOfHumidifier.Contains(NeighbourCode(1, i))) return CheckPosition(i);
    }
    return std::nullopt;
}

Violation UnitRules::ByCodeToo(int i) const
{
    const int c = Code(i);
    // Top-outlet fans mirror codes 6 and 27: they must be last on the supply way and first
    // otherwise.
    if (section::kTopOutletFanCodes.Contains(c) && (SupplyWay(i) ? !IsLast(i) : !IsFirst(i))) return CheckPosition(i);
    // Example: SizeNo 13 with a non-belt drive stops; SizeNo 12 passes.
    if (kA1A2Fans.Contains(c) && m_.unit.SizeNo > 12 && !BeltDrive()) return std::string(kA1A2Size);
    if (c == section::kFanSilencer && !BeltDrive()) return std::string(kG3Direct);
    return std::nullopt;
}

Violation UnitRules::AfterSections() const
{
    // A unit with no fan stops here, before any tier rule.
    if (m_.sections.FanCount == 0) return std::string(kNoFan);
    if (m_.sections.TwoTier != 1) {
        if (m_.sections.FanCount > 1) return std::string(kWrongConfig);
        // VerticalOutlets tests only two-tier units, so a unit that is not two-tier ends here with
        // no message.
        return VerticalOutlets();
    }
    if (twoTierCode_ == section::kReserveFan) {
        if (m_.sections.FanCount < 2) return std::string(kNoSecondFan);
        const float xS3 = m_.sections.SecX1[m_.sections.PosRec];
        for (int i = 1; i <= m_.sections.NSec; ++i)
            if (kFansNotLeftOfS3.Contains(Code(i)) && m_.sections.SecX1[i] < xS3) return CheckPosition(i);
        // With PosResFan 0, the sections after S3 add 3×code on tier 0 and subtract 3×code on tier
        // 1. Lower codes 5 and 9 against upper codes 9 and 5 give 42 − 42 = 0, which passes.
        if (m_.sections.PosResFan == 0) {
            int balance = 0;
            for (int i = 1; i <= m_.sections.NSec; ++i) {
                if (m_.sections.SecX1[i] <= xS3) continue;
                if (m_.sections.SecTier[i] == 0) balance += 3 * Code(i);
                if (m_.sections.SecTier[i] == 1) balance -= 3 * Code(i);
            }
            if (balance != 0) return std::string(kReserveTiersDiffer);
        }
    }
    if (kTwoStreamCodes.Contains(twoTierCode_)) {
        if (m_.sections.FanPos[0] == 0 || m_.sections.FanPos[1] == 0) return std::string(kNoSecondFan);
        // Compact units, except with two-tier code 54, must not have the two-tier section at
        // either end of either tier.
        if (Family(m_) == UnitFamily::Compact && twoTierCode_ != 54) {
            const int p = m_.sections.PosRec;
            if (p == m_.sections.TierFirst[0] || p == m_.sections.TierLast[0] || p == m_.sections.TierFirst[1] || p == m_.sections.TierLast[1])
                return std::string(kRecuperatorAtEnd);
        }
    }
    // Two tiers without a two-tier section hold one fan per circuit, each on
    // its own tier: two fans on one tier leave the other circuit without one.
    const auto& fan = m_.sections.FanPos;
    if (m_.sections.PosRec == 0 &&
        (m_.sections.FanCount < 2 || fan[0] == 0 || fan[1] == 0 || m_.sections.SecTier[fan[0]] == m_.sections.SecTier[fan[1]]))
        return std::string(kNoSecondFan);
    // More than two fans is wrong even on two tiers.
    if (m_.sections.FanCount > 2) return std::string(kWrongConfig);
    return VerticalOutlets();
}

Violation UnitRules::VerticalOutlets() const
{
    // Skips the check when the drive list has four or more entries, or when the unit is not
    // two-tier.
    if (static_cast<int>(m_.view.props.Combo2.List.size()) >= 4 || m_.sections.TwoTier != 1) return std::nullopt;
    const float upperStart = m_.sections.SecX1[m_.sections.TierFirst[1]];
    const float upperEnd = m_.sections.SecX2[m_.sections.TierLast[1]];
    for (int i = 1; i <= m_.sections.NSec; ++i) {
        const int c = Code(i);
        if (!section::kVerticalOutletCodes.Contains(c) || m_.sections.SecTier[i] != 0) continue;
        // Flags a lower-tier section that overlaps the upper tier's span widened by the section's
        // own height SecH at both ends. With an upper tier from 1000 to 3000 and SecH 300, the
        // span is 700..3300: a section at 400..800 is flagged, while one at 200..700 is not, since
        // a >= X2.
        const float a = upperStart - m_.sections.SecH[i];
        const float b = upperEnd + m_.sections.SecH[i];
        if (a >= m_.sections.SecX2[i] || b <= m_.sections.SecX1[i]) continue;
        if (twoTierCode_ == section::kReserveFan && m_.sections.SecX1[i] <= m_.sections.SecX1[m_.sections.PosRec]) continue;
        // In a compact unit, a mixing section with an upper-tier mixing section at the same X1 is
        // allowed.
        if (Family(m_) == UnitFamily::Compact && c == section::kMixing) {
            bool pairedAbove = false;
            for (int k = 1; k <= m_.sections.NSec; ++k)
                if (m_.sections.SecTier[k] == 1 && Code(k) == section::kMixing && m_.sections.SecX1[k] == m_.sections.SecX1[i]) pairedAbove = true;
            if (pairedAbove) continue;
        }
        return kVerticalOutletPrefix + std::to_string(i) + kVerticalOutletSuffix;
    }
    return std::nullopt;
}

} // namespace

std::uint8_t chkConfig(Model& m, Prompt& prompt)
{
    // chkFan runs on the model before any rule is tested.
    chkFan(m);
    const UnitRules rules(m);
    for (int i = 1; i <= m.sections.NSec; ++i) {
        if (const Violation v = rules.Section(i)) {
            Warn(prompt, *v);
            return 0;
        }
    }
    if (const Violation v = rules.AfterSections()) {
        Warn(prompt, *v);
        return 0;
    }

    // Unlike the rules above, these checks do not return early: each failing one shows its own
    // message, so up to four messages can appear before 0 is returned.
    std::uint8_t result = 1;
    auto stop = [&](const char* text) {
        Warn(prompt, text);
        result = 0;
    };
    if (m.sections.TwoTier == 1 && m.unit.SizeNo > 25) stop(kTwoTierSize);
    // The humidification checks run only when Check4 is set.
    if (m.view.props.Check4 != 0) {
        if (m.sections.PosRec != 0) stop(kHumidManual);
        if (m.view.props.Combo9.ListIndex == 0) stop(kHumidFirstHeating);
        if (m.view.props.Combo10.ListIndex == 0) stop(kHumidSecondHeating);
    }
    return result;
}

std::uint8_t chkTopLength(Model& m, Prompt& prompt)
{
    // Passes at once for a single-tier unit or when the mounting list is at index 1.
    if (m.sections.TwoTier == 0 || m.view.main.Combo5.ListIndex == 1) return 1;
    const float startOverhang = m.sections.SecX1[m.sections.TierFirst[1]] + 105.0f;
    const float endOverhang = m.sections.SecX2[m.sections.TierLast[1]] - m.sections.SecX2[m.sections.TierLast[0]];
    // The 105 mm allowance is added to the upper tier's start. With the lower tier starting at
    // 200, an upper start of 100 passes (205 ≥ 200) and one of 90 stops (195).
    if (startOverhang >= m.sections.SecX1[m.sections.TierFirst[0]] && endOverhang <= 105.0f) return 1;
    // The stop gives the fan sections their catalogue length back, so the
    // message names those the check measured longer.
    const int lang = m.unit.LangEng;
    // The text is built in the unit's language. Each lengthened fan section adds a line with its
    // position, designation and length SecL.
    std::string text = kTopLength.In(lang);
    for (int i = 1; i <= m.sections.NSec; ++i)
        if (LengthenedForItsFan(m, i))
            text += std::string("\n") + kLengthenedFanPrefix.In(lang) + std::to_string(i) + " (" + m.sections.SecName[i] +
                    kLengthenedFanMiddle.In(lang) + SingleText(m.sections.SecL[i]) + kLengthenedFanSuffix.In(lang);
    Warn(prompt, text);
    return 0;
}

std::uint8_t chkA1A2(Model& m, Prompt& prompt)
{
    for (int i = 1; i <= m.sections.NSec; ++i) {
        if (!kA1A2Fans.Contains(m.sections.SecType[i])) continue;
        // The low bit of SecSide picks circuit 0 or 1, whose fan mark and motor power are tested.
        const int k = m.sections.SecSide[i] & 1;
        // The wheel class is the numeric value of the fan mark's first two characters, as Val
        // reads them.
        const double wheelClass = Val(m.circuits.FanMark[k].substr(0, 2));
        // Example: a mark starting "80" with an 18.5 motor and no belt drive stops. A mark
        // starting "63" passes at any power.
        if ((wheelClass >= 71 || wheelClass == 10) && m.circuits.MotN[k] >= 15.0f && m.view.props.Combo2.ListIndex != kBeltDriveMethod) {
            Warn(prompt, kA1A2Fan);
            return 0;
        }
    }
    return 1;
}

void MsgNoVariants(Model& m, Prompt& prompt, std::uint8_t found)
{
    // Nothing is shown when the selection found something.
    if (found == 0) Warn(prompt, kNoVariants.In(m.unit.LangEng));
}

} // namespace qo
