#pragma once
// The line forms that every section block is made of. Each ended line is
// followed by the sheet's line step, also when the line itself failed.
#include <functional>
#include <string>

#include "model/Model.h"
#include "sheets/SheetWriter.h"

namespace qo {

// A section being drawn: the model, the sheet and the position.
struct SectionBlock {
    const Model& m;
    SheetWriter& w;
    int i;
    std::uint8_t Code() const;
    bool Sectional() const; // a sectional central unit (not a compact unit)
};

// Bold at column X: the position, ". ", the designation and the title; then
// the line step and normal weight. A title wider than its column of the
// section list is wrapped onto the next lines, each followed by the line step.
void TitleLine(const SectionBlock& b, const std::string& title);
// The label at column X and the value at the value column (one blank after a
// label that reaches past it, on the same line), line ended, then the line
// step. A value wider than the room left before the next column goes on at
// the value column of the next lines, each followed by the line step. The
// value is read first: when it fails the line is left out.
void ParamLine(SheetWriter& w, const std::string& label, const std::function<std::string()>& value);
// The section's pressure drop in "0.0" form, labelled in the sheet's language
// or always in Russian.
enum class DropLabel { ByLanguage, Russian };
void PressureDropLine(const SectionBlock& b, DropLabel label);
// The text at column X, wrapped within its column of the section list,
// each line ended and followed by the line step.
void ColumnText(SheetWriter& w, const std::string& text);
// Bold at column X, the text, line ended, the line step, normal weight.
void SubHeading(SheetWriter& w, const std::string& text);
// Bold at the current print position (the caller has placed it at column X),
// then as SubHeading.
void SubHeadingHere(SheetWriter& w, const std::string& text);
// The print position to column X, without output.
void CursorPlacement(SheetWriter& w);

} // namespace qo
