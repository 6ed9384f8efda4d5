// The framework's other games. Each runs on the screw game's core, with screens and levels of its own.
#pragma once

#include <functional>
#include <string>
#include <vector>

class Node;
struct MasterScene;

struct MiniGame {
    // On the command line, and of its save's folder.
    std::string name;
    // Adds its managers and screens to a master scene that has the core and nothing of the screw game.
    std::function<void(MasterScene&)> assemble;
    // Fills the scene that GameManager::LoadLevel asks for. It must hold a LevelManager.
    std::function<void(Node& root)> buildLevel;
    // Optional: registers the scenes that it opens by GameManager::LoadScene.
    std::function<void()> registerScenes;
};

std::vector<std::string> MiniGameNames();
// For GameOptions::registerScenes. Throws for an unknown name.
std::function<void()> MiniGameScenes(const std::string& name);

MiniGame CharacterGame();
MiniGame ChainSortGame();
MiniGame CityGame();
