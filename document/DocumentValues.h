#pragma once

#include <string>

#include "document/Document.h"
#include "document/DocumentLayout.h"
#include "model/ParameterTable.h"

namespace vantorel {

// Whether every domain and parameter field of a document holds a value the
// window would take, each read as the window reads it (FieldValue; a
// domain field as Draw It reads it, without control characters). Throws
// Error for the first that does not, in the document's order, naming its
// line from `lineOf` and its field: "line 5 (x minimum): You mispelled a
// function or variable".
void CheckDocumentValues(const TDocument& document, const TFieldLines& lineOf);

// The sixteen parameter values of a document whose values were checked.
TParameterTable DocumentParameterValues(const TDocument& document);

}  // namespace vantorel
