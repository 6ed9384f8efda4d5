// Named objects that one part of a level leaves for another: the tapped hole cover, for the add-hole booster.
#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

class BlackBoardAPI : public Component, public SceneInstance<BlackBoardAPI> {
public:
    enum class PropertyName : size_t {};
    static constexpr char kMask[] = "Mask";

    std::map<PropertyName, Ref<Node>>& Blackboard() { return blackboard_; }
    PropertyName GetPropertyName(const std::string& property);
    void Clear();

private:
    void OnCreate() override { ClaimInstance(); }
    void Start() override;

    std::map<PropertyName, Ref<Node>> blackboard_;
    std::map<std::string, PropertyName> propertyDictionary;
};
