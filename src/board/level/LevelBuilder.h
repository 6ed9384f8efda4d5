// Turns a level's data into its scene.
#pragma once

#include <memory>

class Node;
struct HoleData;
struct LevelData;

// From assets/levels/Level<id>.json. Throws, naming the file and the field, when that is malformed.
void BuildLevel(Node& root, int id);
void BuildLevel(Node& root, std::shared_ptr<const LevelData> level);

// The parts that the daily challenge's board has too.
void BuildPanel(Node& root, float zoom);
void BuildCover(Node& parent, const HoleData& hole);
