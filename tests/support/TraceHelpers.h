#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "jit/EvaluatorBytes_64_Linux.h"
#include "model/DomainRecord.h"
#include "model/Drawing.h"
#include "tests/support/MessageOf.h"
#include "tracer/CompiledCurveFormula.h"
#include "tracer/FVantorelLine.h"

namespace vantorel::testing {

// A formula compiled as a Draw compiles it, with its p, q, r, s, t, u, v.
std::unique_ptr<TEvaluatorBytes_64> Compile(const std::string& formula,
                                            const std::array<double, 7>& parameters = {});

// The compiled formula as the tracer asks about it; `evaluator` must outlive
// it, and its codes be final.
std::unique_ptr<TCompiledCurveFormula> CurveFormulaOf(TEvaluatorBytes_64& evaluator);

// A domain with its derived fields.
TDomainRecord DomainOf(const DomainPoint& minCorner, const DomainPoint& maxCorner);

// The formulas drawn over the domain (by default -2 < x < 2, -2 < y < 2,
// 132 pixels a unit), then the retrace marks cleared and the drawing not
// modified, so that a test sees what a change sets.
std::unique_ptr<TDrawing> DrawnUnchanged(const std::string& formulas, const DomainPoint& minCorner = {-2, -2},
                                         const DomainPoint& maxCorner = {2, 2});

using Polyline = std::vector<DomainPoint>;

// Keeps what the tracer hands over in domain coordinates, with the window's
// range test.
class RecordingSink {
public:
    explicit RecordingSink(const TDomainRecord& domain) : Domain(domain) {}

    bool InRange(double& margin, const DomainPoint& point) { return Domain.InRange2DLine(margin, point); }
    void RecordNode(const DomainPoint& point, std::int32_t newBranch);

    InRangeMethod InRangeCallback() { return InRangeMethod::Bind<&RecordingSink::InRange>(*this); }
    RecordNodeMethod RecordNodeCallback() {
        return RecordNodeMethod::Bind<&RecordingSink::RecordNode>(*this);
    }

    std::vector<Polyline> Polylines;
    const TDomainRecord& Domain;
};

// The polylines of `formula` over `domain`, traced as a Draw traces it.
std::vector<Polyline> TraceAsDrawn(const std::string& formula, const TDomainRecord& domain,
                                   const std::array<double, 7>& parameters = {});

// The same with a tracer and evaluator of the caller's.
std::vector<Polyline> TraceAsDrawn(TVantorelLine& tracer, TEvaluatorBytes_64& evaluator,
                                   const TDomainRecord& domain);

// The polylines a tile's trace found, as it found them.
std::vector<Polyline> PolylinesOf(const TTilePolylines& output);

// Distance in panel pixels between two domain points.
double PixelDistance(const TDomainRecord& domain, const DomainPoint& a, const DomainPoint& b);

}  // namespace vantorel::testing
