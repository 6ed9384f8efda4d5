// The little people of a map.
#pragma once

class Node;

// Gives the node a body, in clothes picked by the number, and the Animator that a CityBuilderNPC drives.
void DressPerson(Node& node, int number);
