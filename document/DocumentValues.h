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

// The first problem of the document as the next Open reads it once it is
// written (an empty field as " "), named by its line there; "" when every
// field reads back. A line too long to be read is WriteDocument's to refuse.
std::string ReadBackProblem(const TDocument& document);

// The sixteen parameter values of a document; 0 for a field with a problem,
// which holds no value.
TParameterTable DocumentParameterValues(const TDocument& document, const TFieldProblems& problems);

}  // namespace vantorel
