// The screens of a map: the holder of them all, the panel with its name, and the popup for a newly unlocked map.
#pragma once

#include <string>

#include "engine/scene/Component.h"

class Animator;
class Button;
class CityBuilderTutorial;
class Image;
class MapSelectUI;
class Text;

class MapInfoUI : public Component {
public:
    void UpdateMapName(const std::string& name);
    void UpdateBuildingProgress(int finished, int total);

private:
    void Build() override;

    Ref<Text> nameDisplay;
    Ref<Text> buildingProgressDisplay;
};

class MapUnlockAnnouncement : public Component {
public:
    void Open(int index);
    void Close() { SetActive(false); }
    void EnterWorld();

private:
    void Build() override;
    void OnCreate() override;

    Ref<Image> icon;
    Ref<Text> mapName;
    Ref<Button> enterBtn;
    Ref<Button> closeBtn;
    Ref<Animator> anim;
    int mapIndex = 0;
};

// The wallet's gold.
class CityGoldCounter : public Component {
private:
    void Build() override;
    void Start() override;
    void Refresh();

    Ref<Text> amount_;
};

class BuildingUIControl : public Component {
public:
    Ref<MapSelectUI> mapSelection;
    Ref<MapInfoUI> mapInfo;
    Ref<MapUnlockAnnouncement> mapUnlockAnnouncement;
    Ref<CityBuilderTutorial> tutorial;
    Ref<Button> backButton;

    void ReturnToMenu();

private:
    void Build() override;
    void Start() override;
};
