// A tree of yes-or-no tests. Ask each node for its decision until a leaf answers with itself.
#pragma once

#include <functional>
#include <memory>

namespace Nimbrel::DataStructure::DecisionTree {

class DTNode {
public:
    virtual ~DTNode() = default;
    virtual const DTNode& MakeDecision() const = 0;
};

using Branch = std::shared_ptr<const DTNode>;

class Node : public DTNode {
public:
    using CheckCondition = std::function<bool()>;

    Node(CheckCondition condition, Branch yes, Branch no)
        : Condition(std::move(condition)), YesBranch(std::move(yes)), NoBranch(std::move(no)) {}

    const DTNode& MakeDecision() const override { return Condition() ? *YesBranch : *NoBranch; }

private:
    CheckCondition Condition;
    Branch YesBranch;
    Branch NoBranch;
};

class Leaf : public DTNode {
public:
    const DTNode& MakeDecision() const override { return *this; }
};

}  // namespace Nimbrel::DataStructure::DecisionTree
