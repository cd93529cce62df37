// A CG constructor wants every component spelled out, and fills a matrix by rows. GLSL fills it by columns, and
// converts a single argument.
#include "shaderlab/CGPrinter.h"
#include "util/Text.h"

namespace shaderengine {

using namespace gcommon;

bool CCGPrinter::EmitConstructor(const SExpression& call, SPlace place) {
    if (!call.HasOneArgument())
        return EmitConstructorCall(call, 1, place);
    const SValueType& source = call.left->type;
    if (source.IsMatrix())
        return EmitFromMatrix(call, place);
    if (!source.IsVector())
        return EmitFromScalar(call, place);
    const bool dropsComponents = GetComponentCount(call.type.base) < source.GetDimension();
    return dropsComponents ? EmitCast(call, place) : EmitConstructorCall(call, 1, place);
}

// mat2(a, b)  ->  transpose(float2x2(a, b))
bool CCGPrinter::EmitConstructorCall(const SExpression& call, int copies, SPlace place) {
    util::Append(out, call.type.IsMatrix() ? "transpose(" : "", GetCGTypeName(call.type.base), "(");
    for (int i = 0; i < copies; ++i) {
        out += i == 0 ? "" : ", ";
        if (!CheckSize() || !EmitArguments(call, place))
            return false;
    }
    out += call.type.IsMatrix() ? "))" : ")";
    return true;
}

// Also serves an argument whose type cannot be told.
// vec3(s)  ->  float3(s, s, s)        vec3(f(s))  ->  ((float3)(f(s)))        mat4(f(s))  ->  orvMat4FromScalar(f(s))
bool CCGPrinter::EmitFromScalar(const SExpression& call, SPlace place) {
    const SExpression& argument = *call.left;
    // Copies would repeat an effect, and copies of copies would grow exponentially.
    const bool mayCopy = !argument.traits.HasEffect() && !argument.traits.conversion;
    if (!mayCopy && !call.type.IsScalar())
        return call.type.IsMatrix() ? EmitConversion(call.type.base, DATA_TYPE_FLOAT, call, place)
                                    : EmitCast(call, place);
    if (call.type.IsMatrix() && argument.type.IsScalar())
        return EmitDiagonal(call, place);
    return EmitConstructorCall(call, GetComponentCount(call.type.base), place);
}

// mat2(s)  ->  float2x2(s, 0.0, 0.0, s)
bool CCGPrinter::EmitDiagonal(const SExpression& call, SPlace place) {
    const int size = call.type.GetDimension();
    out += GetCGTypeName(call.type.base);
    for (int i = 0; i < size * size; ++i) {
        out += i == 0 ? "(" : ", ";
        if (i / size != i % size)
            out += "0.0";
        else if (!EmitArguments(call, place))
            return false;
    }
    out += ')';
    return true;
}

// mat3(m4)  ->  ((float3x3)(m4))        mat4(m3)  ->  orvMat4FromMat3(m3)        vec4(m2)  ->  orvVec4FromMat2(m2)
bool CCGPrinter::EmitFromMatrix(const SExpression& call, SPlace place) {
    const SValueType& source = call.left->type;
    if (call.type.IsMatrix() && call.type.GetDimension() <= source.GetDimension())
        return EmitCast(call, place);
    if (call.type.IsMatrix() || call.type.base == DATA_TYPE_VEC4)
        return EmitConversion(call.type.base, source.base, call, place);

    util::Append(out, "((", GetCGTypeName(call.type.base), ")");
    if (!EmitConversion(DATA_TYPE_VEC4, source.base, call, place))
        return false;
    out += ')';
    return true;
}

// A cast spreads a scalar, and keeps the leading components of a vector or the upper left corner of a matrix.
bool CCGPrinter::EmitCast(const SExpression& call, SPlace place) {
    util::Append(out, "((", GetCGTypeName(call.type.base), ")");
    return EmitWrapped("(", call.left, "))", place.Under(kNoParent));
}

bool CCGPrinter::EmitConversion(EShaderDataType target, EShaderDataType source, const SExpression& call, SPlace place) {
    out += block.helpers.GetConversion(target, source);
    return EmitWrapped("(", call.left, ")", place.Under(kNoParent));
}

}  // namespace shaderengine
