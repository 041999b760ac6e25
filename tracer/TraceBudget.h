#pragma once

#include <atomic>
#include <cstdint>

namespace vantorel {

// Steps of curve following in one trace, over all walks and shared by its
// tiles as their seed cells: far more than the longest curve a 528-cell grid
// can hold needs (about 280,000 steps), so it only ends walks that would go
// on without end.
constexpr std::int64_t kMaxStepsPerTrace = 2'000'000;

// What a tile's trace may still do: steps left of its share of the trace's
// budget, and whether the trace is still wanted at all.
class TTraceBudget {
public:
    // The flag that, set from any thread, says the trace is no longer
    // wanted; kept for every later trace; nullptr for none.
    void SetCancelRequest(const std::atomic<bool>* cancelRequest) { CancelRequest = cancelRequest; }

    void Reset(std::int64_t steps) { StepsLeft = steps; }

    bool Cancelled() const { return CancelRequest != nullptr && CancelRequest->load(std::memory_order_relaxed); }

    // Counts a step of curve following; false when the budget is spent or
    // the trace is cancelled.
    bool MayStep() { return --StepsLeft >= 0 && !Cancelled(); }

    // Whether the budget is spent.
    bool Spent() const { return StepsLeft <= 0; }

private:
    std::int64_t StepsLeft = 0;
    const std::atomic<bool>* CancelRequest = nullptr;
};

}  // namespace vantorel
