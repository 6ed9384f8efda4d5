// A row of portraits, each crossed out while its character is down.
#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

class Image;

class UIKillCounterItem : public Component {
public:
    explicit UIKillCounterItem(Sprite portrait) : portrait_(portrait) {}

    void SetAlive(bool isAlive);

    Ref<Image> imgDead;

private:
    void Build() override;

    Sprite portrait_;
};

class UIKillCounter : public Component {
public:
    UIKillCounterItem& AddItem(Sprite portrait);

private:
    void Build() override;

    Ref<Node> row_;
};
