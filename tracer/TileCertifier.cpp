#include "tracer/TileCertifier.h"

#include <algorithm>
#include <cmath>

#include "tracer/CurveReach.h"

namespace vantorel {
namespace {

// The quadtree refines boxes down to this part of a pixel.
constexpr double kLeafCells = 0.25;

// Samples along each side of a leaf that the interval could not decide.
constexpr int kLeafSamples = 3;

// Boxes up to this half diagonal, in pixels, that are zero at their corners
// and centre count as part of an area where F is zero.
constexpr double kZeroAreaBoxCells = 4.0;

// Whether an interval of F can hold a zero.
bool MayHoldZero(const TInterval& value) { return value.Low <= 0 && value.High >= 0; }

}  // namespace

void TTileCertifier::Certify(const TTraceTile& tile) {
    Certification = {};
    const double leaf = kLeafCells * Plan.CellSize[0];
    // The tile's seed lines, which neighbouring tiles share.
    const TFrameBox tileBox{{Plan.SeedLine[0][tile.First[0]], Plan.SeedLine[1][tile.First[1]]},
                            {Plan.SeedLine[0][tile.End[0]], Plan.SeedLine[1][tile.End[1]]}};
    std::vector<TFrameBox>& boxes = Boxes;
    boxes.assign(1, tileBox);
    while (!boxes.empty() && !Budget.Cancelled() && !Budget.Spent()) {
        const TFrameBox box = boxes.back();
        boxes.pop_back();
        const double width = box.High[0] - box.Low[0];
        const double height = box.High[1] - box.Low[1];
        // A box every point of which lies within half a pixel of a walk
        // holds nothing that a walk did not pass that near.
        const double halfDiagonal = 0.5 * std::hypot(width, height) / Plan.CellSize[0];
        if (halfDiagonal < kCertifiedReach &&
            Grids.WalkedNear({0.5 * (box.Low[0] + box.High[0]), 0.5 * (box.Low[1] + box.High[1])},
                       kCertifiedReach - halfDiagonal))
            continue;
        ++Certification.Boxes;
        const TBoxValue value = Formula.OverBox(box);
        if (value.Defined == TBoxDefined::Nowhere || !MayHoldZero(value.Value)) continue;
        // Inside an area where F is zero (and defined: a fallback's zeros
        // are none) there is no sign change to find: the area is shaded as
        // a whole.
        if (halfDiagonal < kZeroAreaBoxCells && value.Defined == TBoxDefined::Everywhere &&
            ZeroAtCornersAndCentre(box)) {
            Walker.Output().ZeroArea = true;
            continue;
        }
        if (width > leaf || height > leaf) {
            // Halved along the longer side, or both where they are alike.
            const bool splitX = width > leaf && width >= 0.5 * height;
            const bool splitY = height > leaf && height >= 0.5 * width;
            const double midX = splitX ? 0.5 * (box.Low[0] + box.High[0]) : box.High[0];
            const double midY = splitY ? 0.5 * (box.Low[1] + box.High[1]) : box.High[1];
            for (int a = 0; a < (splitX ? 2 : 1); ++a)
                for (int b = 0; b < (splitY ? 2 : 1); ++b)
                    boxes.push_back({{a == 0 ? box.Low[0] : midX, b == 0 ? box.Low[1] : midY},
                                     {a == 0 ? midX : box.High[0], b == 0 ? midY : box.High[1]}});
            continue;
        }
        ++Certification.Leaves;
        ExamineLeaf(box, value.Continuous);
    }
}

bool TTileCertifier::ZeroAtCornersAndCentre(const TFrameBox& box) const {
    const DomainPoint centre{0.5 * (box.Low[0] + box.High[0]), 0.5 * (box.Low[1] + box.High[1])};
    if (Formula.ValueAt(centre) != 0) return false;
    for (const double x : {box.Low[0], box.High[0]})
        for (const double y : {box.Low[1], box.High[1]})
            if (Formula.ValueAt({x, y}) != 0) return false;
    return true;
}

void TTileCertifier::ExamineLeaf(const TFrameBox& box, bool continuous) {
    // Where F is continuous its sign at the corners tells a zero; elsewhere
    // a finer sampling looks for one, which the local check then confirms
    // or shows to be a pole.
    const int side = continuous ? 2 : kLeafSamples;
    std::array<std::array<DomainPoint, kLeafSamples>, kLeafSamples> point;
    std::array<std::array<double, kLeafSamples>, kLeafSamples> f;
    for (int a = 0; a < side; ++a)
        for (int b = 0; b < side; ++b) {
            point[a][b] = {box.Low[0] + (box.High[0] - box.Low[0]) * a / (side - 1),
                           box.Low[1] + (box.High[1] - box.Low[1]) * b / (side - 1)};
            f[a][b] = Formula.ValueAt(point[a][b]);
        }
    for (int a = 0; a < side; ++a)
        for (int b = 0; b < side; ++b) {
            if (a + 1 < side && OppositeSigns(f[a][b], f[a + 1][b]) &&
                FollowCertifiedChange(point[a][b], point[a + 1][b], f[a][b], f[a + 1][b]))
                return;
            if (b + 1 < side && OppositeSigns(f[a][b], f[a][b + 1]) &&
                FollowCertifiedChange(point[a][b], point[a][b + 1], f[a][b], f[a][b + 1]))
                return;
        }
}

bool TTileCertifier::FollowCertifiedChange(const DomainPoint& a, const DomainPoint& b, double fa, double fb) {
    if (!std::isfinite(fa) || !std::isfinite(fb)) return false;
    // The leaf is traced where a walk passed within half a pixel of it.
    const DomainPoint middle{(a[0] + b[0]) * 0.5, (a[1] + b[1]) * 0.5};
    if (Grids.WalkedNear(middle, kCertifiedReach)) return true;
    // Where a walk left the tile near here, its join with the neighbouring
    // tile's walk draws the curve on across the gap to the tile's side.
    for (const TTilePolylines::TBorderEnd& end : Walker.Output().BorderEnds)
        if (std::hypot(end.FramePoint[0] - middle[0], end.FramePoint[1] - middle[1]) <= Plan.TileJoinReach()) return true;
    ++Certification.Missed;
    const std::int64_t walks = Walker.Output().Count();
    // A branch that runs beside a walk, more than half a pixel from it, is a
    // branch of its own.
    Walker.FollowSignChange(a, b, fa, fb, kCertifiedReach);
    Certification.Followed += Walker.Output().Count() > walks ? 1 : 0;
    return Grids.WalkedNear(middle, kCertifiedReach);
}

}  // namespace vantorel
