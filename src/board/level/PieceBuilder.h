// Makes a bar or a chain: its solid links, and one hinged ring for each of its holes.
#pragma once

class Node;
struct PieceData;

// Returns the root of the piece, whose first child is a link. No ring is pinned yet.
Node& BuildPiece(Node& parent, const PieceData& piece);
