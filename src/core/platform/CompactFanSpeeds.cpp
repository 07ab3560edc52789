#include "platform/CompactFanSpeeds.h"

#include <algorithm>

#include "numbers/Numbers.h"
#include "platform/CatalogueBounds.h"
#include "platform/CatalogueColumns.h"
#include "platform/CatalogueScan.h"
#include "platform/SeriesColumns.h"

namespace qo {

namespace {

// The highest speed of motor row `row` in any edition's motor table, rpm, as
// the series loader keeps it.
double FastestEditionMotor(OpenedTables& compact, int row)
{
    double fastest = 0;
    for (const char* motors : motor_column::kEditionTables) {
        Recordset* rs = compact.Open(motors);
        if (MoveToRow(rs, row)) fastest = std::max(fastest, static_cast<double>(static_cast<float>(FieldNumber(*rs, motor_column::kSpeed))));
    }
    return fastest;
}

// The highest speed the selection regulates the fan of "Fan" row `row` to.
double RegulatedTop(Recordset* curves, int row)
{
    if (!MoveToRow(curves, row)) return 0;
    const auto reference = static_cast<float>(FieldNumber(*curves, compact_curve_column::kData + kCompactFanRow.speed));
    return CLng(std::min(reference, kRegulatedTopSpeed));
}

} // namespace

std::vector<CompactFanTopSpeed> CompactFanTopSpeeds(OpenedTables& compact)
{
    using namespace compact_fan_column;
    Recordset* fans = compact.Open(kCompactFansTable);
    Recordset* curves = compact.Open("Fan");
    std::vector<CompactFanTopSpeed> tops;
    ScanFirst(fans, RowCounter::Bits16, [&](const Recordset& r) {
        double top = 0;
        if (FieldNumber(r, kAtMotorSpeed) != 0) top = FastestEditionMotor(compact, static_cast<int>(FieldNumber(r, kMotorRow)));
        if (FieldNumber(r, kRegulated) != 0) top = std::max(top, RegulatedTop(curves, static_cast<int>(FieldNumber(r, kFanRow))));
        tops.push_back({KeyText(r.Field(kFanRow)), top});
        return tops.size() == static_cast<std::size_t>(kEfficiencyFans);
    }, [](const Recordset&) {});
    return tops;
}

} // namespace qo
