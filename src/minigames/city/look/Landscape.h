// All of a map that never changes: the ground with its roads and waters, the props and the groves.
#pragma once

class BlockModels;
class Json;
class Node;

void DressLandscape(Node& node, const Json& map, const BlockModels& models);
