#include "model/RegionShade.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <numeric>
#include <thread>

#include "model/BoundaryPixels.h"
#include "model/PixelCoverage.h"
#include "tracer/FormulaDefinedness.h"

namespace vantorel {
namespace {

// Pixels per side of the blocks that the lattice classifies: a block far from
// the boundary costs four values shared with its neighbours.
constexpr std::int32_t kBlockSize = 8;
constexpr std::int32_t kBlocks = kPanelSize / kBlockSize;
static_assert(kBlocks * kBlockSize == kPanelSize);
constexpr std::int32_t kLatticeSide = kBlocks + 1;
// How far, in pixels, the formula may bend away from its tangent plane
// within a boundary pixel, over the pixel's corners, before the pixel is
// split: the share is then off by a few hundredths at most, which the
// region's light tint turns into less than a step of a colour channel.
constexpr double kBendLimit = 1.0 / 64;
// Splits of a boundary pixel into four, at most; then sub-samples per axis
// of a square whose value gives no distance or that still bends.
constexpr std::int32_t kSplits = 2;
constexpr double kHalfDiagonal = 0.7072;
constexpr std::int32_t kSubSamples = 4;
constexpr std::uint8_t kInsideShare = 255;

// What the formula says at a point.
enum class TPointSign : std::uint8_t { Undefined, Outside, Inside, OnZero };

// The panel coordinate of lattice line k: the centre of the first pixel of
// block k, and for the far side of the last block the centre of the panel's
// last pixel, so that every lattice point is a pixel centre of its blocks.
double LatticeLine(std::int32_t k) { return std::min(k * kBlockSize, kPanelSize - 1) + 0.5; }

std::size_t PixelIndex(std::int32_t i, std::int32_t j) {
    return static_cast<std::size_t>(j) * kPanelSize + static_cast<std::size_t>(i);
}

std::uint8_t ShareByte(double share) { return static_cast<std::uint8_t>(std::lround(share * kInsideShare)); }

// Buffers kept from one shade to the next by the thread that shades, so that
// the shades of a drag allocate nothing new.
struct TShadeScratch {
    std::vector<std::uint8_t> Marks;
    std::vector<TPointSign> Lattice;
    std::array<std::atomic<bool>, kLatticeSide> LatticeRowDone{};
    // [w]: worker w's definedness check, over worker w's constant table.
    std::vector<TFormulaDefinedness> Definedness;
    // [w]: the values worker w found at the pixel corners of its row of
    // blocks, and which of them it found.
    std::vector<std::vector<double>> CornerValues;
    std::vector<std::vector<std::uint8_t>> CornerKnown;
};

// The pixel corners of a row of blocks: kBlockSize + 1 rows of them.
constexpr std::size_t kCornerColumns = kPanelSize + 1;
constexpr std::size_t kRowCorners = (kBlockSize + 1) * kCornerColumns;

// The formula as one worker sees it, at panel points: its value signed so
// that the inside is positive, and the share of a pixel inside.
class TPixelProbe {
public:
    TPixelProbe(const TDomainRecord& domain, TInsideSide side, TEvaluatorBytes_64& evaluator,
                const TFormulaDefinedness& definedness)
        : Domain(domain), Sign(side == TInsideSide::Below ? -1.0 : 1.0), Evaluator(evaluator),
          Definedness(definedness) {}

    // Neighbouring boundary pixels share corners: from here on, the values
    // at the pixel corners of rows top..top + kBlockSize are kept in
    // `values`, found once each.
    void KeepCorners(std::int32_t top, std::vector<double>& values, std::vector<std::uint8_t>& known) {
        values.resize(kRowCorners);
        known.assign(kRowCorners, 0);
        CornerTop = top;
        CornerValues = values.data();
        CornerKnown = known.data();
    }

    // NaN where the formula is not defined: its code gives a fallback value
    // there, or no finite one.
    double InsideValue(double x, double y) const {
        const DomainPoint point = Domain.FromPanelToDomain(x, y);
        const double value = Evaluator.Value(point);
        if (!std::isfinite(value) || !Definedness.IsDefinedAt(point)) return NAN;
        return Sign * value;
    }

    TPointSign SignAt(double x, double y) const {
        const double value = InsideValue(x, y);
        if (std::isnan(value)) return TPointSign::Undefined;
        return value > 0 ? TPointSign::Inside : value < 0 ? TPointSign::Outside : TPointSign::OnZero;
    }

    bool HasPoles() const { return Definedness.HasPoles(); }

    std::uint8_t CentreShare(std::int32_t i, std::int32_t j) const {
        return InsideValue(i + 0.5, j + 0.5) > 0 ? kInsideShare : 0;
    }

    // The share of pixel (i, j) inside.
    std::uint8_t BoundaryShare(std::int32_t i, std::int32_t j) {
        return ShareByte(SquareShare(i + 0.5, j + 0.5, 1.0, kSplits));
    }

    // A pixel where the formula may end: the traced curve can stop short of
    // that edge, so one whose centre is defined is shaded by part as a
    // boundary pixel is; one whose centre is not stays outside.
    std::uint8_t EdgeShare(std::int32_t i, std::int32_t j) {
        return std::isnan(InsideValue(i + 0.5, j + 0.5)) ? 0 : BoundaryShare(i, j);
    }

private:
    // The share inside of the square of side `size` pixels centred at panel
    // point (x, y): the part on the inside of the line where the plane
    // through the centre's value, sloping as the corners do, is 0; its
    // distance is the value over the slope in pixel units. A pixel's corners
    // are shared with its neighbours', so that the slope costs about one
    // value. Where the formula bends away from that plane at a corner, the
    // square is split into four, up to `splits` times, and then sampled;
    // where the centre is not defined, or the corners give no slope, it is
    // sampled.
    double SquareShare(double x, double y, double size, std::int32_t splits) {
        const double value = InsideValue(x, y);
        if (std::isnan(value)) return SampledShare(x, y, size);
        const bool pixel = splits == kSplits;
        std::array<double, 4> corners;
        for (std::size_t corner = 0; corner < corners.size(); ++corner) {
            const double cornerX = x + (static_cast<double>(corner % 2) - 0.5) * size;
            const double cornerY = y + (static_cast<double>(corner / 2) - 0.5) * size;
            corners[corner] = pixel ? PixelCorner(cornerX, cornerY) : InsideValue(cornerX, cornerY);
        }
        const auto split = [&] { return splits == 0 ? SampledShare(x, y, size) : SplitShare(x, y, size, splits - 1); };
        // Not a number where a corner is not defined.
        if (std::any_of(corners.begin(), corners.end(), [](double c) { return std::isnan(c); })) return split();
        // Positive towards the inside; panel y runs downwards, as the corners do.
        const double gx = (corners[1] - corners[0] + corners[3] - corners[2]) / (2.0 * size);
        const double gy = (corners[2] - corners[0] + corners[3] - corners[1]) / (2.0 * size);
        // hypot is slow, and its care for overflow is needed only at the ends
        // of the range.
        double length = std::sqrt(gx * gx + gy * gy);
        if (!std::isfinite(length) || !(length > 1e-150)) length = std::hypot(gx, gy);
        if (!std::isfinite(length) || !(length > 0)) return SampledShare(x, y, size);
        // The inside is where value + g . p > 0, p from the centre:
        // -g / length . p < value / length.
        const double distance = value / length;
        const double share = CoverageBelowLine(gx / length, gy / length, distance / size);
        const bool oneSide = std::all_of(corners.begin(), corners.end(), [&](double c) { return (c > 0) == (value > 0); });
        // A square farther than half its diagonal from the line lies on one
        // side of it, as its corners say.
        if (oneSide && std::fabs(distance) >= kHalfDiagonal * size) return share;
        for (std::size_t corner = 0; corner < corners.size(); ++corner) {
            const double dx = (static_cast<double>(corner % 2) - 0.5) * size;
            const double dy = (static_cast<double>(corner / 2) - 0.5) * size;
            if (!(std::fabs(corners[corner] - (value + gx * dx + gy * dy)) <= kBendLimit * length)) return split();
        }
        return share;
    }

    // InsideValue at a pixel corner of the kept rows, found once.
    double PixelCorner(double x, double y) {
        const auto column = static_cast<std::size_t>(x);
        const auto row = static_cast<std::size_t>(static_cast<std::int32_t>(y) - CornerTop);
        const std::size_t index = row * kCornerColumns + column;
        if (CornerKnown[index] == 0) {
            CornerValues[index] = InsideValue(x, y);
            CornerKnown[index] = 1;
        }
        return CornerValues[index];
    }

    double SplitShare(double x, double y, double size, std::int32_t splits) {
        const double quarter = size / 4;
        return 0.25 * (SquareShare(x - quarter, y - quarter, size / 2, splits) +
                       SquareShare(x + quarter, y - quarter, size / 2, splits) +
                       SquareShare(x - quarter, y + quarter, size / 2, splits) +
                       SquareShare(x + quarter, y + quarter, size / 2, splits));
    }

    // The share of a grid of points of the square that are inside.
    double SampledShare(double x, double y, double size) const {
        std::int32_t inside = 0;
        for (std::int32_t b = 0; b < kSubSamples; ++b)
            for (std::int32_t a = 0; a < kSubSamples; ++a)
                if (InsideValue(x + ((a + 0.5) / kSubSamples - 0.5) * size,
                                y + ((b + 0.5) / kSubSamples - 0.5) * size) > 0)
                    ++inside;
        return static_cast<double>(inside) / (kSubSamples * kSubSamples);
    }

    const TDomainRecord& Domain;
    const double Sign;
    TEvaluatorBytes_64& Evaluator;
    const TFormulaDefinedness& Definedness;
    std::int32_t CornerTop = 0;
    double* CornerValues = nullptr;
    std::uint8_t* CornerKnown = nullptr;
};

// Whether the boundary comes near a pixel of the block at (i0, j0): a row
// of the block is read as one word, since most blocks have no mark.
bool HasMarks(const std::vector<std::uint8_t>& marks, std::int32_t i0, std::int32_t j0) {
    static_assert(kBlockSize == sizeof(std::uint64_t));
    std::uint64_t any = 0;
    for (std::int32_t j = j0; j < j0 + kBlockSize; ++j) {
        std::uint64_t row;
        std::memcpy(&row, marks.data() + PixelIndex(i0, j), sizeof(row));
        any |= row;
    }
    return any != 0;
}

// Whether the formula is defined at some and not at other lattice points of
// block (bx, by) and its neighbours: the traced curve may stop short of the
// edge where the formula ends, a block or more away from it.
bool NearDefinednessEdge(const std::vector<TPointSign>& lattice, std::int32_t bx, std::int32_t by) {
    bool defined = false;
    bool undefined = false;
    for (std::int32_t b = std::max(0, by - 1); b <= std::min(kLatticeSide - 1, by + 2); ++b)
        for (std::int32_t a = std::max(0, bx - 1); a <= std::min(kLatticeSide - 1, bx + 2); ++a) {
            const bool here =
                lattice[static_cast<std::size_t>(b) * kLatticeSide + static_cast<std::size_t>(a)] != TPointSign::Undefined;
            defined = defined || here;
            undefined = undefined || !here;
        }
    return defined && undefined;
}

// Shades block (bx, by). A block that no boundary comes near, whose corners
// agree, takes their sign throughout. Elsewhere the boundary's pixels get
// their share; between them, where every corner is defined, a run of the
// other pixels of a row has one sign, since any zero between them would
// have been traced and marked, unless a pole crosses it. Where the sign changes without a boundary,
// across a pole, every pixel takes the sign at its centre; near where
// definedness changes, every pixel is shaded on its own.
void ShadeBlock(TPixelProbe& probe, std::int32_t bx, std::int32_t by, const std::vector<std::uint8_t>& marks,
                const std::vector<TPointSign>& lattice, std::vector<std::uint8_t>& share) {
    const auto corner = [&](std::int32_t a, std::int32_t b) {
        return lattice[static_cast<std::size_t>(by + b) * kLatticeSide + static_cast<std::size_t>(bx + a)];
    };
    const std::array<TPointSign, 4> corners{corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)};
    const std::int32_t i0 = bx * kBlockSize;
    const std::int32_t j0 = by * kBlockSize;
    const bool marked = HasMarks(marks, i0, j0);
    const bool oneSign = std::all_of(corners.begin(), corners.end(), [&](TPointSign s) { return s == corners[0]; });
    const bool nearEdge = NearDefinednessEdge(lattice, bx, by);
    if (!marked && !nearEdge && oneSign && corners[0] != TPointSign::OnZero) {
        const std::uint8_t value = corners[0] == TPointSign::Inside ? kInsideShare : 0;
        for (std::int32_t j = j0; j < j0 + kBlockSize; ++j)
            std::fill_n(share.begin() + static_cast<std::ptrdiff_t>(PixelIndex(i0, j)), kBlockSize, value);
        return;
    }
    const bool defined =
        std::none_of(corners.begin(), corners.end(), [](TPointSign s) { return s == TPointSign::Undefined; });
    const bool runs = marked && defined && !nearEdge;
    // Without poles the sign changes only across the boundary, whose pixels
    // are marked: an unmarked pixel under another has its sign, and a run
    // needs no check at its far end.
    const bool poleFree = !probe.HasPoles();
    for (std::int32_t j = j0; j < j0 + kBlockSize; ++j) {
        for (std::int32_t i = i0; i < i0 + kBlockSize;) {
            if (marks[PixelIndex(i, j)] != 0) {
                share[PixelIndex(i, j)] = probe.BoundaryShare(i, j);
                ++i;
                continue;
            }
            if (!runs) {
                share[PixelIndex(i, j)] = defined && !nearEdge ? probe.CentreShare(i, j) : probe.EdgeShare(i, j);
                ++i;
                continue;
            }
            std::int32_t end = i + 1;
            while (end < i0 + kBlockSize && marks[PixelIndex(end, j)] == 0) ++end;
            // A pole can still cross the run: its ends disagree then, and
            // each of its pixels takes its own sign.
            const bool above = poleFree && j > j0 && marks[PixelIndex(i, j - 1)] == 0;
            const std::uint8_t first = above ? share[PixelIndex(i, j - 1)] : probe.CentreShare(i, j);
            if (poleFree || end - i == 1 || probe.CentreShare(end - 1, j) == first) {
                std::fill_n(share.begin() + static_cast<std::ptrdiff_t>(PixelIndex(i, j)), end - i, first);
            } else {
                share[PixelIndex(i, j)] = first;
                for (std::int32_t k = i + 1; k < end; ++k) share[PixelIndex(k, j)] = probe.CentreShare(k, j);
            }
            i = end;
        }
    }
}

}  // namespace

double TRegionShade::InsideShare() const {
    if (Share.empty()) return 0.0;
    const std::uint64_t sum = std::accumulate(Share.begin(), Share.end(), std::uint64_t{0});
    return static_cast<double>(sum) / (static_cast<double>(Share.size()) * kInsideShare);
}

void ShadeRegion(TRegionShade& shade, const TDomainRecord& domain, const WireArray& boundary, TInsideSide side,
                 std::span<TEvaluatorBytes_64* const> evaluators, TTaskRunner& runner) {
    if (evaluators.empty()) {
        shade.Share.clear();
        return;
    }
    thread_local TShadeScratch callerScratch;
    // The workers name the caller's buffers by this reference: in their own
    // threads the thread-local name is a buffer of their own.
    TShadeScratch& scratch = callerScratch;
    constexpr auto kPixels = static_cast<std::size_t>(kPanelSize) * kPanelSize;
    // Every pixel and lattice point is written below.
    shade.Share.resize(kPixels);
    scratch.Lattice.resize(static_cast<std::size_t>(kLatticeSide) * kLatticeSide);
    scratch.Marks.assign(kPixels, 0);
    MarkBoundaryPixels(scratch.Marks, boundary);

    constexpr std::int32_t kTasks = kLatticeSide + kBlocks;
    const auto workers = static_cast<std::int32_t>(std::min<std::size_t>(evaluators.size(), kTasks));
    if (scratch.Definedness.size() < static_cast<std::size_t>(workers)) {
        scratch.Definedness.resize(static_cast<std::size_t>(workers));
        scratch.CornerValues.resize(static_cast<std::size_t>(workers));
        scratch.CornerKnown.resize(static_cast<std::size_t>(workers));
    }
    for (std::int32_t w = 0; w < workers; ++w)
        scratch.Definedness[static_cast<std::size_t>(w)].Load(*evaluators[static_cast<std::size_t>(w)]);
    const auto probeOf = [&](std::int32_t worker) {
        const auto w = static_cast<std::size_t>(worker);
        return TPixelProbe(domain, side, *evaluators[w], scratch.Definedness[w]);
    };

    // One batch, as waking the helpers costs about as much as a small
    // shade: first a task per row of the lattice, then one per row of
    // blocks, which waits for the lattice rows it reads. Those were handed
    // out before it and run already, and throw nothing, so the wait ends.
    for (auto& done : scratch.LatticeRowDone) done.store(false, std::memory_order_relaxed);
    runner.Run(kTasks, workers, [&](std::int32_t task, std::int32_t worker) {
        TPixelProbe probe = probeOf(worker);
        if (task < kLatticeSide) {
            for (std::int32_t a = 0; a < kLatticeSide; ++a)
                scratch.Lattice[static_cast<std::size_t>(task) * kLatticeSide + static_cast<std::size_t>(a)] =
                    probe.SignAt(LatticeLine(a), LatticeLine(task));
            scratch.LatticeRowDone[static_cast<std::size_t>(task)].store(true, std::memory_order_release);
            return;
        }
        const std::int32_t by = task - kLatticeSide;
        const auto w = static_cast<std::size_t>(worker);
        probe.KeepCorners(by * kBlockSize, scratch.CornerValues[w], scratch.CornerKnown[w]);
        for (std::int32_t b = std::max(0, by - 1); b <= std::min(kLatticeSide - 1, by + 2); ++b)
            while (!scratch.LatticeRowDone[static_cast<std::size_t>(b)].load(std::memory_order_acquire))
                std::this_thread::yield();
        for (std::int32_t bx = 0; bx < kBlocks; ++bx)
            ShadeBlock(probe, bx, by, scratch.Marks, scratch.Lattice, shade.Share);
    });
}

}  // namespace vantorel
