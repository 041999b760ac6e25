#include "model/FormulaSnapshots.h"

#include <mutex>
#include <unordered_map>

#include "model/ParameterAddress.h"

namespace vantorel {

namespace {

// The snapshots somebody holds, by their text; an entry whose snapshot has
// gone is dropped when the next one is added.
class TSnapshotRegister {
public:
    std::shared_ptr<const TFormulaSnapshot> Find(const std::string& formula) {
        const std::lock_guard<std::mutex> guard(Lock);
        const auto found = Snapshots.find(formula);
        return found == Snapshots.end() ? nullptr : found->second.lock();
    }

    // The snapshot of the text: `made`, or the one another thread added
    // while this one parsed.
    std::shared_ptr<const TFormulaSnapshot> Add(const std::string& formula,
                                                std::shared_ptr<const TFormulaSnapshot> made) {
        const std::lock_guard<std::mutex> guard(Lock);
        std::erase_if(Snapshots, [](const auto& entry) { return entry.second.expired(); });
        const auto [entry, added] = Snapshots.try_emplace(formula, made);
        if (added) return made;
        if (std::shared_ptr<const TFormulaSnapshot> earlier = entry->second.lock()) return earlier;
        entry->second = made;
        return made;
    }

private:
    std::mutex Lock;
    std::unordered_map<std::string, std::weak_ptr<const TFormulaSnapshot>> Snapshots;
};

TSnapshotRegister& Register() {
    static TSnapshotRegister snapshots;
    return snapshots;
}

}  // namespace

std::shared_ptr<const TFormulaSnapshot> SnapshotOf(const std::string& formula, TFunctionParserBytes_64& parser) {
    if (std::shared_ptr<const TFormulaSnapshot> held = Register().Find(formula)) return held;
    // Parsed outside the lock: a long formula takes milliseconds.
    parser.Parse(formula, "xy", kParameterLetters);
    return Register().Add(formula, std::make_shared<const TFormulaSnapshot>(parser));
}

}  // namespace vantorel
