#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "model/FormulaLooks.h"
#include "model/FormulaPieces.h"
#include "model/ParameterAddress.h"
#include "model/ParameterRange.h"

namespace vantorel {

// A document keeps the user's input, not the picture: the texts of the
// formula memo, the four domain fields and the sixteen parameter fields,
// exactly as the fields show them, how each formula is shown, the ranges
// of the parameters' meters, as typed, and whether the axes' scales are
// locked 1:1. Fields
// are numbered in the order the document lists them.
constexpr std::int32_t kDocumentFields = 21;
constexpr std::int32_t kFormulaField = 0;
// xMin, xMax, yMin, yMax.
constexpr std::int32_t kFirstDomainField = 1;
constexpr std::int32_t kDomainFields = 4;
// p, q, r, s, then the t, u, v of formulas 1..4.
constexpr std::int32_t kFirstParameterField = kFirstDomainField + kDomainFields;
constexpr std::int32_t kParameterFields = kDocumentFields - kFirstParameterField;
static_assert(kParameterFields == kParameterCount);

// A domain or parameter field's text is at most this long, in the window and
// in a document; a longer one is no value a person types.
constexpr std::size_t kMaxFieldText = 4096;

// The longest text the field takes: the formula text's limit for the memo.
constexpr std::size_t FieldLimit(std::int32_t field) { return field == kFormulaField ? kMaxFormulaText : kMaxFieldText; }

// The typed texts of each parameter's range by list position; none for a
// meter with its own scale.
using TDocumentRanges = std::array<std::optional<TRangeTexts>, kParameterCount>;

struct TDocument {
    std::array<std::string, kDocumentFields> Fields;
    TFormulaLooks Looks{};
    TDocumentRanges Ranges{};
    bool EqualScales = false;

    friend bool operator==(const TDocument&, const TDocument&) = default;
};

// The field that holds the text of parameter [g][i].
constexpr std::int32_t FieldOfParameter(TParamAddress address) { return kFirstParameterField + ListPosition(address); }

// The parameter whose text a parameter field holds.
constexpr TParamAddress ParameterOfField(std::int32_t field) { return ParameterAtPosition(field - kFirstParameterField); }

}  // namespace vantorel
