#pragma once

#include <cstdint>
#include <vector>

#include "tracer/CellGrids.h"
#include "tracer/CurveWalker.h"
#include "tracer/FramedFormula.h"
#include "tracer/TraceBudget.h"
#include "tracer/TracePlan.h"
#include "tracer/TraceTiles.h"

namespace vantorel {

// A sign change this near a walk, in grid cells, lies on the curve walked:
// half a pixel from the middle of a quarter-pixel leaf's side.
constexpr double kCertifiedReach = 0.5;

// What one certification did: the boxes it evaluated, the leaves it
// reached, the sign changes no walk had passed, and the walks it started
// from them.
struct TCertification {
    std::int64_t Boxes = 0;
    std::int64_t Leaves = 0;
    std::int64_t Missed = 0;
    std::int64_t Followed = 0;
};

// After the completion pass: proves that no piece of the curve in the tile
// is left out. A quadtree discards every box whose interval of F excludes 0
// or where F is nowhere defined, refines the rest to a quarter of a pixel,
// and follows the curve from every leaf where F changes sign, proven where F
// is continuous there and found by finer samples elsewhere, that no walk
// passed within half a pixel of.
class TTileCertifier {
public:
    TTileCertifier(const TFramedFormula& formula, TCurveWalker& walker, const TCellGrids& grids,
                   const TTraceBudget& budget, const TTracePlan& plan)
        : Formula(formula), Walker(walker), Grids(grids), Budget(budget), Plan(plan) {}

    void Certify(const TTraceTile& tile);

    // What the last Certify did.
    const TCertification& Last() const { return Certification; }

private:
    // Whether F is exactly zero at the box's corners and centre.
    bool ZeroAtCornersAndCentre(const TFrameBox& box) const;

    // Looks for sign changes of F in a leaf of the quadtree.
    void ExamineLeaf(const TFrameBox& box, bool continuous);

    // A sign change between a and b that the certification found: true
    // where a walk passed within half a pixel, or does after following it.
    bool FollowCertifiedChange(const DomainPoint& a, const DomainPoint& b, double fa, double fb);

    const TFramedFormula& Formula;
    TCurveWalker& Walker;
    const TCellGrids& Grids;
    const TTraceBudget& Budget;
    const TTracePlan& Plan;
    TCertification Certification;
    std::vector<TFrameBox> Boxes;
};

}  // namespace vantorel
