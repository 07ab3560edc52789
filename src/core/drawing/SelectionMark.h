#pragma once
// Whether a unit drawing outlines the selected section or element in light
// red: the screen shows the selection, a printed sheet does not.

namespace qo {

enum class SelectionMark : bool { Shown, Hidden };

} // namespace qo
