// Row ranges: every change rebuilds the short vector of ranges in one pass.
#include "platform/controls/list_view_selection.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace ce {

// Holds a set of rows as half-open ranges that are sorted, disjoint and never touching, which lets
// Contains and Next use a binary search. Set cuts the rows out of the old ranges, adds them back
// as one range when turned on, and has Merge restore the form; DeleteRow builds on Set, while
// InsertRow splits and shifts on its own.
bool RowRanges::Contains(int row) const {
    const auto after = std::upper_bound(ranges_.begin(), ranges_.end(), row,
                                        [](int value, const Range& range) { return value < range.first; });
    return after != ranges_.begin() && row < std::prev(after)->last;
}

void RowRanges::Set(int first, int last, bool on) {
    if (first >= last) {
        return;
    }
    std::vector<Range> result;
    // At most one range is split in two and one is added, hence two more.
    result.reserve(ranges_.size() + 2);
    for (const Range& range : ranges_) {
        if (range.last <= first || range.first >= last) {
            result.push_back(range);
            continue;
        }
        // What sticks out on either side survives: clearing 4 to 6 in {2, 8} leaves {2, 4} and {6,
        // 8}, and a range wholly inside leaves nothing.
        if (range.first < first) {
            result.push_back({range.first, first});
        }
        if (range.last > last) {
            result.push_back({last, range.last});
        }
    }
    if (on) {
        const auto place = std::lower_bound(result.begin(), result.end(), first,
                                            [](const Range& range, int value) { return range.first < value; });
        result.insert(place, Range{first, last});
    }
    ranges_ = std::move(result);
    Merge();
}

int RowRanges::Count() const {
    int count = 0;
    for (const Range& range : ranges_) {
        count += range.last - range.first;
    }
    return count;
}

int RowRanges::Next(int row) const {
    const int from = row + 1;
    // Finds the first range ending after from; when from lies inside it the answer is from itself,
    // otherwise the start of that range.
    const auto range = std::upper_bound(ranges_.begin(), ranges_.end(), from,
                                        [](int value, const Range& entry) { return value < entry.last; });
    if (range == ranges_.end()) {
        return -1;
    }
    return std::max(from, range->first);
}

void RowRanges::InsertRow(int row) {
    std::vector<Range> result;
    result.reserve(ranges_.size() + 1);
    for (const Range& range : ranges_) {
        if (range.first >= row) {
            result.push_back({range.first + 1, range.last + 1});
        } else if (range.last > row) {
            // The new row lands inside the range and splits it: {2, 6} with an insertion at 4
            // becomes {2, 4} and {5, 7}.
            result.push_back({range.first, row});
            result.push_back({row + 1, range.last + 1});
        } else {
            result.push_back(range);
        }
    }
    ranges_ = std::move(result);
}

void RowRanges::DeleteRow(int row) {
    Set(row, row + 1, false);
    for (Range& range : ranges_) {
        if (range.first > row) {
            --range.first;
            --range.last;
        }
    }
    // Closing the gap can make neighbours touch: {2, 4} and {5, 7} without row 4 become {2, 4} and
    // {4, 6}, joined to {2, 6}.
    Merge();
}

void RowRanges::Merge() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < ranges_.size(); ++i) {
        if (kept > 0 && ranges_[kept - 1].last >= ranges_[i].first) {
            ranges_[kept - 1].last = std::max(ranges_[kept - 1].last, ranges_[i].last);
        } else {
            ranges_[kept++] = ranges_[i];
        }
    }
    ranges_.resize(kept);
}

}  // namespace ce
