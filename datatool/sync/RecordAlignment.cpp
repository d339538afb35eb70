#include "datatool/sync/RecordAlignment.h"

#include <algorithm>
#include <cstdint>
#include <functional>

namespace vantory::datatool {
namespace {

std::size_t HashOf(const ContactTexts& t) {
    std::size_t h = 0;
    for (int k = 0; k < kContactFieldCount; ++k)
        h = h * 1000003u ^ std::hash<std::string>{}(t[static_cast<ContactField>(k)]);
    return h;
}

// How much two records have in common: equal, non-empty fields, the ones
// that name a contact weighing most. The category (one character shared by
// many) does not count.
constexpr int kWeights[kContactFieldCount] = {0, 4, 2, 2, 2, 2, 1, 1, 1};
constexpr int kLeastForTail = 2;

int Likeness(const ContactTexts& a, const ContactTexts& b) {
    int score = 0;
    for (int k = 0; k < kContactFieldCount; ++k) {
        const auto f = static_cast<ContactField>(k);
        if (!a[f].empty() && a[f] == b[f]) score += kWeights[k];
    }
    return score;
}

// Pairs the old records [o0, o1) with the new ones [n0, n1) of one gap, in
// order, for the most pairs (in a middle gap, where nothing can have been
// added) and then the most likeness.
void PairGap(std::span<const ContactTexts> before, std::span<const ContactTexts> after, int o0, int o1,
             int n0, int n1, bool tail, RecordAlignment& out) {
    const int m = o1 - o0, n = n1 - n0;
    if (m == 0 || n == 0) {
        for (int j = n0; j < n1; ++j) out.added.push_back(j);
        return;
    }
    constexpr int kPair = 1 << 16;
    auto score = [&](int i, int j) {
        const int like = Likeness(before[static_cast<std::size_t>(o0 + i)], after[static_cast<std::size_t>(n0 + j)]);
        if (tail) return like >= kLeastForTail ? like : -1;
        return kPair + like;
    };
    // best[i][j]: the best score of old i.. with new j..
    std::vector<int> best(static_cast<std::size_t>((m + 1) * (n + 1)), 0);
    auto at = [&](int i, int j) -> int& { return best[static_cast<std::size_t>(i * (n + 1) + j)]; };
    for (int i = m - 1; i >= 0; --i)
        for (int j = n - 1; j >= 0; --j) {
            const int s = score(i, j);
            at(i, j) = std::max({at(i + 1, j), at(i, j + 1), s < 0 ? 0 : s + at(i + 1, j + 1)});
        }
    int i = 0, j = 0;
    while (i < m && j < n) {
        const int s = score(i, j);
        if (s >= 0 && at(i, j) == s + at(i + 1, j + 1)) {
            out.newIndexOfOld[static_cast<std::size_t>(o0 + i)] = n0 + j;
            ++i;
            ++j;
        } else if (at(i, j) == at(i + 1, j)) {
            ++i;  // removed
        } else {
            out.added.push_back(n0 + j);
            ++j;
        }
    }
    for (; j < n; ++j) out.added.push_back(n0 + j);
}

}  // namespace

RecordAlignment AlignRecords(std::span<const ContactTexts> before, std::span<const ContactTexts> after) {
    const int m = static_cast<int>(before.size()), n = static_cast<int>(after.size());
    RecordAlignment out;
    out.newIndexOfOld.assign(before.size(), -1);
    std::vector<std::size_t> a(before.size()), b(after.size());
    std::transform(before.begin(), before.end(), a.begin(), HashOf);
    std::transform(after.begin(), after.end(), b.begin(), HashOf);
    auto same = [&](int i, int j) {
        return a[static_cast<std::size_t>(i)] == b[static_cast<std::size_t>(j)] &&
               before[static_cast<std::size_t>(i)] == after[static_cast<std::size_t>(j)];
    };
    // The equal head and tail need no table.
    int head = 0;
    while (head < m && head < n && same(head, head)) ++head;
    int tail = 0;
    while (tail < m - head && tail < n - head && same(m - 1 - tail, n - 1 - tail)) ++tail;
    const int mm = m - head - tail, nn = n - head - tail;

    // lcs[i][j]: the longest common run of old head+i.. and new head+j.. in the middle.
    std::vector<std::uint16_t> lcs(static_cast<std::size_t>((mm + 1) * (nn + 1)), 0);
    auto at = [&](int i, int j) -> std::uint16_t& { return lcs[static_cast<std::size_t>(i * (nn + 1) + j)]; };
    for (int i = mm - 1; i >= 0; --i)
        for (int j = nn - 1; j >= 0; --j)
            at(i, j) = same(head + i, head + j) ? static_cast<std::uint16_t>(at(i + 1, j + 1) + 1)
                                                : std::max(at(i + 1, j), at(i, j + 1));

    std::vector<std::pair<int, int>> matches;
    for (int k = 0; k < head; ++k) matches.emplace_back(k, k);
    for (int i = 0, j = 0; i < mm && j < nn;) {
        if (same(head + i, head + j)) {
            matches.emplace_back(head + i, head + j);
            ++i;
            ++j;
        } else if (at(i + 1, j) >= at(i, j + 1)) {
            ++i;  // an old record goes first: removals before the records after them
        } else {
            ++j;
        }
    }
    for (int k = tail; k > 0; --k) matches.emplace_back(m - k, n - k);

    int o = 0, nw = 0;
    for (const auto& [oi, ni] : matches) {
        PairGap(before, after, o, oi, nw, ni, false, out);
        out.newIndexOfOld[static_cast<std::size_t>(oi)] = ni;
        o = oi + 1;
        nw = ni + 1;
    }
    PairGap(before, after, o, m, nw, n, true, out);
    std::sort(out.added.begin(), out.added.end());
    return out;
}

}  // namespace vantory::datatool
