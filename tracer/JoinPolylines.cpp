#include "tracer/JoinPolylines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <utility>

namespace vantorel {
namespace {

// One end of a polyline, numbered over all tiles: side 0 is its first point,
// 1 its last.
struct TEnd {
    std::int32_t Polyline = -1;
    int Side = 0;
};

// Which end each end of each polyline continues into, if any, and whether
// the two ends meet at a tile's border: each is where its walk crossed the
// border, two points a fraction of a pixel apart for one crossing.
class TLinks {
public:
    explicit TLinks(std::size_t polylines) : Link(polylines), Border(polylines) {}

    // Links a and b unless either is linked already.
    void Connect(TEnd a, TEnd b, bool atBorder = false) {
        if (At(a).Polyline >= 0 || At(b).Polyline >= 0) return;
        At(a) = b;
        At(b) = a;
        Border[a.Polyline][a.Side] = Border[b.Polyline][b.Side] = atBorder;
    }

    TEnd Next(std::int32_t polyline, int side) const { return Link[polyline][side]; }
    bool AtBorder(std::int32_t polyline, int side) const { return Border[polyline][side]; }

private:
    TEnd& At(TEnd end) { return Link[end.Polyline][end.Side]; }

    std::vector<std::array<TEnd, 2>> Link;
    std::vector<std::array<bool, 2>> Border;
};

// A polyline end on a tile's border, numbered over all tiles.
struct TOpenEnd {
    std::int32_t Polyline;
    std::size_t Tile;
    // Its index in the tile's BorderEnds.
    std::size_t Index;
    DomainPoint Point;
    // The square of side `reach` the point lies in.
    std::array<std::int64_t, 2> Square;
};

// Polyline numbers over all tiles: tile t's are firstOf[t] onwards.
std::vector<std::int32_t> FirstPolylines(const std::vector<TTilePolylines>& tiles) {
    std::vector<std::int32_t> firstOf(tiles.size() + 1, 0);
    for (std::size_t t = 0; t < tiles.size(); ++t) firstOf[t + 1] = firstOf[t] + tiles[t].Count();
    return firstOf;
}

// Pairs the border ends of different tiles that lie within reach, closest
// first, each end at most once; `ends` comes back sorted by square, and
// `paired` tells which of them found a partner.
std::vector<std::array<std::size_t, 2>> MatchBorderEnds(const std::vector<TTilePolylines>& tiles,
                                                        const std::vector<std::int32_t>& firstOf, double reach,
                                                        std::vector<TOpenEnd>& ends, std::vector<bool>& paired) {
    for (std::size_t t = 0; t < tiles.size(); ++t)
        for (std::size_t e = 0; e < tiles[t].BorderEnds.size(); ++e) {
            const TTilePolylines::TBorderEnd& end = tiles[t].BorderEnds[e];
            ends.push_back({firstOf[t] + end.Polyline, t, e, end.FramePoint,
                            {static_cast<std::int64_t>(std::floor(end.FramePoint[0] / reach)),
                             static_cast<std::int64_t>(std::floor(end.FramePoint[1] / reach))}});
        }
    std::sort(ends.begin(), ends.end(), [](const TOpenEnd& a, const TOpenEnd& b) {
        return std::tie(a.Square, a.Polyline) < std::tie(b.Square, b.Polyline);
    });

    // Ends within reach lie in the same or a neighbouring square.
    std::vector<std::tuple<double, std::size_t, std::size_t>> candidates;
    for (std::size_t i = 0; i < ends.size(); ++i) {
        for (std::int64_t dx = -1; dx <= 1; ++dx) {
            for (std::int64_t dy = -1; dy <= 1; ++dy) {
                const std::array<std::int64_t, 2> square{ends[i].Square[0] + dx, ends[i].Square[1] + dy};
                auto j = std::lower_bound(ends.begin(), ends.end(), square,
                                          [](const TOpenEnd& e, const std::array<std::int64_t, 2>& s) { return e.Square < s; });
                for (; j != ends.end() && j->Square == square; ++j) {
                    if (j->Tile == ends[i].Tile || j->Polyline <= ends[i].Polyline) continue;
                    const double distance = std::hypot(j->Point[0] - ends[i].Point[0], j->Point[1] - ends[i].Point[1]);
                    if (distance <= reach)
                        candidates.emplace_back(distance, i, static_cast<std::size_t>(j - ends.begin()));
                }
            }
        }
    }
    std::sort(candidates.begin(), candidates.end(), [&](const auto& a, const auto& b) {
        return std::make_tuple(std::get<0>(a), ends[std::get<1>(a)].Polyline, ends[std::get<2>(a)].Polyline) <
               std::make_tuple(std::get<0>(b), ends[std::get<1>(b)].Polyline, ends[std::get<2>(b)].Polyline);
    });
    paired.assign(ends.size(), false);
    std::vector<std::array<std::size_t, 2>> pairs;
    for (const auto& [distance, i, j] : candidates) {
        if (paired[i] || paired[j]) continue;
        paired[i] = paired[j] = true;
        pairs.push_back({i, j});
    }
    return pairs;
}

}  // namespace

std::vector<std::array<std::size_t, 2>> UnmatchedBorderEnds(const std::vector<TTilePolylines>& tiles, double reach) {
    std::vector<TOpenEnd> ends;
    std::vector<bool> paired;
    MatchBorderEnds(tiles, FirstPolylines(tiles), reach, ends, paired);
    std::vector<std::array<std::size_t, 2>> unmatched;
    for (std::size_t i = 0; i < ends.size(); ++i)
        if (!paired[i]) unmatched.push_back({ends[i].Tile, ends[i].Index});
    std::sort(unmatched.begin(), unmatched.end());
    return unmatched;
}

void JoinTilePolylines(const std::vector<TTilePolylines>& tiles, double reach, RecordNodeMethod sink) {
    const std::vector<std::int32_t> firstOf = FirstPolylines(tiles);
    std::vector<std::pair<std::size_t, std::int32_t>> tileAndIndex;
    for (std::size_t t = 0; t < tiles.size(); ++t)
        for (std::int32_t n = 0; n < tiles[t].Count(); ++n) tileAndIndex.emplace_back(t, n);
    const std::size_t total = tileAndIndex.size();

    TLinks links(total);
    for (std::size_t t = 0; t < tiles.size(); ++t) {
        for (const auto& [a, b] : tiles[t].StartJoins) links.Connect({firstOf[t] + a, 0}, {firstOf[t] + b, 0});
        for (const TTilePolylines::TContinuation& c : tiles[t].Continuations)
            links.Connect({firstOf[t] + c.Polyline, 0}, {firstOf[c.Tile] + c.From, 1});
    }
    std::vector<TOpenEnd> ends;
    std::vector<bool> paired;
    for (const auto& [i, j] : MatchBorderEnds(tiles, firstOf, reach, ends, paired))
        links.Connect({ends[i].Polyline, 1}, {ends[j].Polyline, 1}, true);

    std::vector<bool> emitted(total, false);
    for (std::int32_t g = 0; g < static_cast<std::int32_t>(total); ++g) {
        if (emitted[g]) continue;
        // Back to the free end of the run that holds g; a closed run starts
        // at g itself.
        TEnd start{g, 0};
        for (TEnd out{g, 0};;) {
            const TEnd next = links.Next(out.Polyline, out.Side);
            if (next.Polyline < 0) {
                start = out;
                break;
            }
            if (next.Polyline == g) break;
            out = {next.Polyline, 1 - next.Side};
        }

        bool newBranch = true;
        DomainPoint last{};
        // The crossing of a tile's border is drawn once: the second walk's
        // point for it would make a zigzag a fraction of a pixel long.
        bool crossedBorder = false;
        for (TEnd in = start; in.Polyline >= 0 && !emitted[in.Polyline];
             crossedBorder = links.AtBorder(in.Polyline, 1 - in.Side), in = links.Next(in.Polyline, 1 - in.Side)) {
            emitted[in.Polyline] = true;
            const auto& [t, n] = tileAndIndex[in.Polyline];
            const TTilePolylines& tile = tiles[t];
            const std::int32_t first = tile.Starts[n];
            const std::int32_t end = tile.EndOf(n);
            for (std::int32_t m = 0; m < end - first; ++m) {
                const DomainPoint& point = tile.Points[in.Side == 0 ? first + m : end - 1 - m];
                // Polylines from one seed both start with it.
                if (!newBranch && (point == last || (m == 0 && crossedBorder))) continue;
                sink(point, newBranch ? 1 : 0);
                newBranch = false;
                last = point;
            }
        }
    }
}

}  // namespace vantorel
