#include "model/FormulaRelation.h"

#include <algorithm>
#include <string_view>

#include "common/Error.h"
#include "model/FormulaPieces.h"
#include "model/PieceMessages.h"

namespace vantorel {
namespace {

// A relation sign found in a piece: where it starts, how many bytes it
// takes, and which it is (none for "=").
struct TSign {
    std::size_t Start;
    std::size_t Length;
    std::optional<TInequality> Inequality;
};

constexpr std::string_view kLessEqualSign = "\xE2\x89\xA4";     // ≤
constexpr std::string_view kGreaterEqualSign = "\xE2\x89\xA5";  // ≥

std::vector<TSign> FindSigns(std::string_view piece) {
    std::vector<TSign> signs;
    for (std::size_t at = 0; at < piece.size();) {
        const std::string_view rest = piece.substr(at);
        const bool equalsFollows = rest.size() > 1 && rest[1] == '=';
        TSign sign{at, 1, std::nullopt};
        if (rest.starts_with(kLessEqualSign)) sign = {at, kLessEqualSign.size(), TInequality::LessEqual};
        else if (rest.starts_with(kGreaterEqualSign)) sign = {at, kGreaterEqualSign.size(), TInequality::GreaterEqual};
        else if (rest[0] == '<') sign = {at, equalsFollows ? 2u : 1u, equalsFollows ? TInequality::LessEqual : TInequality::Less};
        else if (rest[0] == '>')
            sign = {at, equalsFollows ? 2u : 1u, equalsFollows ? TInequality::GreaterEqual : TInequality::Greater};
        else if (rest[0] != '=') {
            ++at;
            continue;
        }
        signs.push_back(sign);
        at += sign.Length;
    }
    return signs;
}

bool PointsDown(TInequality inequality) {
    return inequality == TInequality::Less || inequality == TInequality::LessEqual;
}

std::string Difference(std::string_view a, std::string_view b) { return "(" + std::string(a) + ")-(" + std::string(b) + ")"; }

}  // namespace

TInsideSide TFormulaRelation::Inside() const {
    return PointsDown(Inequalities.front()) ? TInsideSide::Below : TInsideSide::Above;
}

std::string TFormulaRelation::Text() const {
    if (Inequalities.empty()) return "=";
    std::string text;
    for (const TInequality inequality : Inequalities) {
        text += PointsDown(inequality) ? "<" : ">";
        if (inequality == TInequality::LessEqual || inequality == TInequality::GreaterEqual) text += "=";
    }
    return text;
}

bool TFormulaRelation::Strict(std::size_t which) const {
    const TInequality inequality = Inequalities[which];
    return inequality == TInequality::Less || inequality == TInequality::Greater;
}

TFormulaPiece ReadRelation(const std::string& piece) {
    const std::vector<TSign> signs = FindSigns(piece);
    const auto equalsCount = std::count_if(signs.begin(), signs.end(), [](const TSign& s) { return !s.Inequality; });
    if (equalsCount > 1 && equalsCount == static_cast<std::ptrdiff_t>(signs.size())) throw Error(kSeveralEquals);
    if (equalsCount > 0 && signs.size() > 1) throw Error(kEqualsWithInequality);
    if (signs.size() > 2) throw Error(kSeveralInequalities);
    // An equation keeps the text it always had: "a = b" is a-(b).
    if (signs.empty()) return {piece, {}, std::nullopt};
    if (equalsCount == 1) {
        const TSign& equals = signs.front();
        return {piece.substr(0, equals.Start) + "-(" + piece.substr(equals.Start + 1) + ")", {}, std::nullopt};
    }

    std::vector<std::string_view> sides;
    std::size_t start = 0;
    for (const TSign& sign : signs) {
        sides.push_back(std::string_view(piece).substr(start, sign.Start - start));
        start = sign.Start + sign.Length;
    }
    sides.push_back(std::string_view(piece).substr(start));
    if (std::any_of(sides.begin(), sides.end(), [](std::string_view side) { return TrimControls(std::string(side)).empty(); }))
        throw Error(kEmptyRelationSide);

    TFormulaPiece read;
    for (const TSign& sign : signs) read.Relation.Inequalities.push_back(*sign.Inequality);
    if (!read.Relation.IsBand()) {
        read.Boundary = std::string(sides[0]) + "-(" + std::string(sides[1]) + ")";
        return read;
    }
    if (PointsDown(read.Relation.Inequalities[0]) != PointsDown(read.Relation.Inequalities[1]))
        throw Error(kBandPointsBothWays);
    // Inside a band both differences lie on the inside side of 0, so the
    // one farther out is on it too, and its zeros are the band's edges.
    const std::string lower = Difference(sides[0], sides[1]);
    const std::string upper = Difference(sides[1], sides[2]);
    read.Boundary = (read.Relation.Inside() == TInsideSide::Below ? "max(" : "min(") + lower + "," + upper + ")";
    if (!read.Relation.StrictAlike()) read.Sides = std::array<std::string, 2>{lower, upper};
    return read;
}

}  // namespace vantorel
