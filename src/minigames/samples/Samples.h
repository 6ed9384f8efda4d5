// Two sample components, whose operations are meant to be bound to buttons.
#pragma once

#include "engine/scene/Component.h"

class Text;

// Keeps one value of each kind in the preferences file.
class Demo : public Component {
public:
    void SaveAll() const;
    void LoadAll();

    std::string StringKey = "SomeName";
    std::string StringValue;
    std::string IntegerKey = "SomeIndex";
    int IntegerValue = 0;
    std::string FloatKey = "SomeFloat";
    float FloatValue = 0;
    std::string Vector3Key = "SomeVector";
    Vec3 Vector3Value;
    std::string QuaternionKey = "SomeQuaternion";
    Quat QuaternionValue;
};

class TestCompression : public Component {
public:
    void FadeOut() const;

    Ref<Text> txt;
};
