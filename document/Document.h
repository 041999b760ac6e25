#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/FormulaPieces.h"
#include "model/ParameterAddress.h"

namespace vantorel {

// A document keeps the user's input, not the picture: the texts of the
// formula memo, the four domain fields and the sixteen parameter fields,
// exactly as the fields show them. Fields are numbered in the order the
// document lists them.
constexpr std::int32_t kDocumentFields = 21;
constexpr std::int32_t kFormulaField = 0;
// xMin, xMax, yMin, yMax.
constexpr std::int32_t kFirstDomainField = 1;
constexpr std::int32_t kDomainFields = 4;
// p, q, r, s, then the t, u, v of formulas 1..4.
constexpr std::int32_t kFirstParameterField = kFirstDomainField + kDomainFields;
constexpr std::int32_t kParameterFields = kDocumentFields - kFirstParameterField;

// A domain or parameter field's text is at most this long, in the window and
// in a document; a longer one is no value a person types.
constexpr std::size_t kMaxFieldText = 4096;

// The longest text the field takes: the formula text's limit for the memo.
constexpr std::size_t FieldLimit(std::int32_t field) { return field == kFormulaField ? kMaxFormulaText : kMaxFieldText; }

struct TDocument {
    std::array<std::string, kDocumentFields> Fields;

    friend bool operator==(const TDocument&, const TDocument&) = default;
};

// The field that holds the text of parameter [g][i].
constexpr std::int32_t FieldOfParameter(TParamAddress address) {
    const std::int32_t position =
        address.Group == 1 ? address.Index - 1 : kCommonParameters + kOwnParameters * (address.Group - 2) + address.Index - 1;
    return kFirstParameterField + position;
}

// The parameter whose text a parameter field holds.
constexpr TParamAddress ParameterOfField(std::int32_t field) {
    const std::int32_t position = field - kFirstParameterField;
    if (position < kCommonParameters) return {1, position + 1};
    const std::int32_t own = position - kCommonParameters;
    return {own / kOwnParameters + 2, own % kOwnParameters + 1};
}

}  // namespace vantorel
