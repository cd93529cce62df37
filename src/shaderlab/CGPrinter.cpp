/*
 * Turns the syntax tree of one shader stage into CG text, appended to a string that the caller
 * owns. A function registers its types and gets a fresh scope, then each expression in its body
 * reaches PrintExpression, which has the analyser type it and hands the result to Emit. Emit
 * recurses by node kind and passes down an SPlace: the parent operator, and whether the text may
 * still be written to. Declarations have to be recorded in source order, because later expressions
 * are typed from the symbols known so far. A false result stops the printing and leaves partial
 * text in the output.
 */
#include "shaderlab/CGPrinter.h"

#include "frontend/Grammar.h"
#include "generator/Messages.h"

namespace shaderengine {

using namespace gcommon;

// The references to the output, the stage's variables and the blend attributes are kept, not
// copied, so all of them must outlive the printer. The generator's block state must exist before
// this runs, as it is dereferenced here.
CCGPrinter::CCGPrinter(CShaderLabGenerator& generator, std::string& out, EShaderStage stage,
                       const std::shared_ptr<SShaderIO>& io, const AttributeMap& blendAttributes)
    : CCodePrinter(generator, generator, out),
      generator(generator),
      block(*generator.blockState),
      stage(stage),
      stageIO(io),
      blendAttributes(blendAttributes),
      analyser(*generator.GetCommonCompileParam(), block.symbols, scope) {}

bool CCGPrinter::PrintExcerpt(const NodePtr& node, ENodeType parentType, const NodePtr& parent,
                              const SFunctionScope& function, bool isBody, SCodeGenContext& context) {
    if (!node)
        return true;
    scope = function;
    startsAsLValue = context.isLValue;
    const SExpression& expression = analyser.Analyse(*node);
    context.isMatrix = expression.type.IsMatrix();

    // A column that is assigned to or indexed has no text apart from its parent's.
    const bool isTarget = parent && parent->left == node && (parentType == NODE_ASSIGN || parentType == NODE_ARR_INDEX);
    if (context.isLValue && isTarget && expression.IsMatrixColumn()) {
        // Printing the parent writes the whole of m[i] = v, so the flag tells the caller that the
        // assignment is already out.
        context.isAssignDone = true;
        return Print(parent);
    }
    return isBody && node->type == NODE_BLOCK ? PrintBody(node) : Print(node, parentType);
}

// Unless it is static, a CG global is a uniform, whose initialiser Unity ignores.
bool CCGPrinter::PrintGlobal(const NodePtr& statement) {
    const std::optional<SDeclaration> declaration = GetDeclaration(*statement);
    if (!declaration)
        return Print(statement);
    if (!CheckSize() || !PrintTerminated(declaration->hasInitialiser ? "static " : "", *statement))
        return false;
    // Recorded after printing, so the initialiser is analysed before the new name exists.
    block.symbols.DeclareGlobal(declaration->name, analyser.GetNamedType(declaration->typeName, declaration->isArray));
    return true;
}

bool CCGPrinter::PrintFunction(const SFunction& function) {
    generator.mapper.AssignUserFunction(function.name, function.returnType);
    const bool isMain = function.name == "main";
    // Declared ahead of the body, so that a call in the body finds the parameter and return types.
    if (!isMain)
        DeclareFunction(function);
    // The variable table is new for each function, so no local leaks into the next. The stage's
    // variables stay null until the header is out, and while they are, EmitVariable does not look
    // names up among the inputs and outputs.
    scope = {nullptr, std::make_shared<SShaderLabVariableTable>(), false};
    if (!(isMain ? PrintMainHeader() : PrintSignature(function)))
        return false;
    scope.io = stageIO;
    scope.inMain = isMain;
    return PrintBody(function.body);
}

bool CCGPrinter::PrintMainHeader() {
    if (stage != STAGE_VERTEX && stage != STAGE_FRAGMENT)
        return false;
    generator.AppendLine(out, stage == STAGE_VERTEX ? "v2f vert (appdata OrvInput)" : "f2s frag (v2f OrvInput)");
    return true;
}

bool CCGPrinter::PrintBody(const NodePtr& body) {
    // A helper function, or any function of a library, which has no stage variables, is printed as
    // it stands. Only main needs OrvOutput declared at its start and returned at its end, so its
    // braces are written here instead of by Print.
    if (!scope.inMain || !scope.io || !body || body->type != NODE_BLOCK)
        return Print(body);
    OpenBlock();
    if (!PrintMainPrologue() || !PrintStatements(body->children))
        return false;
    generator.AppendLine(out, "return OrvOutput;");
    CloseBlock();
    return true;
}

bool CCGPrinter::PrintMainPrologue() {
    if (stage == STAGE_FRAGMENT) {
        generator.AppendLine(out, "f2s OrvOutput;");
        return true;
    }
    if (stage != STAGE_VERTEX)
        return Fail(generator, "Invalid shader type.\n");

    // Unity skins the mesh itself, so every vertex follows bone 0 alone.
    for (const auto& [format, attribute] : blendAttributes) {
        if (!attribute || attribute->name.empty() || GetCGTypeName(attribute->type).empty())
            continue;
        // With indices (0, 0, 0, 0) and weights (1, 0, 0, 0), a blend over four bones comes to 1 *
        // bone 0 + 0 + 0 + 0.
        if (format == VERTEX_FORMAT_BLENDINDEX)
            generator.AppendLine(out, attribute->name, " = uint4(0, 0, 0, 0);");
        else if (format == VERTEX_FORMAT_BLENDWEIGHT)
            generator.AppendLine(out, attribute->name, " = float4(1.0, 0.0, 0.0, 0.0);");
    }
    generator.AppendLine(out, "v2f OrvOutput;");
    return true;
}

void CCGPrinter::PrintTypeName(const std::string& name) {
    out += GetTypeName(name);
}

std::string_view CCGPrinter::GetTypeName(const std::string& name) const {
    // A name that is no built-in type, such as a struct's, comes back as a view into the argument,
    // so the result must not outlive that string. DeclareVariable copies it for this reason.
    const EShaderDataType type = generator.GetCommonCompileParam()->GetValueTypeFromText(name);
    return type == DATA_TYPE_NONE ? name : GetCGTypeName(type);
}

void CCGPrinter::DeclareStruct(const SASTNode& node) {
    SStructType type;
    for (const NodePtr& statement : node.children) {
        if (const std::optional<SDeclaration> member = GetDeclaration(*statement))
            type.members.emplace(member->name, analyser.GetNamedType(member->typeName, member->isArray));
    }
    block.symbols.DeclareStruct(node.value, std::move(type));
    // The struct is entered as a function returning its own type, in the same mapper that
    // FindCallee and IsInScope ask about names.
    generator.mapper.AssignUserFunction(node.value, node.value);
}

void CCGPrinter::DeclareFunction(const SFunction& function) {
    std::vector<SValueType> parameters;
    for (const NodePtr& node : function.params) {
        if (const std::optional<SDeclaration> parameter = GetDeclaration(*node))
            parameters.push_back(analyser.GetNamedType(parameter->typeName, parameter->isArray));
    }
    block.symbols.DeclareFunction(function.name, parameters, analyser.GetNamedType(function.returnType));
}

void CCGPrinter::DeclareVariable(const SDeclaration& declaration) {
    const std::string& typeName = declaration.typeName;
    DeclareLocal(scope.vars, declaration.name,
                 {std::string(GetTypeName(typeName)), declaration.isArray, block.symbols.FindStruct(typeName)});
}

// A define among statements is expanded by the target. From here on, its name stands for a value of the body's type.
void CCGPrinter::NoteDirective(const SASTPreprocessor& directive) {
    const NodeList& args = directive.args;
    const auto define = [&](const SASTNode& name, const SASTNode& body) {
        if (directive.type == PP_DEFINE && name.type == NODE_VARIABLE)
            block.symbols.DeclareGlobal(name.value, analyser.Analyse(body).type);
    };
    // Only the body's type is recorded, so taking 2.0 for -2.0 loses nothing: both are scalars of
    // the same type.
    if (args.size() == 2)
        define(*args[0], *args[1]);
    else if (args.size() == 1 && args[0]->type == NODE_SUB)  // `#define K -2.0` is read as K - 2.0.
        define(*args[0]->left, *args[0]->right);
}

void CCGPrinter::EnterScope() {
    if (scope.vars)
        scope.vars->scopes.emplace_back();
}

void CCGPrinter::LeaveScope() {
    if (scope.vars)
        scope.vars->scopes.pop_back();
}

bool CCGPrinter::PrintExpression(const SASTNode& node, ENodeType parentType) {
    const SExpression& expression = analyser.Analyse(node);
    // CanRebuildMatrix compares addresses with this. For the statement m[i] = v the write is the
    // whole expression and may become a matrix assignment; inside x = (m[i] = v) it is not, and
    // its value is still needed.
    unusedValue = parentType == NODE_STATEMENT || parentType == kNoParent ? &expression : nullptr;
    const std::optional<SDeclaration> declaration = GetDeclaration(node);
    // In CG the x on the right of float x = f(x) would already be the new variable, so the value
    // is first computed into a temporary.
    if (declaration && declaration->hasInitialiser && node.left->type != NODE_SEMANTIC_DEC &&
        Mentions(node.right.get(), declaration->name))
        return EmitInitialiserFirst(expression, *declaration);
    return Emit(&expression, {parentType, startsAsLValue});
}

bool CCGPrinter::Emit(const SExpression* expression, SPlace place) {
    // An absent operand prints nothing and counts as success, which lets prefix and postfix
    // operators share the code for binary ones.
    if (!expression)
        return true;
    const SASTNode& node = *expression->node;
    switch (node.type) {
    case NODE_NUM:
    case NODE_BOOL:
        out += node.value;
        return true;
    case NODE_DATA_TYPE:
        PrintTypeName(node.value);
        return true;
    case NODE_VARIABLE:
        EmitVariable(node.value);
        return true;
    case NODE_FUNC_CALL:
        return expression->isConstructor ? EmitConstructor(*expression, place) : EmitCall(*expression, place);
    case NODE_ARR_INIT:
        return EmitArrayConstructor(*expression, place);
    case NODE_ARR_INDEX:
        return EmitIndex(*expression, place);
    case NODE_EQ:
    case NODE_NE:
        return EmitEquality(*expression, place);
    default:
        // A negation has no left operand, so it goes on to EmitOperator; EmitArithmetic walks down
        // left operands and needs one.
        if (IsArithmetic(node.type) && expression->left)
            return EmitArithmetic(*expression, place);
        return IsWrite(node.type) ? EmitWrite(*expression, place) : EmitOperator(*expression, place);
    }
}

bool CCGPrinter::EmitOperator(const SExpression& expression, SPlace place) {
    const ENodeType kind = expression.GetKind();
    // The right side of an assignment is only read, so m[i][j] there prints as transpose(m)[i][j].
    // On the left it must stay an element that can be stored to, m[j][i].
    const SPlace rightPlace = GetLevel(kind) == ELevel::Assignment ? SPlace::ValueOf(kind) : place.Under(kind);
    return PrintOperator(
        *expression.node, NeedsParentheses(expression, place), [&] { return Emit(expression.left, place.Under(kind)); },
        [&] { return Emit(expression.right, rightPlace); });
}

void CCGPrinter::EmitVariable(const std::string& name) {
    // The checks run in order and stop at the first match: built-in uniform, stage input, stage
    // output. A name that none of them claims is printed unchanged.
    printedName = name;
    if (!generator.CheckShaderLabBuiltInUniform(printedName, scope.vars) && scope.io &&
        !CShaderLabGenerator::CheckInputVariable(scope.inMain, printedName, scope.io->inputs))
        CShaderLabGenerator::CheckOutputVariable(scope.inMain, printedName, scope.io->outputs);
    out += printedName;
}

bool CCGPrinter::FindCallee(const SASTNode& call, std::string& cgName) const {
    // GLSL uses atan for both the one-argument and the two-argument form, while CG calls the
    // second atan2. A lookup by name alone cannot tell them apart, so the argument count decides.
    if (call.value != "atan" || call.children.size() != 1)
        return generator.mapper.CheckFunction(call.value, cgName);
    cgName = call.value;
    return true;
}

bool CCGPrinter::EmitCall(const SExpression& call, SPlace place) {
    const std::string& name = call.node->value;
    const bool isElementList = name == kArrayElementsCallee;
    if (isElementList)
        printedName.clear();
    else if (!FindCallee(*call.node, printedName))
        return FailOnUndefinedFunction(name);

    (out += printedName) += isElementList ? '{' : '(';
    // The callee's name has to be in the output by now, since printing the arguments overwrites
    // printedName.
    if (!EmitArguments(call, place))
        return false;
    out += isElementList ? '}' : ')';
    return true;
}

bool CCGPrinter::EmitArguments(const SExpression& call, SPlace place) {
    for (const SExpression* argument = call.left; argument; argument = argument->nextArgument) {
        if (argument != call.left)
            out += ", ";
        // The place keeps its isLValue, so in a call that is a statement, m[i][j] is passed as
        // m[j][i], which an inout parameter can write back to. An element of transpose(m) would be
        // a temporary.
        if (!Emit(argument, place.Under(kNoParent)))
            return false;
    }
    return true;
}

// float[2](a, b)  ->  {a, b}
bool CCGPrinter::EmitArrayConstructor(const SExpression& expression, SPlace place) {
    const size_t start = out.size();
    // The type is printed only to be dropped again: a failure in it still fails the whole, and the
    // text from start onwards is then discarded.
    if (!Emit(expression.left, place.Under(NODE_ARR_INIT)))
        return false;
    DiscardFrom(start);
    return Emit(expression.right, place.Under(NODE_ARR_INIT));
}

bool CCGPrinter::EmitWrapped(std::string_view opener, const SExpression* expression, std::string_view closer,
                             SPlace place) {
    // The opener and closer are written even around a null expression. If the expression fails,
    // the closer is left out.
    out += opener;
    if (!Emit(expression, place))
        return false;
    out += closer;
    return true;
}

bool CCGPrinter::NeedsParentheses(const SExpression& expression, SPlace place) {
    return CCodePrinter::NeedsParentheses(expression.GetKind(), expression.parenthesized, place.parent);
}

}  // namespace shaderengine
