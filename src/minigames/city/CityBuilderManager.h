// The controller of one map: loads and saves its plots, counts the finished ones, and plays their sounds.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

class AudioSource;
class BuildingPlot;
class BuildingUIControl;
class CityBuilderCamera;

class CityBuilderManager : public Component, public SceneInstance<CityBuilderManager> {
public:
    // Set by the map's builder. The feature draws the blueprints of what is still to be built.
    Ref<Node> feature;
    Ref<BuildingUIControl> UIControl;
    Ref<CityBuilderCamera> cityBuilderCamera;
    // In the order of the save.
    std::vector<Ref<BuildingPlot>> buildingPlots;
    std::vector<Vec3> waypoints;

    void SaveData() const;
    void UpdateProgressDisplay();
    void PlayConstructionSound();
    void StopConstructionSound();
    void PlayFinishSound();

private:
    void Build() override;
    void OnCreate() override { SetInstance(this); }
    void Start() override;
    void OnDestroy() override;
    void LoadData();
    static void ShowMenuUI(bool show);
    Routine WaitShowTutorial();
    bool Play(const AudioClip& clip, bool loop);

    // Empty until the save is loaded.
    std::string saveName;
    Ref<AudioSource> source;
    AudioClip constructionClip;
    AudioClip finishClip;
};
