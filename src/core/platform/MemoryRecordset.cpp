/*
 * Serves rows held in memory through the Recordset interface. Several recordsets may share one set
 * of rows, each keeping its own position, which starts at the first row.
 */
#include "platform/Catalogue.h"
#include "platform/SharedRows.h"

namespace qo {
namespace {

class MemoryRecordset : public Recordset {
public:
    explicit MemoryRecordset(std::shared_ptr<const TableRows> rows) : rows_(std::move(rows)) {}

    int RecordCount() const override { return static_cast<int>(rows_->size()); }
    void MoveFirst() override { pos_ = 0; }
    void MoveNext() override { ++pos_; }
    void Move(int n) override { pos_ += n; }
    // Move may take the position below 0 or past the end; both read as EOF, and MoveFirst brings
    // it back.
    bool EOF_() const override { return pos_ < 0 || pos_ >= RecordCount(); }
    const Variant& Field(int i) const override
    {
        // Past the end, or at a column the row lacks, Field gives this one default Variant rather
        // than failing.
        static const Variant null;
        if (EOF_()) return null;
        const std::vector<Variant>& row = (*rows_)[static_cast<std::size_t>(pos_)];
        if (i < 0 || i >= static_cast<int>(row.size())) return null;
        return row[static_cast<std::size_t>(i)];
    }

private:
    std::shared_ptr<const TableRows> rows_;
    int pos_ = 0;
};

} // namespace

std::shared_ptr<Recordset> MakeMemoryRecordset(std::shared_ptr<const TableRows> rows)
{
    return std::make_shared<MemoryRecordset>(std::move(rows));
}

std::shared_ptr<Recordset> MakeMemoryRecordset(std::vector<std::vector<Variant>> rows)
{
    return MakeMemoryRecordset(std::make_shared<const TableRows>(std::move(rows)));
}

} // namespace qo
