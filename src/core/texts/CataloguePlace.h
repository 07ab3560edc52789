#pragma once
// Where a catalogue file fails, as its checks and readers find it and as the
// messages name it.
#include <string>

namespace qo {

// The table ("" for the file as a whole), the row counted from 1 in stored
// order (0: the table as a whole) and the field ordinal (-1: the row or the
// table as a whole), or the first of the fields that fail together.
struct CataloguePlace {
    std::string table;
    int row = 0;
    int column = -1;
    // The table the failing key or row count refers to, which may be the
    // damaged one ("" when the fault is the table's own).
    std::string other = {};
    // The most rows its readers walk, when the table holds more (0: the
    // fault is none of its length).
    int rowLimit = 0;
    // The last of the fields that fail together, as a curve's coefficients
    // do (-1: the one field `column`).
    int lastColumn = -1;
    // The key the table lacks, held in field `column` by no row ("" when
    // the fault is in a row the table holds).
    std::string key = {};
    // The catalogue file of table `other` when it is another file than the
    // damaged one ("Qo.db"; "" when it is the same file): the keys of the
    // two files disagree, and either may be the one changed.
    std::string otherFile = {};
    bool operator==(const CataloguePlace&) const = default;
};

// A table longer than its readers walk: the rows beyond `limit` would be
// read by none of them, so that what they hold is never found.
inline CataloguePlace RowsBeyond(const std::string& table, int limit) { return {table, 0, -1, {}, limit}; }

// A key that no row of the table holds, named in the table's field `column`
// as a whole, against the table `other` that names or offers it ("" when
// the table's own key range asks for it).
inline CataloguePlace KeyLacking(const std::string& table, int column, const std::string& key, const std::string& other = {})
{
    return {table, 0, column, other, 0, -1, key};
}

// The same place, against table `other` of the other catalogue file `file`.
inline CataloguePlace InOtherFile(CataloguePlace place, const std::string& file)
{
    place.otherFile = file;
    return place;
}

// A curve of `count` coefficients from field `first` of the row that fails
// as a whole: no one coefficient is named, since any of them may be damaged.
inline CataloguePlace AtCurve(const std::string& table, int row, int first, int count)
{
    return {table, row, first, {}, 0, first + count - 1};
}

} // namespace qo
