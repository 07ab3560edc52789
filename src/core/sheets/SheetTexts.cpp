/*
 * Builds the texts the sheets copy from captions, settings and the version record. ShownCaption
 * searches the language's caption list, SheetEdition reads the office index from the settings, and
 * FooterVersionLine picks that edition's footer row and joins it with the program and catalogue
 * versions. SheetDesignation decides whether the status-bar designation prints at all.
 */
#include "sheets/SheetTexts.h"

#include "model/RunResults.h"
#include "model/UnitFamily.h"
#include "numbers/Numbers.h"
#include "program/EditionCommands.h"
#include "model/Settings.h"
#include "sheets/SheetWriter.h"
#include "texts/Captions.h"
#include "unit/OpenedUnitName.h"

namespace qo {
namespace {

const char* const kCredit = "Разработка и сопровождение программы: служба подбора оборудования.";

struct FooterEdition {
    int edition;
    const char* name;
    const char* sentence;
};

// The editions' names and closing sentences; any other edition has the
// first row's name and the program's own comment.
constexpr FooterEdition kFooters[] = {
    {0, "TAVO_ZEFA", "Программа подбора вентоборудования."},
    {3, "QIR_ZEFA", "Программа подбора вентоборудования фирмы QIR."},
    {4, "OMB_ZEFA", "Программа подбора вентоборудования фирмы OMB."},
    {5, "Salmik_ZEFA", ""},
};

// A linear scan of the table; an edition that has no row, such as 2, gets the edition-0 row, name
// and sentence alike.
const FooterEdition& FooterOf(int edition)
{
    for (const FooterEdition& f : kFooters)
        if (f.edition == edition) return f;
    return kFooters[0];
}

} // namespace

// Only captions on tab 0 match, and the first match in the list wins; with no match the result is
// "".
std::string ShownCaption(std::string_view window, std::string_view control, int langEng)
{
    for (const Caption& c : CaptionsFor(langEng))
        if (c.window == window && c.control == control && c.tab == 0) return c.text;
    return {};
}

int SheetEdition(const Model& m) { return Settings(m.view.settings).OfficeIndex(); }

std::string FooterVersionLine(const Model& m)
{
    const FooterEdition& f = FooterOf(SheetEdition(m));
    std::string sentence = f.sentence;
    // The joining blank is added only to a non-empty sentence, so edition 5 runs straight from ")
    // " into the credit text with a single blank.
    if (!sentence.empty()) sentence += " ";
    // The version reads as the caption writes it ("2.4.450").
    return std::string(f.name) + " Ziz. " + ProgramVersion() + " (" + m.unit.UpdZiz + ") " + sentence + kCredit;
}

std::string SheetDesignation(const Model& m)
{
    const UnitFamily f = Family(m);
    // Sectional and compact units always print the shown designation; every other family prints it
    // only while SelectionShown holds, otherwise "".
    const bool namesTheVariant = f != UnitFamily::Sectional && f != UnitFamily::Compact;
    return namesTheVariant && !SelectionShown(m) ? std::string() : ShownDesignation(m);
}

} // namespace qo
