#include "jit/CompilableCheck.h"

#include "jit/CodeCompiler.h"
#include "jit/CodeKind.h"

namespace vantorel {

namespace {

// A kind's rooms without its templates: the walk spills and reloads as
// that kind's would.
class RoomsOnly final : public CodeKind {
public:
    explicit RoomsOnly(TokenCode TokenCodes::*column) : Column(column) {}

    std::int32_t Room(const PostfixToken& token) const override { return RoomOf(token, Column); }
    void Append(const PostfixToken&, Generator&) const override {}

private:
    TokenCode TokenCodes::*Column;
};

}  // namespace

void CheckCompilable(const CodeSource& source) {
    for (TokenCode TokenCodes::*column : {&TokenCodes::Value, &TokenCodes::FirstOrder, &TokenCodes::SecondOrder}) {
        Generator walker;
        WalkPostfix(source, RoomsOnly{column}, walker);
    }
}

}  // namespace vantorel
