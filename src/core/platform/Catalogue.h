#pragma once
// Read-only access to the catalogue databases: a database holds tables, a
// table is walked row by row through a recordset and its fields are read by
// ordinal as variants. This is the whole surface the program uses of the
// catalogue engine.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace qo {

// A field value: Null, a whole number, a floating-point number or a text.
class Variant {
public:
    Variant() = default;
    Variant(std::int64_t v) : value_(v) {}
    Variant(double v) : value_(v) {}
    Variant(std::string v) : value_(std::move(v)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool isNumber() const { return std::holds_alternative<std::int64_t>(value_) || std::holds_alternative<double>(value_); }
    bool isText() const { return std::holds_alternative<std::string>(value_); }

    // Numeric value; Null counts as 0 and a text is read as a number (0 when it is none).
    double toDouble() const;
    // Text value; Null gives "", a number its shortest decimal text.
    std::string toText() const;

private:
    std::variant<std::monostate, std::int64_t, double, std::string> value_;
};

// One table opened for reading, with a current row.
class Recordset {
public:
    virtual ~Recordset() = default;
    virtual int RecordCount() const = 0;
    virtual void MoveFirst() = 0;
    virtual void MoveNext() = 0;
    // Moves n rows from the current row (negative moves back).
    virtual void Move(int n) = 0;
    // True when the current row lies outside the table.
    virtual bool EOF_() const = 0;
    // Field i (0-based column) of the current row; Null outside the table or
    // the row. The value stays while the recordset does; reading it copies
    // nothing.
    virtual const Variant& Field(int i) const = 0;
};

// A catalogue database opened read-only.
class Database {
public:
    virtual ~Database() = default;
    // The table as a recordset positioned on its first row, or nullptr when
    // the database has no such table.
    virtual std::shared_ptr<Recordset> OpenRecordset(const std::string& table) = 0;
};

// A table held in memory, walked like a catalogue table: row r, field i is
// rows[r][i]. The catalogue reads a table into one of these once.
std::shared_ptr<Recordset> MakeMemoryRecordset(std::vector<std::vector<Variant>> rows);

// Opens the catalogue file at path read-only; nullptr when it is missing or
// is not a readable database.
std::shared_ptr<Database> OpenDatabase(const std::string& path);

// Told of every field read from a table of a catalogue file: the file's name
// ("Qo.db"), the table and the column. The tests install one to see which
// columns the program reads; the program installs none.
class FieldReadRecorder {
public:
    virtual ~FieldReadRecorder() = default;
    virtual void Read(const std::string& file, const std::string& table, int column) = 0;
};

// Installs `recorder` (nullptr: none) for the tables opened from now on.
void SetFieldReadRecorder(FieldReadRecorder* recorder);

} // namespace qo
