#include <algorithm>
#include <cmath>

#include "tracer/CurveReach.h"
#include "tracer/FVantorelLine.h"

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

// Moves a bound out by two doubles: the frame-to-domain map of a box's
// corner rounds twice, the product and the sum.
double Below(double v) { return std::nextafter(std::nextafter(v, -INFINITY), -INFINITY); }
double Above(double v) { return std::nextafter(std::nextafter(v, INFINITY), INFINITY); }

}  // namespace

TInterval TVantorelLine::DomainInterval(double low, double high, int axis) const {
    const double a = Frame.Centre[axis] + Frame.Unit[axis] * low;
    const double b = Frame.Centre[axis] + Frame.Unit[axis] * high;
    return {Below(std::min(a, b)), Above(std::max(a, b))};
}

void TVantorelLine::CertifyTile() {
    Certification = {};
    const double leaf = kLeafCells * CellSize[0];
    // The tile's seed lines, which neighbouring tiles share.
    const TFrameBox tileBox{{SeedLine[0][Tile.First[0]], SeedLine[1][Tile.First[1]]},
                            {SeedLine[0][Tile.End[0]], SeedLine[1][Tile.End[1]]}};
    std::vector<TFrameBox>& boxes = CertificationBoxes;
    boxes.assign(1, tileBox);
    while (!boxes.empty() && !Cancelled() && StepsLeft > 0) {
        const TFrameBox box = boxes.back();
        boxes.pop_back();
        const double width = box.High[0] - box.Low[0];
        const double height = box.High[1] - box.Low[1];
        // A box every point of which lies within half a pixel of a walk
        // holds nothing that a walk did not pass that near.
        const double halfDiagonal = 0.5 * std::hypot(width, height) / CellSize[0];
        if (halfDiagonal < kCertifiedReach &&
            WalkedNear({0.5 * (box.Low[0] + box.High[0]), 0.5 * (box.Low[1] + box.High[1])},
                       kCertifiedReach - halfDiagonal))
            continue;
        ++Certification.Boxes;
        const TBoxValue value = Intervals.Evaluate(DomainInterval(box.Low[0], box.High[0], 0),
                                                   DomainInterval(box.Low[1], box.High[1], 1));
        if (value.Defined == TBoxDefined::Nowhere || !MayHoldZero(value.Value)) continue;
        // Inside an area where F is zero there is no sign change to find:
        // the area is shaded as a whole.
        if (halfDiagonal < kZeroAreaBoxCells && ZeroAtCornersAndCentre(box)) {
            Output->ZeroArea = true;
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

bool TVantorelLine::ZeroAtCornersAndCentre(const TFrameBox& box) const {
    const DomainPoint centre{0.5 * (box.Low[0] + box.High[0]), 0.5 * (box.Low[1] + box.High[1])};
    if (ValueAt(centre) != 0) return false;
    for (const double x : {box.Low[0], box.High[0]})
        for (const double y : {box.Low[1], box.High[1]})
            if (ValueAt({x, y}) != 0) return false;
    return true;
}

void TVantorelLine::ExamineLeaf(const TFrameBox& box, bool continuous) {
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
            f[a][b] = ValueAt(point[a][b]);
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

bool TVantorelLine::FollowCertifiedChange(const DomainPoint& a, const DomainPoint& b, double fa, double fb) {
    if (!std::isfinite(fa) || !std::isfinite(fb) || fa == UndefinedValue || fb == UndefinedValue) return false;
    // The leaf is traced where a walk passed within half a pixel of it.
    const DomainPoint middle{(a[0] + b[0]) * 0.5, (a[1] + b[1]) * 0.5};
    if (WalkedNear(middle, kCertifiedReach)) return true;
    ++Certification.Missed;
    const std::int64_t walks = Output->Count();
    // A branch that runs beside a walk, more than half a pixel from it, is a
    // branch of its own. Within a pixel of the tile's sides a walk may have
    // stopped short of them, and its neighbouring tile's walk, joined at the
    // side, draws on: a sign change there is followed as the completion
    // pass follows one.
    double margin;
    const bool nearSide = !InTileAt(margin, middle) || margin < CellSize[0];
    FollowSignChange(a, b, fa, fb, nearSide ? kSeedWalkedReach : kCertifiedReach);
    Certification.Followed += Output->Count() > walks ? 1 : 0;
    return WalkedNear(middle, kCertifiedReach);
}

}  // namespace vantorel
