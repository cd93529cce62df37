/*
 * Records what a CG block declares and answers lookups by name, so that the types of expressions
 * can be told. Globals, and overloads of one shape, are merged by GetCommonType when they are
 * declared again, which gives up a type rather than guess. Locals live in a separate table of
 * nested scopes, filled by DeclareLocal and searched from the innermost scope outwards by
 * FindLocal.
 */
#include "shaderlab/Symbols.h"

#include <algorithm>

#include "util/Lookup.h"

namespace shaderengine {

namespace {

std::vector<SValueType> GetShape(std::vector<SValueType> signature) {
    std::transform(signature.begin(), signature.end(), signature.begin(), ToFloat);
    return signature;
}

// A float and a float4x4 give a float that remembers the matrix, int followed by float gives
// float, and float2 with float3 gives no type. Once there is no type, later merges do not bring
// one back.
SValueType GetCommonType(const SValueType& a, const SValueType& b) {
    const SValueType& scalar = b.IsScalar() ? b : a;
    const SValueType& other = b.IsScalar() ? a : b;
    if (scalar.IsScalar() && (other.IsScalar() || other.IsMatrix()))
        return OrMatrixOf(scalar, other);
    return a != b ? SValueType() : a;
}

template <class Key>
void EnterOrMerge(std::map<Key, SValueType>& types, const Key& key, const SValueType& type) {
    SValueType& entered = types.try_emplace(key, type).first->second;
    entered = GetCommonType(entered, type);
}

}  // namespace

const SValueType* CSymbols::SOverloads::Resolve(const Signature& arguments) const {
    // Exact types go first, so f(int) is told from f(float); after that a float2 argument can
    // still find an overload declared with int2.
    const SValueType* exact = util::Find(results, arguments);
    return exact ? exact : util::Find(resultsByShape, GetShape(arguments));
}

void CSymbols::DeclareGlobal(const std::string& name, const SValueType& type) {
    EnterOrMerge(globals, name, type);
}

void CSymbols::DeclareStruct(const std::string& name, SStructType type) {
    structs.emplace(name, std::move(type));
}

void CSymbols::DeclareFunction(const std::string& name, const SOverloads::Signature& parameters,
                               const SValueType& result) {
    SOverloads& overloads = functions[name];
    // This has to be read before the result is entered below, since the first overload has nothing
    // to differ from. After one difference the common result stays untold.
    const bool differs = !overloads.results.empty() && overloads.commonResult != result;
    overloads.commonResult = differs ? SValueType() : result;
    overloads.results[parameters] = result;
    EnterOrMerge(overloads.resultsByShape, GetShape(parameters), result);
}

SValueType CSymbols::GetGlobalType(const std::string& name) const {
    return util::FindOr(globals, name, {});
}

const SStructType* CSymbols::FindStruct(const std::string& name) const {
    return util::Find(structs, name);
}

const CSymbols::SOverloads* CSymbols::FindFunction(const std::string& name) const {
    return util::Find(functions, name);
}

void DeclareLocal(const VariableTablePtr& vars, const std::string& name, SLocalVariable variable) {
    if (!vars)
        return;
    if (vars->scopes.empty())
        vars->scopes.emplace_back();
    const auto [entry, isNew] = vars->scopes.back().try_emplace(name);
    // A float declared after a float4x4 of the same name keeps that matrix in orMatrix, so the old
    // entry must be read before it is overwritten.
    if (!isNew)
        variable.orMatrix = OrMatrixOf(GetLocalType(variable), GetLocalType(entry->second)).orMatrix;
    entry->second = std::move(variable);
}

SValueType GetLocalType(const SLocalVariable& variable) {
    return {GetTypeOfCGName(variable.cgType), variable.isArray, variable.structType, variable.orMatrix};
}

const SLocalVariable* FindLocal(const VariableTablePtr& vars, const std::string& name) {
    if (!vars)
        return nullptr;
    for (auto scope = vars->scopes.rbegin(); scope != vars->scopes.rend(); ++scope) {
        if (const auto* entry = util::Find(*scope, name))
            return entry;
    }
    return nullptr;
}

}  // namespace shaderengine
