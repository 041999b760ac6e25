#pragma once

#include <cstdint>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace vantorel {

// Which sign of the formula's value is inside a region.
enum class TInsideSide : std::uint8_t { Below, Above };

// One inequality sign of a piece, as typed ("≤" is LessEqual).
enum class TInequality : std::uint8_t { Less, LessEqual, Greater, GreaterEqual };

// How a piece relates its sides: no inequality for an equation, one for a
// region, two pointing the same way for a band (a < F < b).
struct TFormulaRelation {
    std::vector<TInequality> Inequalities;

    bool IsRegion() const { return !Inequalities.empty(); }
    bool IsBand() const { return Inequalities.size() == 2; }
    // The sign of the boundary formula that is inside the region.
    TInsideSide Inside() const;
    // The relation as reported: "=" for an equation, else the signs in the
    // order typed, in ASCII: "<", ">=", and for a band both, as "<<=".
    std::string Text() const;
    // Whether the boundary part that the inequality numbered `which` (from
    // 0) makes is left out of the region, and so drawn dashed.
    bool Strict(std::size_t which) const;
    // Whether the band's two parts of the boundary are drawn alike.
    bool StrictAlike() const { return !IsBand() || Strict(0) == Strict(1); }

    friend bool operator==(const TFormulaRelation&, const TFormulaRelation&) = default;
};

// A piece read as a relation: its boundary formula, whose zeros are the
// curve drawn, and for a band whose parts are drawn differently, the two
// formulas whose zeros are each part.
struct TFormulaPiece {
    // "a = b" is a-(b), "a < b" and "a > b" likewise; "a < F < b" is
    // max((a)-(F),(F)-(b)), negative inside, and "a > F > b" is
    // min((a)-(F),(F)-(b)), positive inside.
    std::string Boundary;
    TFormulaRelation Relation;
    // For a band whose inequalities differ in strictness: (a)-(F) and (F)-(b).
    std::optional<std::array<std::string, 2>> Sides;
};

// Reads the relations of a piece. Throws Error when it holds more than one
// "=", "=" with an inequality, more than two inequalities, two that point
// different ways, or an inequality with nothing on one side.
TFormulaPiece ReadRelation(const std::string& piece);

}  // namespace vantorel
