#pragma once

#include <array>
#include <string>

#include "document/Document.h"
#include "document/DocumentLayout.h"
#include "model/ParameterTable.h"

namespace vantorel {

// What keeps each domain and parameter field of a document from being taken
// as the window takes it: "" for a field that holds a value; else
// FieldValue's message (a domain field read as Draw It reads it, without
// control characters), or, at an axis's minimum, why the two bounds make no
// range the panel can draw (the messages of a Draw). The formula field
// never has one.
using TFieldProblems = std::array<std::string, kDocumentFields>;
TFieldProblems DocumentProblems(const TDocument& document);

// The first problem in the document's order, named by its line from
// `lineOf` and its field: "line 5 (x minimum): You mispelled a function or
// variable"; "" when there is none.
std::string FirstProblem(const TFieldProblems& problems, const TFieldLines& lineOf);

// Throws Error with the first problem of the document, when it has one.
void CheckDocumentValues(const TDocument& document, const TFieldLines& lineOf);

// The line each field is written on in the current layout.
TFieldLines WrittenLines();

// The sixteen parameter values of a document; 0 for a field with a problem,
// which holds no value.
TParameterTable DocumentParameterValues(const TDocument& document, const TFieldProblems& problems);

}  // namespace vantorel
