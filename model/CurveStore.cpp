#include "model/CurveStore.h"

namespace vantorel {
namespace {

constexpr std::size_t kInitialWires = 20;
constexpr std::size_t kInitialPoints = 200;
constexpr std::int32_t kWireGrowth = 10;
constexpr std::int32_t kPointGrowth = 50;

}  // namespace

TCurveStore::TCurveStore(const TDomainRecord& domain) : Domain(domain) { InitializeCurves(true, 0); }

void TCurveStore::InitializeCurves(bool all, std::int32_t index) {
    if (all) {
        for (WireArray& curve : Curves) {
            curve.Count = -1;
            curve.Wires.assign(kInitialWires, Wire{});
            for (Wire& wire : curve.Wires) wire.Points.resize(kInitialPoints);
        }
        return;
    }
    WireArray& curve = Curve(index);
    for (Wire& wire : curve.Wires) wire.Count = -1;
    curve.Count = -1;
}

void TCurveStore::RecordNode(std::int32_t formula, const DomainPoint& point, std::int32_t newBranch) {
    WireArray& curve = Curve(formula);
    if (newBranch == 1) {
        ++curve.Count;
        // New wires come empty (Count -1).
        if (curve.Count >= static_cast<std::int32_t>(curve.Wires.size()))
            curve.Wires.resize(curve.Count + kWireGrowth);
    }
    Wire& wire = curve.Wires[curve.Count];
    ++wire.Count;
    if (wire.Count >= static_cast<std::int32_t>(wire.Points.size()))
        wire.Points.resize(wire.Count + kPointGrowth);
    wire.Points[wire.Count] = Domain.FromDomainToPanelF(point);
}

}  // namespace vantorel
