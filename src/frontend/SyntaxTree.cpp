/*
 * Copies a syntax tree node along with the nodes below it. The copy constructor passes its links
 * to Copy, which runs the copy constructor on the node behind each, so the recursion goes as deep
 * as the tree.
 */
#include "ZIRACompiler/SyntaxTree.h"

namespace shaderengine {

namespace {

template <class Record>
std::shared_ptr<Record> Copy(const std::shared_ptr<Record>& record) {
    // A null link stays null, which ends the recursion.
    return record ? std::make_shared<Record>(*record) : nullptr;
}

NodeList Copy(const NodeList& nodes) {
    NodeList copies;
    copies.reserve(nodes.size());
    for (const NodePtr& node : nodes)
        copies.push_back(Copy(node));
    return copies;
}

}  // namespace

SASTNode::SASTNode() = default;

SASTNode::SASTNode(const SASTNode& other)
    : type(other.type),
      left(Copy(other.left)),
      right(Copy(other.right)),
      value(other.value),
      children(Copy(other.children)),
      elseIfs(Copy(other.elseIfs)),
      elseNode(Copy(other.elseNode)),
      exprs{Copy(other.exprs[0]), Copy(other.exprs[1]), Copy(other.exprs[2])},
      preprocessor(Copy(other.preprocessor)),
      parenthesized(other.parenthesized),
      height(other.height) {}

}  // namespace shaderengine
