// A row of mascots that wear the skins of the ranking's leaders.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class MascotAnimation;

class StageLobby : public Component {
public:
    void Init();

private:
    void Build() override;

    std::vector<Ref<MascotAnimation>> mascots;
};
