#pragma once

#include <array>
#include <cstdint>

#include "common/Wire.h"
#include "model/DomainRecord.h"
#include "model/FormulaRelation.h"
#include "model/RegionShade.h"

namespace vantorel {

// The most formulas drawn at once.
constexpr int kMaxFormulas = 4;

// The traced polylines of every formula in panel coordinates, and the shade
// of each region, kept between
// traces so that formulas that are not retraced are drawn again as they were.
// The arrays only grow: once a trace has grown them, the next ones of the
// same size allocate nothing.
class TCurveStore {
public:
    // Reads the panel map of `domain`, which must outlive the store.
    explicit TCurveStore(const TDomainRecord& domain);

    // all: every formula gets 20 empty wires of 200 points. Otherwise only
    // formula `index` (1..4) is emptied, keeping its memory.
    void InitializeCurves(bool all, std::int32_t index);

    // Records a point of formula 1..4: newBranch 1 starts a polyline at the
    // point, 0 appends the point to the current one. Traces of different
    // formulas may record at the same time.
    void RecordNode(std::int32_t formula, const DomainPoint& point, std::int32_t newBranch);

    // The tracer's point sink for formula CurrentCurve.
    void RecordNodeLine(const DomainPoint& point, std::int32_t newBranch) {
        RecordNode(Current, point, newBranch);
    }
    // The formula (1..4) that RecordNodeLine extends.
    std::int32_t CurrentCurve() const { return Current; }
    void SetCurrentCurve(std::int32_t formula) { Current = formula; }

    // The polylines of formula 1..4.
    WireArray& Curve(std::int32_t formula) { return Curves[formula - 1]; }
    const WireArray& Curve(std::int32_t formula) const { return Curves[formula - 1]; }

    // The shade of formula 1..4, empty when it is no region.
    TRegionShade& Shade(std::int32_t formula) { return Shades[formula - 1]; }
    const TRegionShade& Shade(std::int32_t formula) const { return Shades[formula - 1]; }

    // The relation formula 1..4's curve was traced for: how it is drawn
    // goes with the curve, not with a text typed since.
    TFormulaRelation& Relation(std::int32_t formula) { return Relations[formula - 1]; }
    const TFormulaRelation& Relation(std::int32_t formula) const { return Relations[formula - 1]; }

private:
    std::array<WireArray, kMaxFormulas> Curves;
    std::array<TRegionShade, kMaxFormulas> Shades;
    std::array<TFormulaRelation, kMaxFormulas> Relations;
    std::int32_t Current = 1;
    const TDomainRecord& Domain;
};

// The point sink of one formula's trace.
struct TCurveSink {
    TCurveStore* Store = nullptr;
    std::int32_t Formula = 1;

    void RecordNode(const DomainPoint& point, std::int32_t newBranch) { Store->RecordNode(Formula, point, newBranch); }
};

}  // namespace vantorel
