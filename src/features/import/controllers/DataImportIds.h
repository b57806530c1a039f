#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace dataimport {

// The store ids a step received, for its clearing. A large shop's step
// receives hundreds of thousands, mostly in runs (ids given one after
// another), so they are kept as sorted runs of two or more and sorted single
// ids: at most eight bytes an id, next to nothing for runs. Ids come in a
// page at a time, in any order, and are merged in every few thousand.
class ReceivedIds
{
public:
    void insert(std::int64_t id)
    {
        m_pending.push_back(id);
        if (m_pending.size() >= kPendingMost)
            merge();
    }

    bool contains(std::int64_t id) const
    {
        if (std::find(m_pending.begin(), m_pending.end(), id) != m_pending.end())
            return true;
        return std::binary_search(m_singles.begin(), m_singles.end(), id) || inRuns(id);
    }

    // Merges what came in since the last merge, so that contains() looks
    // at sorted ids only.
    void seal() { merge(); }

    // The memory it holds, in bytes.
    std::size_t bytes() const
    {
        return m_pending.capacity() * sizeof(std::int64_t) + m_singles.capacity() * sizeof(std::int64_t)
            + m_runs.capacity() * sizeof(m_runs[0]);
    }

private:
    static constexpr std::size_t kPendingMost = 4096;

    bool inRuns(std::int64_t id) const
    {
        // The last run that starts at or before the id.
        auto run = std::upper_bound(m_runs.begin(), m_runs.end(), id,
            [](std::int64_t v, const std::pair<std::int64_t, std::int64_t> &r) { return v < r.first; });
        return run != m_runs.begin() && id <= std::prev(run)->second;
    }

    // The pending ids, the singles and the runs walked together in order of
    // their first id, touching or overlapping ones joined.
    void merge()
    {
        if (m_pending.empty())
            return;
        std::sort(m_pending.begin(), m_pending.end());
        std::vector<std::int64_t> singles;
        std::vector<std::pair<std::int64_t, std::int64_t>> runs;
        singles.reserve(m_singles.size() + m_pending.size());
        runs.reserve(m_runs.size());
        bool open = false;
        std::int64_t first = 0, last = 0;
        const auto close = [&] {
            if (!open)
                return;
            if (first == last)
                singles.push_back(first);
            else
                runs.emplace_back(first, last);
        };
        const auto take = [&](std::int64_t from, std::int64_t to) {
            if (open && last < INT64_MAX && from <= last + 1) {
                last = std::max(last, to);
                return;
            }
            close();
            open = true;
            first = from;
            last = to;
        };
        std::size_t p = 0, s = 0, r = 0;
        while (p < m_pending.size() || s < m_singles.size() || r < m_runs.size()) {
            const std::int64_t atP = p < m_pending.size() ? m_pending[p] : INT64_MAX;
            const std::int64_t atS = s < m_singles.size() ? m_singles[s] : INT64_MAX;
            const std::int64_t atR = r < m_runs.size() ? m_runs[r].first : INT64_MAX;
            if (r < m_runs.size() && atR <= atP && atR <= atS) {
                take(m_runs[r].first, m_runs[r].second);
                ++r;
            } else if (s < m_singles.size() && atS <= atP) {
                take(atS, atS);
                ++s;
            } else {
                take(atP, atP);
                ++p;
            }
        }
        close();
        m_singles = std::move(singles);
        m_runs = std::move(runs);
        m_pending.clear();
    }

    std::vector<std::int64_t> m_pending;
    std::vector<std::int64_t> m_singles;
    std::vector<std::pair<std::int64_t, std::int64_t>> m_runs;
};

} // namespace dataimport
