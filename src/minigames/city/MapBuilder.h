// Turns a map's table into its scene. docs/minigames.md describes the tables.
#pragma once

class Node;

// The root's name is the scene's key.
void BuildCityMap(Node& root);
