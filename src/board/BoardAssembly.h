// The board's share of the master scene: what outlives a single level.
#pragma once

class Node;
class PrefabStorage;

void AssembleBoard(Node& master, PrefabStorage& prefabs);
