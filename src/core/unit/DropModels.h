#pragma once
// Fitted air-side pressure-drop curves of the duct-line and compact-unit
// elements: numbered models, each a polynomial of the face velocity (m/s)
// giving the drop in Pa.
#include <cstdint>
#include <optional>

namespace qo {

// The drop, Pa, of curve model `model` at face velocity x (m/s), evaluated
// in double precision and narrowed to single; it may be negative at small
// x. No value for a model without a curve (0, 26..32, above 65).
std::optional<float> dPpoly(float x, std::uint8_t model);

// The message for a model without a curve (the same text in both languages).
inline constexpr const char* kMissingDropModelText =
    "Подбор оборудования не произведён или произведён неверно! Попробуйте изменить параметры для выбора";

} // namespace qo
