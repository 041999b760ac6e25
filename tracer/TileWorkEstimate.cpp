#include "tracer/TileWorkEstimate.h"

#include "common/Error.h"

namespace vantorel {
namespace {

// Lattice intervals per seed cell side.
constexpr std::int32_t kEstimateDivisions = 2;

}  // namespace

std::vector<std::int64_t> EstimateTileWork(const TFramedFormula& formula, const TTracePlan& plan,
                                           const TTraceBudget& budget, const std::vector<TTraceTile>& tiles) {
    const std::int32_t sideX = kEstimateDivisions * plan.SeedCells[0] + 1;
    const std::int32_t sideY = kEstimateDivisions * plan.SeedCells[1] + 1;
    std::vector<double> values(static_cast<std::size_t>(sideX) * static_cast<std::size_t>(sideY), 0.0);
    const auto at = [&](std::int32_t i, std::int32_t j) -> double& {
        return values[static_cast<std::size_t>(i) * static_cast<std::size_t>(sideY) + static_cast<std::size_t>(j)];
    };
    // Rows not sampled before a cancel count as no sign change.
    for (std::int32_t i = 0; i < sideX && !budget.Cancelled(); ++i)
        for (std::int32_t j = 0; j < sideY; ++j) {
            const DomainPoint point{plan.DomainMin[0] + i * plan.SeedStep[0] / kEstimateDivisions,
                                    plan.DomainMin[1] + j * plan.SeedStep[1] / kEstimateDivisions};
            try {
                at(i, j) = formula.ValueAt(point);
            } catch (const Error&) {
                // Counts as no sign change.
            }
        }

    std::vector<std::int64_t> work;
    work.reserve(tiles.size());
    for (const TTraceTile& tile : tiles) {
        // Every tile's seed scan and completion pass cost about the same.
        std::int64_t changes = 1;
        for (std::int32_t i = kEstimateDivisions * tile.First[0]; i < kEstimateDivisions * tile.End[0]; ++i)
            for (std::int32_t j = kEstimateDivisions * tile.First[1]; j < kEstimateDivisions * tile.End[1]; ++j) {
                changes += at(i, j) * at(i + 1, j) < 0 ? 1 : 0;
                changes += at(i, j) * at(i, j + 1) < 0 ? 1 : 0;
            }
        work.push_back(changes);
    }
    return work;
}

}  // namespace vantorel
