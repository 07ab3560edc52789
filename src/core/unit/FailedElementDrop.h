#pragma once
// A failed element (a coil whose rows no choice gives, an electric heater
// whose need no stage gives) still stands in the air stream: it counts the
// largest drop of the choices its size offers, never none, so that the fan
// is chosen for the whole unit.
#include <iterator>
#include <optional>
#include <type_traits>

namespace qo {

// Of `choices`, the one that `dropOf` ranks largest (the last of equal
// ones), which a failed element counts the drop of; none without choices.
template <typename Choices, typename DropOf>
auto LargestDropChoice(const Choices& choices, DropOf dropOf) -> std::optional<std::decay_t<decltype(*std::begin(choices))>>
{
    std::optional<std::decay_t<decltype(*std::begin(choices))>> largest;
    for (const auto& choice : choices)
        if (!largest || !(dropOf(choice) < dropOf(*largest))) largest = choice;
    return largest;
}

} // namespace qo
