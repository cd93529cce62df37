#include "generator/shaderlab/Symbols.h"

#include <algorithm>

#include "util/Lookup.h"

namespace shaderengine {

const SValueType* CSymbols::SOverloads::Resolve(std::vector<SValueType> arguments) const {
    if (const SValueType* result = util::Find(resultsByParameters, arguments))
        return result;
    std::transform(arguments.begin(), arguments.end(), arguments.begin(), ToFloat);
    return util::Find(resultsByParameters, arguments);
}

void CSymbols::DeclareGlobal(const std::string& name, const SValueType& type) {
    SValueType& declared = globals.emplace(name, type).first->second;
    if (declared != type)
        declared = {};
}

void CSymbols::DeclareStruct(const std::string& name, SStructType type) {
    structs.emplace(name, std::move(type));
}

void CSymbols::DeclareFunction(const std::string& name, std::vector<SValueType> parameters, const SValueType& result) {
    SOverloads& overloads = functions[name];
    const bool differs = !overloads.resultsByParameters.empty() && overloads.commonResult != result;
    overloads.commonResult = differs ? SValueType() : result;
    overloads.resultsByParameters[std::move(parameters)] = result;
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

void DeclareLocal(const VariableTablePtr& vars, const std::string& name, std::string_view cgType, bool isArray) {
    if (!vars)
        return;
    if (vars->scopes.empty())
        vars->scopes.emplace_back();
    vars->scopes.back().insert_or_assign(name, std::pair(std::string(cgType), isArray));
}

const std::pair<std::string, bool>* FindLocal(const VariableTablePtr& vars, const std::string& name) {
    if (!vars)
        return nullptr;
    for (auto scope = vars->scopes.rbegin(); scope != vars->scopes.rend(); ++scope) {
        if (const auto* entry = util::Find(*scope, name))
            return entry;
    }
    return nullptr;
}

}  // namespace shaderengine
