// The whole range of every family's unit, run point by point as the suite's
// sampled walk runs a part of it (core/run/RangeWalk.h), with the verdict
// fixed there. One call walks one family in one edition and language:
//   qo_sweep ENTRY EDITION LANGUAGE           the unit's whole range
//   qo_sweep ENTRY EDITION LANGUAGE sections  each section the catalogue
//                                             window offers, added to the
//                                             unit (SectionPoints)
//   qo_sweep ENTRY EDITION LANGUAGE sections PART/PARTS
//                                             the offered sections whose
//                                             number (from 0) leaves PART
//                                             when divided by PARTS: the
//                                             parts of one walk run at once
// and prints the points tried, the successes, the unit's messages by kind
// and the failures by kind, the first of them with their points. It works in the
// folder it runs in, which holds a copy of the program folder's catalogue
// and settings: the designation every run exports is written there, never
// into the program folder. scripts/sweep.sh makes the folder and runs it
// for every family, edition and language.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/run/RangeWalk.h"
#include "core/support/CatalogueAdding.h"

namespace {

using qo::test::PointEnd;
using qo::test::PointRun;
using qo::test::RangePoint;
using qo::test::RangeWalk;

constexpr int kFailuresShown = 20;

bool Digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// A message's kind: its text with "N" where a number stood ("...более чем
// на N мм."); a decimal point or comma between digits is part of the number.
std::string Kind(const std::string& text)
{
    std::string kind;
    for (std::size_t i = 0; i < text.size();) {
        if (!Digit(text[i])) {
            kind += text[i++];
            continue;
        }
        while (i < text.size() && (Digit(text[i]) || ((text[i] == '.' || text[i] == ',') && i + 1 < text.size() &&
                                                      Digit(text[i + 1]))))
            ++i;
        kind += 'N';
    }
    return kind;
}

class Tally {
public:
    void Add(const std::string& unit, const RangePoint& p, const PointRun& run)
    {
        ++points_;
        switch (run.end) {
        case PointEnd::Success: ++successes_; break;
        case PointEnd::UnitMessage: ++kinds_[Kind(run.why)]; break;
        case PointEnd::NoVariant: ++kinds_[run.why]; break;
        case PointEnd::Failure:
            ++failureKinds_[Kind(run.why)];
            if (failures_.size() < kFailuresShown)
                failures_.push_back(unit + " " + std::to_string(p.flow) + " m3/h " + std::to_string(p.pressure) +
                                    " Pa size entry " + std::to_string(p.sizeIndex) + ": " + run.why);
            ++failed_;
            break;
        }
    }

    int Print(const std::string& what) const
    {
        std::printf("%s: points %d, successes %d, unit messages %d, failures %d\n", what.c_str(), points_, successes_,
                    points_ - successes_ - failed_, failed_);
        for (const auto& [kind, count] : kinds_) std::printf("    %6d  %s\n", count, kind.c_str());
        for (const auto& [kind, count] : failureKinds_) std::printf("  FAILED %6d  %s\n", count, kind.c_str());
        for (const std::string& failure : failures_) std::printf("  FAILED %s\n", failure.c_str());
        return failed_ == 0 ? 0 : 1;
    }

private:
    int points_ = 0, successes_ = 0, failed_ = 0;
    std::map<std::string, int> kinds_, failureKinds_;
    std::vector<std::string> failures_;
};

void WholeRange(const RangeWalk& walk, Tally& tally)
{
    for (const RangePoint& p : walk.Points()) tally.Add("the unit", p, walk.Run(p));
}

// The points a unit with an added section runs at: a compact unit's from
// no free pressure to where its curves are steepest, 100..1000 m3/h and
// 0..800 Pa (10 m3/h and 25 Pa apart); a sectional unit's across its own
// size, 500 m3/h and 100 Pa apart.
std::vector<RangePoint> SectionPoints(const RangeWalk& walk)
{
    const bool sectional = walk.Entry() == 0;
    std::vector<RangePoint> points;
    for (int flow = sectional ? 3500 : 100; flow <= (sectional ? 14500 : 1000); flow += sectional ? 500 : 10)
        for (int pressure = 0; pressure <= (sectional ? 2500 : 800); pressure += sectional ? 100 : 25)
            points.push_back({flow, pressure, -1});
    return points;
}

// A part of the offered sections: those whose number leaves `part` when
// divided by `parts`.
struct SectionPart {
    int part = 0, parts = 1;
};

// Each offered section of the part added to the unit as the user adds it.
void WithEachOfferedSection(const RangeWalk& family, const SectionPart& part, Tally& tally)
{
    int number = 0;
    for (const qo::CatalogueTreeId tree : {qo::CatalogueTreeId::Lower, qo::CatalogueTreeId::Both, qo::CatalogueTreeId::Upper})
        for (const qo::test::CatalogueEntry& section : qo::test::OfferedSections(family.Unit(), tree)) {
            if (number++ % part.parts != part.part) continue;
            RangeWalk walk = family;
            if (!qo::test::AddAsTheUserDoes(walk.Composed(), section.tree, section.key)) continue;
            for (const RangePoint& p : SectionPoints(walk)) tally.Add(section.text, p, walk.Run(p));
        }
}

} // namespace

int main(int argc, char** argv)
{
    const auto usage = [] {
        std::fprintf(stderr, "usage: qo_sweep ENTRY EDITION LANGUAGE [sections [PART/PARTS]]\n");
        return 2;
    };
    if (argc < 4) return usage();
    if (!std::filesystem::exists("Qo.db") || !std::filesystem::exists("Qo.ini")) {
        std::fprintf(stderr, "qo_sweep runs in a folder holding a copy of the program folder's catalogue (*.db) and "
                             "Qo.ini; scripts/sweep.sh makes one\n");
        return 2;
    }
    const int entry = std::atoi(argv[1]), edition = std::atoi(argv[2]), lang = std::atoi(argv[3]);
    const bool sections = argc > 4 && std::string(argv[4]) == "sections";
    SectionPart part;
    if (sections && argc > 5) {
        char end = 0;
        if (std::sscanf(argv[5], "%d/%d%c", &part.part, &part.parts, &end) != 2 || part.parts < 1 || part.part < 0 ||
            part.part >= part.parts)
            return usage();
    }
    const RangeWalk walk(entry, edition, lang);
    if (!walk.Loaded()) {
        std::printf("%s: the family does not load\n", qo::test::FamilyName(entry));
        return 1;
    }
    Tally tally;
    if (sections) WithEachOfferedSection(walk, part, tally);
    else WholeRange(walk, tally);
    const std::string of = part.parts > 1 ? " (part " + std::to_string(part.part + 1) + " of " + std::to_string(part.parts) + ")" : "";
    return tally.Print(std::string(qo::test::FamilyName(entry)) + (sections ? " with each offered section" + of : "") +
                       ", edition " + std::to_string(edition) + (lang == 1 ? ", English" : ", Russian"));
}
