// Turns a sort board's data into its scene.
#pragma once

class Node;
struct SortBoardData;

void BuildSortBoard(Node& root, const SortBoardData& data);
