#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "common/ByteArray.h"

namespace vantorel {

// Finds the row of a token table (the functions', the operations') by the
// byte code of its token in one lookup.
template <class Id>
class RowsByCode {
public:
    // The table's rows each name their Id and Code; the table has one row
    // per Id, in its order, and no two rows share a code.
    template <class Info, std::size_t N>
    consteval explicit RowsByCode(const std::array<Info, N>& table) {
        static_assert(N < 128, "a row fits a signed byte");
        Rows.fill(kNoRow);
        for (std::size_t k = 0; k < N; ++k) {
            if (table[k].Id != static_cast<Id>(k)) throw "one row per Id, in its order";
            if (Rows[table[k].Code] != kNoRow) throw "two rows share a code";
            Rows[table[k].Code] = static_cast<std::int8_t>(k);
        }
    }

    // The Id whose row has the code, if any.
    constexpr std::optional<Id> Find(Byte code) const {
        const std::int8_t row = Rows[code];
        if (row == kNoRow) return std::nullopt;
        return static_cast<Id>(row);
    }

private:
    static constexpr std::int8_t kNoRow = -1;
    std::array<std::int8_t, 256> Rows{};
};

}  // namespace vantorel
