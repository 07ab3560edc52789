#pragma once
// The fan page of the properties window: the fan-selection method, the unit
// size, the fan wheel of the belt drive, and the fan data of a circuit with
// their drive-dependent captions.
#include <cstdint>
#include <string>
#include <vector>

#include "model/Model.h"
#include "properties/PropertiesHost.h"

namespace qo {

// The wheel entries (fan model keys) offered for a unit size; empty for a size
// outside the sectional sizes.
std::vector<std::string> WheelsOfSize(std::uint8_t sizeNo);

// The captions and visibility of the drive-dependent rows for a method index
// (0 direct drive or frequency when needed, 1 frequency always, 2 throttling
// or inlet gap, 3 belt drive; other values only reset), and for a sectional
// unit the throttling fields of the main window by ThrP (the other families
// keep theirs).
void DriveCaptions(Model& m, std::uint8_t mode);
// The method whose captions a recorded drive code shows: 1 frequency -> 1,
// 2 direct and 3 direct with throttling or gap -> 2, 4 belt -> 3, 0 -> 0.
std::uint8_t DriveCaptionMode(std::uint8_t fanDes);

// TxtLBL: the captions of the method; for the belt drive the wheel list's
// handler runs too.
void TxtLBL(Model& m, PropertiesHost& host, std::uint8_t mode);

// The fan data of circuit `side` into the fan page's value labels, then the
// captions of its drive; nothing when the circuit has no motor (MotRec 0),
// empty value labels when it has no selected fan (drive code 0).
// A belt drive shows its belt type and ratio, the other drives the supply
// frequency and, outside a calculation, a ratio of 1.
void FanData(Model& m, std::uint8_t side);

// Method list: captions, invalidation, and the method description in Russian
// outside the window's filling.
void Combo2_Click(Model& m, PropertiesHost& host);
// Unit-size list: the main window's size list follows, the wheel list is
// refilled for the size and its first wheel chosen.
void Combo4_Click(Model& m, PropertiesHost& host);
// Wheel list: loads the wheel's fan data and invalidates, unless the windows are being filled.
void Combo1_Click(Model& m, PropertiesHost& host);
// The settings window's key that adds the drive methods also shows the fan
// number row of the fan page (Label73, Label74).
void PropShowFanNumber(Model& m);

// Refills the wheel list for SizeNo and selects its first entry (no handler).
void FillWheelList(Model& m);

} // namespace qo
