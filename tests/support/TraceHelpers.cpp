#include "support/TraceHelpers.h"

#include <cmath>

#include "formula/FunctionParserBytes_64_Linux.h"
#include "model/Drawing.h"
#include "model/ParameterAddress.h"

namespace vantorel::testing {

std::unique_ptr<TEvaluatorBytes_64> Compile(const std::string& formula,
                                            const std::array<double, 7>& parameters) {
    TFunctionParserBytes_64 parser;
    parser.Parse(formula, "xy", kParameterLetters);
    auto evaluator = std::make_unique<TEvaluatorBytes_64>();
    evaluator->LoadFromParser(parser);
    evaluator->SetParameters(parameters);
    return evaluator;
}

std::unique_ptr<TCompiledCurveFormula> CurveFormulaOf(TEvaluatorBytes_64& evaluator) {
    auto formula = std::make_unique<TCompiledCurveFormula>();
    formula->Load(evaluator);
    return formula;
}

std::unique_ptr<TDrawing> DrawnUnchanged(const std::string& formulas, const DomainPoint& minCorner,
                                         const DomainPoint& maxCorner) {
    auto drawing = std::make_unique<TDrawing>();
    drawing->Draw(minCorner, maxCorner, formulas);
    drawing->Mark({});
    return drawing;
}

TDomainRecord DomainOf(const DomainPoint& minCorner, const DomainPoint& maxCorner) {
    // The axes stay at the origin, wherever the domain lies.
    return TDomainRecord(minCorner, maxCorner).WithAxesAt({0, 0});
}

void RecordingSink::RecordNode(const DomainPoint& point, std::int32_t newBranch) {
    if (newBranch == 1) Polylines.emplace_back();
    Polylines.back().push_back(point);
}

std::vector<Polyline> TraceAsDrawn(const std::string& formula, const TDomainRecord& domain,
                                   const std::array<double, 7>& parameters) {
    const auto evaluator = Compile(formula, parameters);
    const auto tracer = std::make_unique<TVantorelLine>();
    return TraceAsDrawn(*tracer, *evaluator, domain);
}

std::vector<Polyline> TraceAsDrawn(TVantorelLine& tracer, TEvaluatorBytes_64& evaluator,
                                   const TDomainRecord& domain) {
    RecordingSink sink(domain);
    const auto formula = CurveFormulaOf(evaluator);
    tracer.TraceCurve(*formula, sink.InRangeCallback(), sink.RecordNodeCallback(), domain.TraceStep(),
                      domain.MinCorner(), domain.MaxCorner(), kDrawSeedGrid, kDrawCellGrid);
    return sink.Polylines;
}

std::vector<Polyline> PolylinesOf(const TTilePolylines& output) {
    std::vector<Polyline> polylines;
    for (std::int32_t n = 0; n < output.Count(); ++n)
        polylines.emplace_back(output.Points.begin() + output.Starts[n], output.Points.begin() + output.EndOf(n));
    return polylines;
}

double PixelDistance(const TDomainRecord& domain, const DomainPoint& a, const DomainPoint& b) {
    return std::hypot((a[0] - b[0]) * domain.PanelScale()[0], (a[1] - b[1]) * domain.PanelScale()[1]);
}

}  // namespace vantorel::testing
