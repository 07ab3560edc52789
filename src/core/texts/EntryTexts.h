#pragma once
// The message of an entry box whose value cannot be taken: the box's name
// and the numbers it takes, in Russian and English. The settings window's
// range refusals and the refusal of a way out of a window share it.
#include <optional>
#include <string>
#include <string_view>

namespace qo {

// The numbers a box takes, as its hint or range writes them.
struct NumberBounds {
    std::optional<std::string> lower, upper;
};

// "The value of "<name>" must be a number within <lower>...<upper>!", "... a
// number of at most <upper>!" without a lower bound, "... a number!" without
// bounds (a range bounded below only is told as no range).
std::string NumberBoxText(std::string_view name, const NumberBounds& bounds, int langEng);

// A window's message about a pair of boxes, followed by the numbers the box
// left takes: "<message> Допустимые значения: <lower>...<upper>." ("... не
// более <upper>." without a lower bound; the message alone without bounds).
std::string WithRangeText(std::string_view message, const NumberBounds& bounds, int langEng);

// The range a box's hint gives ("Температура воздуха на входе -60...20",
// "+5...+50", "8..35", "0...100%"); none when the hint gives no two bounds.
NumberBounds BoundsInHint(std::string_view hint);

} // namespace qo
