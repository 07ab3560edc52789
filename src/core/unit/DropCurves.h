#pragma once
// The fitted pressure-drop curves of the duct-line and compact-unit elements.
// Each curve is a numbered model: a polynomial of one variable, the element's
// face velocity (m/s) or its air flow (m3/h), that gives the air-side drop
// in Pa. The values may be negative at small x; the element routines clamp.
#include <optional>

namespace qo {

// Models 1..65 of the rectangular duct lines and compact units, x the face
// velocity in m/s; no value for a model without a curve (0, 26..32, above 65).
std::optional<float> dPpoly(float x, int model);

// Models 1..15 of the round duct line, x the face velocity (models 1, 6,
// 13..15) or the air flow in m3/h (models 2..12); no value for 0 or above 15.
std::optional<float> dPpolyL(float x, int model);

// The message for a model without a curve (one text in both languages).
inline constexpr const char* kNoDropModelText =
    "Подбор оборудования не произведён или произведён неверно! Попробуйте изменить параметры для выбора";

} // namespace qo
