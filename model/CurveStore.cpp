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
            curve.Last = -1;
            curve.Wires.assign(kInitialWires, Wire{});
            for (Wire& wire : curve.Wires) wire.Points.resize(kInitialPoints);
        }
        return;
    }
    WireArray& curve = Curve(index);
    for (Wire& wire : curve.Wires) wire.Last = -1;
    curve.Last = -1;
}

void TCurveStore::RecordNode(std::int32_t formula, const DomainPoint& point, std::int32_t newBranch) {
    WireArray& curve = Curve(formula);
    if (newBranch == 1) {
        ++curve.Last;
        // New wires come empty (Last -1).
        if (curve.Last >= static_cast<std::int32_t>(curve.Wires.size()))
            curve.Wires.resize(curve.Last + kWireGrowth);
    }
    Wire& wire = curve.Wires[curve.Last];
    ++wire.Last;
    if (wire.Last >= static_cast<std::int32_t>(wire.Points.size()))
        wire.Points.resize(wire.Last + kPointGrowth);
    wire.Points[wire.Last] = Domain.FromDomainToPanelF(point);
}

}  // namespace vantorel
