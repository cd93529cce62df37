#pragma once

#include <map>
#include <string>
#include <vector>

#include "ZIRACompiler/ShaderLabGenerator.h"
#include "shaderlab/ValueType.h"

namespace shaderengine {

/// The types of what one CG block has declared so far outside its functions.
class CSymbols {
public:
    /// The functions of one name.
    struct SOverloads {
        using Signature = std::vector<SValueType>;

        std::map<Signature, SValueType> results;
        std::map<Signature, SValueType> resultsByShape;  ///< With integer parameters taken for floats.
        SValueType commonResult;                         ///< Cannot be told once two results differ.

        /// Null unless the arguments match an overload, exactly or in shape.
        const SValueType* Resolve(const Signature& arguments) const;
    };

    /// A name that is given two types, as under a conditional, has none that can be told, unless one is a scalar and
    /// the other a scalar or a matrix.
    void DeclareGlobal(const std::string& name, const SValueType& type);
    void DeclareStruct(const std::string& name, SStructType type);
    void DeclareFunction(const std::string& name, const SOverloads::Signature& parameters, const SValueType& result);

    bool IsGlobal(const std::string& name) const { return globals.count(name) != 0; }
    SValueType GetGlobalType(const std::string& name) const;
    const SStructType* FindStruct(const std::string& name) const;
    const SOverloads* FindFunction(const std::string& name) const;

private:
    std::map<std::string, SValueType> globals;
    std::map<std::string, SStructType> structs;
    std::map<std::string, SOverloads> functions;
};

/// Enters a name in the innermost scope, if there is a table. A second declaration there stands in another branch of a
/// conditional, and so replaces the first, but for SValueType::orMatrix.
void DeclareLocal(const VariableTablePtr& vars, const std::string& name, SLocalVariable variable);

SValueType GetLocalType(const SLocalVariable& variable);

/// The innermost declaration of a name, or null.
const SLocalVariable* FindLocal(const VariableTablePtr& vars, const std::string& name);

}  // namespace shaderengine
