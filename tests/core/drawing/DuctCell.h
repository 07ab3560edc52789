#pragma once
// The cell the duct line tests lay their lines in: a 6000 by 2400 mm
// surface gives cells of 500 by 600 mm.
namespace qo::test {

constexpr float kCellW = 500;
constexpr float kCellH = 600;

} // namespace qo::test
