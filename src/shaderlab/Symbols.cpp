#include "shaderlab/Symbols.h"

#include <algorithm>

#include "util/Lookup.h"

namespace shaderengine {

namespace {

std::vector<SValueType> GetShape(std::vector<SValueType> signature) {
    std::transform(signature.begin(), signature.end(), signature.begin(), ToFloat);
    return signature;
}

template <class Key>
void EnterOrForget(std::map<Key, SValueType>& types, const Key& key, const SValueType& type) {
    SValueType& entered = types.try_emplace(key, type).first->second;
    if (entered != type)
        entered = {};
}

}  // namespace

const SValueType* CSymbols::SOverloads::Resolve(const Signature& arguments) const {
    const SValueType* exact = util::Find(results, arguments);
    return exact ? exact : util::Find(resultsByShape, GetShape(arguments));
}

void CSymbols::DeclareGlobal(const std::string& name, const SValueType& type) {
    EnterOrForget(globals, name, type);
}

void CSymbols::DeclareStruct(const std::string& name, SStructType type) {
    structs.emplace(name, std::move(type));
}

void CSymbols::DeclareFunction(const std::string& name, const SOverloads::Signature& parameters,
                               const SValueType& result) {
    SOverloads& overloads = functions[name];
    const bool differs = !overloads.results.empty() && overloads.commonResult != result;
    overloads.commonResult = differs ? SValueType() : result;
    overloads.results[parameters] = result;
    EnterOrForget(overloads.resultsByShape, GetShape(parameters), result);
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
    vars->scopes.back().insert_or_assign(name, std::move(variable));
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
