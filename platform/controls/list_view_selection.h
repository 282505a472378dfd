// The selected rows of a list view as sorted ranges, so that selecting every row of a list of
// any length, or shifting rows on insertion and deletion, costs the number of ranges, not rows.
#pragma once

#include <vector>

namespace ce {

class RowRanges {
public:
    bool Contains(int row) const;
    // Sets or clears rows first to last - 1.
    void Set(int first, int last, bool on);
    void Clear() { ranges_.clear(); }
    bool Empty() const { return ranges_.empty(); }
    int Count() const;
    // The first row in the set after row (row -1 starts at 0), or -1.
    int Next(int row) const;
    // A row was inserted before row: rows from it on move down one, the new row is outside.
    void InsertRow(int row);
    // Row was deleted: it leaves the set and the rows after it move up one.
    void DeleteRow(int row);

private:
    struct Range {
        int first;
        int last;  // exclusive
    };

    // Joins ranges that touch.
    void Merge();

    std::vector<Range> ranges_;  // sorted, disjoint
};

}  // namespace ce
