#pragma once
// Parameter lines described as data: a label (fixed in Russian and English,
// or a caption of the section properties window) and the value it shows.
// The element values are read at the element of the block's slot.
#include <span>
#include <string>

#include "sheets/LineForms.h"

namespace qo {

enum class Value : std::uint8_t {
    ElmT1, ElmT2, ElmTw1, ElmTw2, ElmRH1, ElmRH2, ElmRows, ElmEff, // element values
    CoilQ, CoilGw, CoilDPw,                                        // coil results
    Conn1, Conn2,                                                  // coil connections, as text
    SecDP, RecDPSupply, RecDPExhaust,                              // pressure drops, "0.0"
    HeatRecovered,   // the capacity label of the properties window (Label62)
    WaterAbsorbed,   // the humidifier's water absorption label (Label107)
    AutoHumidifying, // the automatic humidification box, 0 or 1
    Pump,            // the humidifier pump by unit size
    Circuits,        // refrigerant circuits of a DX cooler
    Fixed,           // the line's fixed text
};

struct ParamLabel {
    const char* ru;
    const char* en = nullptr;      // nullptr: Russian in both languages
    const char* caption = nullptr; // a properties window control whose caption is the label
};

struct LineOfValue {
    ParamLabel label;
    Value value;
    const char* fixedRu = nullptr; // Fixed: the text, Russian / English
    const char* fixedEn = nullptr;
};

// The label of a line in the sheet's language.
std::string LabelText(const SectionBlock& b, const ParamLabel& label);
// The printed value of a line for the element in `slot`.
std::string ValueText(const SectionBlock& b, int slot, const LineOfValue& line);
// The lines one after another, each a parameter line.
void ParamLines(const SectionBlock& b, int slot, std::span<const LineOfValue> lines);

} // namespace qo
