// The game's scenes, and what each is made of.
#pragma once

class Node;

// The splash is build index 0, the master scene 1, and each level is "Level" followed by its id.
void RegisterScenes();

void BuildSplashScene(Node& root);
void BuildMasterScene(Node& root);
