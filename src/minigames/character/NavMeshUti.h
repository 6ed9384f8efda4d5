// Finds a kind of navigation agent by its name.
#pragma once

#include "engine/navigation/NavMesh.h"

namespace NavMeshUti {

inline std::optional<int> GetNavMeshAgentID(std::string_view name) {
    for (const NavAgentType& type : NavMesh::AgentTypes())
        if (type.name == name) return type.id;
    return {};
}

}  // namespace NavMeshUti
