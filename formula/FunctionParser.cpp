#include "common/Error.h"
#include "formula/Characters.h"
#include "formula/ConstTableLayout.h"
#include "formula/FunctionParserBytes_64_Linux.h"
#include "formula/Limits.h"
#include "formula/ParserMessages.h"

namespace vantorel {
namespace {

constexpr std::string_view kAllowedLetters = "PQRSTUVWXYZ";

bool AllAllowed(const std::string& letters) {
    return letters.find_first_not_of(kAllowedLetters) == std::string::npos;
}

}  // namespace

TFunctionParserBytes_64::TFunctionParserBytes_64() : ConstTable(32, 0.0) {
    std::copy(kGuardValues.begin(), kGuardValues.end(), ConstTable.begin());
}

void TFunctionParserBytes_64::Parse(const std::string& formula, const std::string& variables,
                                    const std::string& parameters) {
    UsedLetters.reset();
    Text = formula;
    Variables = UpperCase(variables);
    NumVars = static_cast<std::int32_t>(Variables.size());
    if (!AllAllowed(Variables)) throw Error(kBadVariables);

    Parameters = UpperCase(parameters);
    NumParams = static_cast<std::int32_t>(Parameters.size());
    const std::int32_t lastParamCell = ParameterCell(NumParams - 1);
    if (lastParamCell > kHighestCell || !AllAllowed(Parameters) ||
        Parameters.find_first_of(Variables) != std::string::npos)
        throw Error(kBadParameterSet);
    Letters = Variables + Parameters;

    LastParamCell = static_cast<std::uint16_t>(lastParamCell);
    if (ConstTable.size() <= LastParamCell) ConstTable.resize(LastParamCell + 20u, 0.0);
    std::fill(ConstTable.begin() + kFirstParameterCell, ConstTable.begin() + LastParamCell + 1, 0.0);
    LastCell = LastParamCell;

    Normalize();
    TokenStore.assign(6 * NormalText.size(), 0);
    Tokens = {-1, static_cast<std::int32_t>(TokenStore.size()) - 1, TokenStore.data()};
    struct TokenStorageRelease {
        TFunctionParserBytes_64& parser;
        ~TokenStorageRelease() {
            parser.Tokens.Data = nullptr;
            ByteArray().swap(parser.TokenStore);
        }
    } release{*this};

    Tokenize();
    NormalText.clear();
    CheckSyntax();
    ExpandPowers();
    ConvertToPostfix();
    MeasureDepth();
    if (LastCell + 2 * MaxDepth > kHighestCell) throw Error(kTooManyNumbers);
    ConstTable.resize(static_cast<std::size_t>(LastCell + 2 * MaxDepth + 1));
    MidWorkCell = static_cast<std::uint16_t>(LastCell + MaxDepth);
}

}  // namespace vantorel
