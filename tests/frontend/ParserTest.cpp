/*
 * Checks the parser by printing syntax trees as compact parenthesised text, so one string pins the
 * shape, order and operators of a whole parse. Dump deals with absent nodes and the parenthesis
 * mark, DumpBare picks a form by node type, and DumpList goes back to Dump for the children, so
 * the three recurse down the tree. The tests feed source to the statement, program and shader
 * entry points, then look at macro expansion, at how long a macro lives and at what a copied node
 * shares.
 */
#include "frontend/Grammar.h"
#include "support/Compiling.h"

namespace test {
namespace {

// Declared ahead because DumpList needs it, while its own definition reaches DumpList through
// DumpBare.
std::string Dump(const NodePtr& node);

// Each node adds a space and its dump, so an empty head gives text that begins with "( ".
std::string DumpList(const std::string& head, const NodeList& nodes) {
    std::string text = "(" + head;
    for (const NodePtr& node : nodes)
        text += " " + Dump(node);
    return text + ")";
}

std::string DumpBare(const SASTNode& node) {
    // Built anew on each call, since the NODE_MEMBER entry contains this node's own value: a.b
    // prints as (.b a).
    const std::map<ENodeType, std::string> names = {
        {NODE_STATEMENT, ";"},     {NODE_DECL, "decl"},       {NODE_RETURN, "return"},         {NODE_VAR_DEC, "var"},
        {NODE_ARR_DEC, "array"},   {NODE_SEMANTIC_DEC, ":"},  {NODE_ARR_INIT, "make"},         {NODE_ARR_INDEX, "[]"},
        {NODE_POST_INC, "post++"}, {NODE_POST_DEC, "post--"}, {NODE_MEMBER, "." + node.value},
    };
    switch (node.type) {
    case NODE_BLOCK:
        return DumpList("{}", node.children);
    case NODE_ELSE:
        return DumpList("else", node.children);
    case NODE_FUNC_CALL:
    case NODE_STRUCT:
        return DumpList(node.value, node.children);
    case NODE_PREPROCESSOR:
        return DumpList("#" + node.preprocessor->directive, node.preprocessor->args);
    // The tree keeps the condition in exprs[0] and the initialiser in exprs[1]. They are swapped
    // here so that the dump follows source order, and an empty part shows as _.
    case NODE_FOR:
        return DumpList("for", {node.exprs[1], node.exprs[0], node.exprs[2], node.children.at(0)});
    case NODE_IF:
    case NODE_ELSE_IF: {
        // The condition and the body come first, then the else-ifs in order, then the else. An
        // absent else is left out instead of printing _, so a plain if has exactly two parts.
        NodeList parts = {node.exprs[0], node.children.at(0)};
        parts.insert(parts.end(), node.elseIfs.begin(), node.elseIfs.end());
        if (node.elseNode)
            parts.push_back(node.elseNode);
        return DumpList(node.type == NODE_IF ? "if" : "elif", parts);
    }
    default:
        // Without a left operand the node is a leaf, printed as its value; strings and booleans
        // are marked so that they differ from names with the same text.
        if (!node.left)
            return node.type == NODE_STR    ? "<" + node.value + ">"
                   : node.type == NODE_BOOL ? "?" + node.value
                                            : node.value;
        // A type missing from the map takes its operator's spelling. That of unary minus ends in a
        // space, which is why -b is expected as "(-  b)" with two spaces.
        return DumpList(names.count(node.type) ? names.at(node.type) : std::string(GetOperator(node.type).spelling),
                        node.right ? NodeList{node.left, node.right} : NodeList{node.left});
    }
}

// A node that was written in parentheses is marked with a quote; an absent one is _.
std::string Dump(const NodePtr& node) {
    return node ? (node->parenthesized ? "'" : "") + DumpBare(*node) : "_";
}

// The expression is the last global of a program that may begin with directives.
void ExpectExpressions(std::initializer_list<SCase> cases) {
    for (const auto& [source, expected] : cases)
        EXPECT_EQ(Dump(ParseProgram(source + ";")->globals.back()->left), expected) << source;
}

// Assignments group from the right and the other binary operators from the left. && and || share
// one level, so a || b && c becomes (a || b) && c. Unary plus leaves no node, and doubled
// parentheses leave a single mark.
TEST(Parser, GroupsExpressions) {
    ExpectExpressions({
        {"a = b += c -= d *= e /= f", "(= a (+= b (-= c (*= d (/= e f)))))"},
        {"a - b + c * d / e", "(+ (- a b) (/ (* c d) e))"},
        {"a || b && c", "(&& (|| a b) c)"},
        {"a < b == c >= d != e <= f > g", "(!= (== (< a b) (>= c d)) (> (<= e f) g))"},
        {"-a[0] * +b", "(* (-  ([] a 0)) b)"},
        {"- - --a.b", "(-  (-  (-- (.b a))))"},
        {"++a++--", "(++ (post-- (post++ a)))"},
        {"((a)) * (b + c)", "(* 'a '(+ b c))"},
        {"f(x, g(), vec4(1.0)).y[1]", "([] (.y (f x (g) (vec4 1.0))) 1)"},
        {"a = float[2](1., true)", "(= a (make ([] float 2) (NODE_ARR_INIT 1. ?true)))"},
        {"a \"<\" \"text\"", "(< a <text>)"},
    });
}

// Arguments are inserted as whole subtrees: with the body x*x, SQ(a+b) multiplies two sums even
// though no parentheses were written. The first definition of a name wins, and a call with the
// wrong number of arguments stays a call. In the A, B, C case, A was defined before B and still
// gives B, while C was defined after it and gives 2.
TEST(Parser, ExpandsMacrosOnTrees) {
    ExpectExpressions({
        {"#define PI 3.14\nx = PI", "(= x 3.14)"},
        {"#define SQ(x) x*x\nSQ(a+b)", "(* (+ a b) (+ a b))"},
        {"#define SQ(x) (x)*(x)\nSQ(a+b)", "(* '(+ a b) '(+ a b))"},
        {"#define F(x, y) g(x, x.y[y]) - x(y)\nF((a), x)", "(- (g 'a ([] (.y 'a) x)) (x x))"},
        {"#define F(x, x) x\nF(1, 2)", "1"},
        {"#define F(x) x + 1\ng(F(), F(1, 2), F)", "(g (F) (F 1 2) (+ x 1))"},
        {"#define X (1)\n#define Y -1\n#define Z\ng(X, X(1), Y, Z)", "(g X (X 1) Y Z)"},
        {"#define X 1\n#define X 2\nx = X", "(= x 1)"},
        {"#define A B\n#define B 2\n#define C B\ng(A, C)", "(g B 2)"},
        {"#define true 0\nx = true", "(= x ?true)"},
        {"#define N 4\nfloat N", "(var float 4)"},
        {"void f() {\n#define N 4\n}\nx = N", "(= x N)"},
        {"#define A 1 + // goes on\n2\n+ 3 // ends\nx = A", "(= x (+ (+ 1 2) 3))"},
    });
}

// Just the first statement of each source is compared, so a longer sequence has to sit inside
// braces. An else belongs to the nearest if, and a line end may separate a type from its name or
// an else from its if.
TEST(Parser, ReadsStatements) {
    const SCase cases[] = {
        {"{ {} return a; discard; }", "({} ({}) (return a) (; discard))"},
        {"Light\nl;", "(; (var Light l))"},
        {"vec4 c[2] : FS_COLOR = b;", "(; (= (: (array (var vec4 c) 2) FS_COLOR) b))"},
        {"if (a) x; else\nif (b) y; else if (c) z; else w;", "(if a (; x) (elif b (; y)) (elif c (; z)) (else (; w)))"},
        {"if (a) if (b) x; else y;", "(if a (if b (; x) (else (; y))))"},
        {"for (int i = 0; i < 4; i++) {}", "(for (decl (= (var int i) 0)) (< i 4) (post++ i) ({}))"},
        {"for (i = 0;;) x;", "(for (= i 0) _ _ (; x))"},
        {"{\n#if defined(A) /* \n */ B\n#endif // A\nx; }", "({} (#if (defined A) B) (#endif) (; x))"},
    };
    for (const auto& [source, expected] : cases)
        EXPECT_EQ(Dump(ParseStatements(source).at(0)), expected) << source;
}

// Includes come out sorted and without duplicates: B, A, B gives A, B. sampler2D and Texture2D are
// one precision key, where the first entry, lowp, stays. The word best is no precision, so float
// gets no entry.
TEST(Parser, SortsTheItemsOfAProgram) {
    const auto program = ParseProgram(R"(
        #include "B"
        #include "A"
        #include "B"
        #pragma precision lowp sampler2D
        #pragma precision highp Texture2D
        #pragma precision best float
        #ifdef DROPPED
        struct S { float a; };
        #define FOG_ON // fog
        void main()
        {
        }
        S g;
        S f(S a, float b[2], int c = 1) return a;)");
    EXPECT_THAT(program->includes, ElementsAre("A", "B"));
    EXPECT_THAT(program->precisions, ElementsAre(std::pair(DATA_TYPE_TEXTURE2D, "lowp")));
    EXPECT_EQ(DumpList("", program->structs), "( (S (; (var float a))))");
    EXPECT_EQ(DumpList("", program->globals), "( (; (var S g)))");
    EXPECT_EQ(DumpList("", program->defines.at(0)->args), "( FOG_ON)");
    ASSERT_EQ(program->functions.size(), 2u);
    const SFunction& f = *program->functions[1];
    EXPECT_EQ(DumpList(f.returnType + " " + f.name, f.params) + Dump(f.body),
              "(S f (decl (var S a)) (decl (array (var float b) 2)) (decl (= (var int c) 1)))(return a)");
}

// The second uniform block of a stage replaces the first. K is 1 there although it was first
// defined as 0, because a shader block starts with no macros. That 1 carries over into the next
// pass, where b still sees it, until the empty fragment shader clears it and c keeps the plain
// name K.
TEST(Parser, FillsPassesAndLetsMacrosOutliveTheirBlock) {
    const auto shader = ParseShader(R"(#version 2.9 // the fraction is dropped
        "zira" "Name" {
            pass Foreground_Opaque {
                #pragma zira_enabled_extension skinmesh_animation
                #pragma zira_enabled_extension normal_shadowmap too
                #define K 0
                uniform vertex { float replaced = K; }
                shader vertex {
                    #define K 1
                }
                uniform vertex { float a = K; }
            }
            pass Foreground_Opaque {
                variant { int b = K; }
                shader fragment {}
                input fragment { float c = K; }
            }
        } ignored)");
    EXPECT_EQ(std::tie(shader->version, shader->name), std::make_tuple(2, "Name"));
    ASSERT_EQ(shader->passes.size(), 2u);
    const auto& [drawPath, first] = shader->passes[0];
    const auto& second = shader->passes[1].second;
    EXPECT_EQ(drawPath, Foreground_Opaque);
    EXPECT_TRUE(first->extension.skinmeshAnimation);
    // The extra word after normal_shadowmap keeps that extension off, and the flags set in one
    // pass do not reach the next.
    EXPECT_FALSE(first->extension.normalShadowmap || second->extension.skinmeshAnimation);
    EXPECT_THAT(first->shaders.at(STAGE_VERTEX)->program->includes, ElementsAre("ZIRACore/Common"));
    EXPECT_FALSE(first->shaders.at(STAGE_FRAGMENT)->program);
    EXPECT_EQ(DumpList("", first->shaders.at(STAGE_VERTEX)->uniform->statements), "( (; (= (var float a) 1)))");
    EXPECT_EQ(Dump(second->variant->statements.at(0)), "(; (= (var int b) 1))");
    EXPECT_EQ(Dump(second->shaders.at(STAGE_FRAGMENT)->input->statements.at(0)), "(; (= (var float c) K))");
}

// Six braces are opened and one is closed, yet the function, its shader, the pass and the file all
// end properly.
TEST(Parser, AFinalBraceClosesEveryOpenGroup) {
    const auto shader = ParseShader("#version 1\nzira \"S\" { pass Geometry_Opaque { shader vertex { void f() { { }");
    EXPECT_EQ(shader->passes.at(0).second->shaders.at(STAGE_VERTEX)->program->functions.size(), 1u);
}

TEST(SyntaxTree, ACopySharesOnlyDirectiveArguments) {
    const NodePtr original = ParseStatements("if (a) for (b; c; d) e; else if ((f)) g(h); else\n#ifdef I").at(0);
    const std::string dump = Dump(original);
    // A null entry has to survive copying as null. It is taken off the copy again because the dump
    // was made before it was added and would otherwise gain a _.
    original->elseIfs.push_back(nullptr);
    const NodePtr copy = std::make_shared<SASTNode>(*original);
    EXPECT_FALSE(copy->elseIfs.at(1));
    copy->elseIfs.pop_back();

    // These writes hit the if condition, the step of the nested for and an argument inside the
    // else-if. If the copy shared one of those nodes, its dump would change.
    original->exprs[0]->value = original->children[0]->exprs[2]->value = "changed";
    original->elseIfs[0]->children[0]->left->children[0]->value = "changed";
    EXPECT_EQ(Dump(copy), dump);
    const auto& directive = original->elseNode->children[0]->preprocessor;
    const auto& copied = copy->elseNode->children[0]->preprocessor;
    // The copy gets a directive object of its own, but comparing the argument lists compares
    // pointers, so equality means that both hold the same nodes. A change to one of those nodes
    // shows in both trees.
    EXPECT_NE(copied, directive);
    EXPECT_EQ(copied->args, directive->args);
}

}  // namespace
}  // namespace test
