#include "document/DocumentValues.h"

#include <array>

#include "common/Error.h"
#include "model/DomainRecord.h"
#include "model/FieldValue.h"
#include "model/FormulaPieces.h"
#include "model/ParameterNames.h"

namespace vantorel {
namespace {

// In the order of the domain fields: the index is a field's distance from the first of them.
constexpr std::array<const char*, kDomainFields> kDomainFieldNames{"x minimum", "x maximum", "y minimum",
                                                                  "y maximum"};

std::string FieldNameOf(std::int32_t field) {
    return field < kFirstParameterField ? kDomainFieldNames[field - kFirstDomainField]
                                        : ParameterName(ParameterOfField(field));
}

}  // namespace

TFieldProblems DocumentProblems(const TDocument& document) {
    TFieldProblems problems;
    std::array<double, kDomainFields> bounds{};
    for (std::int32_t field = kFirstDomainField; field < kDocumentFields; ++field) {
        const std::string& text = document.Fields[field];
        try {
            const double value = FieldValue(field < kFirstParameterField ? TrimControls(text) : text);
            if (field < kFirstParameterField) bounds[static_cast<std::size_t>(field - kFirstDomainField)] = value;
        } catch (const Error& error) {
            problems[field] = error.what();
        }
    }
    const auto holds = [&](std::int32_t field) { return problems[field].empty(); };
    if (holds(kFirstDomainField) && holds(kFirstDomainField + 1) && holds(kFirstDomainField + 2) &&
        holds(kFirstDomainField + 3)) {
        // Told at the minimum of the axis it names.
        const TDomainRecord domain({bounds[0], bounds[2]}, {bounds[1], bounds[3]});
        if (const std::optional<TDomainProblem> problem = domain.Problem())
            problems[kFirstDomainField + 2 * problem->Axis] = problem->Message;
    }
    return problems;
}

std::string FirstProblem(const TFieldProblems& problems, const TFieldLines& lineOf) {
    for (std::int32_t field = kFirstDomainField; field < kDocumentFields; ++field)
        if (!problems[field].empty())
            return "line " + std::to_string(lineOf[field]) + " (" + FieldNameOf(field) + "): " + problems[field];
    return "";
}

void CheckDocumentValues(const TDocument& document, const TFieldLines& lineOf) {
    if (const std::string problem = FirstProblem(DocumentProblems(document), lineOf); !problem.empty())
        throw Error(problem);
}

std::string ReadBackProblem(const TDocument& document) {
    std::string content;
    for (const std::string& line : DocumentLines(document)) content += line + '\n';
    TReadDocument read;
    try {
        read = ReadDocumentLines(TTextLines(content));
    } catch (const Error&) {
        return "";
    }
    return FirstProblem(DocumentProblems(read.Document), read.LineOf);
}

TParameterTable DocumentParameterValues(const TDocument& document, const TFieldProblems& problems) {
    TParameterTable values;
    for (const TParamAddress a : kParametersInOrder)
        if (const std::int32_t field = FieldOfParameter(a); problems[field].empty())
            values.Value(a.Group, a.Index) = FieldValue(document.Fields[field]);
    return values;
}

}  // namespace vantorel
