/*
 * Assembles a map's scene under its root from the table that the root's name points to. The floor
 * comes first with its walkable surface, then the camera rig and the screens, then the manager,
 * which receives its plots and waypoints. The people come last, because they are placed on the
 * waypoints. Plots and blocking props are marked as obstacles on the surface, so that people walk
 * around them.
 */
#include "minigames/city/MapBuilder.h"

#include "core/VectorUlti.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "minigames/city/BuildingPlot.h"
#include "minigames/city/CityBuilderCamera.h"
#include "minigames/city/CityBuilderInteractor.h"
#include "minigames/city/CityBuilderManager.h"
#include "minigames/city/CityBuilderMapManager.h"
#include "minigames/city/CityBuilderNPC.h"
#include "minigames/city/look/Landscape.h"
#include "minigames/city/look/PersonLook.h"
#include "minigames/city/look/PlotLooks.h"
#include "minigames/city/screens/BuildingUIControl.h"

namespace {

// Where people may walk, in x and z.
const Rect kTown{{-9, -15}, {9, 17}};
const Vec3 kPlotVolume{4.6f, 3, 4.6f};
const Vec3 kFloorVolume{200, 1, 200};
// A plot blocks a square 4 across, a little less than its collider's 4.6.
constexpr float kPlotHalfSide = 2;
constexpr int kPeople = 9;

constexpr float kPitch = 44;
constexpr float kCameraDistance = 58;
// Read as the vertical angle: at 58 away it spans 2 * 58 * tan(16°), about 33 units from the top
// of the screen to the bottom. The drag speed divides that by the screen's height.
constexpr float kFieldOfView = 32;
constexpr float kNearClip = 10;
const Vec3 kFirstView{0, 0, 0.8f};
const Vec2 kPanArea{12, 16};
const Vec2 kPanMargin{2, 1};

CityBuilderCamera& AddCameraRig(Node& root) {
    Camera& camera = *Camera::Main();
    camera.orthographic = false;
    camera.fieldOfView = kFieldOfView;
    camera.nearClip = kNearClip;

    Node& node = root.AddChild("CameraRig");
    node.SetEulerAngles({kPitch, 0, 0});
    // Backs away along the line of sight, so that kFirstView lies in the middle of the picture.
    // The angles must be set before, because Forward depends on them.
    node.SetPosition(kFirstView - node.Forward() * kCameraDistance);
    auto& rig = node.Add<CityBuilderCamera>();
    rig.cam = camera.GetNode();
    // Against the drag, and about as fast, so that the ground stays under the finger.
    rig.speedModifier = -2 * kCameraDistance * std::tan(glm::radians(kFieldOfView / 2)) / Screen::Size().y;
    rig.defaultPos = node;
    rig.areaSize = kPanArea;
    rig.limitOffset = kPanMargin;
    return rig;
}

BuildingUIControl& AddScreens(Node& root) {
    // Under the master scene's canvas, and so under its curtain.
    Node& canvas = root.AddChild("Screens");
    canvas.Add<Canvas>(-1);
    Stretch(canvas.AddChild("Touch")).Add<CityBuilderInteractor>();
    return Stretch(canvas.AddChild("BuildingUIControl")).Add<BuildingUIControl>();
}

BuildingPlot& AddPlot(Node& root, const Json& data, const BlockModels& models, Node& blueprints) {
    Node& node = root.AddChild(data["model"].AsString());
    // Has to come before PlotLooks::Dress, which copies the position to the blueprint's node.
    node.SetPosition(GroundPoint(data["at"]));
    // Raised by half its height, so that the box stands on the ground instead of being sunk
    // halfway into it.
    node.Add<BoxCollider>(kPlotVolume, Vec3(0, kPlotVolume.y / 2, 0));
    auto& plot = node.Add<BuildingPlot>();
    plot.cost = data["cost"].AsInt();
    if (plot.cost <= 0) data["cost"].Fail("must be above 0");
    const float yaw = data.Get("yaw", 0.0f);
    // The models are turned but not moved, because the plot's node already carries the position.
    PlotLooks::Dress(plot, models.Find(data["model"]).Placed({}, yaw), models.Find("site").Placed({}, yaw), blueprints);
    return plot;
}

void AddPerson(Node& root, int number, Vec3 position) {
    Node& node = root.AddChild("Person");
    node.SetPosition(position);
    // A person is modelled facing +z, so half a turn makes it look towards the camera.
    node.SetEulerAngles({0, 180, 0});
    auto& agent = node.Add<NavMeshAgent>();
    agent.speed = 1.4f;
    agent.angularSpeed = 360;
    DressPerson(node, number);
    // Starting at its own destination, a person counts as arrived, and its first walk picks a
    // waypoint.
    node.Add<CityBuilderNPC>().currentDestination = position;
}

// A centre of x 3 and z -2 with a half side of 2 gives the square from (1, -4) to (5, 0).
Rect Footprint(Vec3 centre, float halfSide) {
    return {VectorUlti::ToVectorXZ(centre) - halfSide, VectorUlti::ToVectorXZ(centre) + halfSide};
}

}  // namespace

void BuildCityMap(Node& root) {
    // Undoes the prefix that CityBuilderMapManager puts before the table: "City/harbour" reads
    // tables/city/harbour.json. A name shorter than the prefix makes substr throw.
    const std::string table = root.Name().substr(std::string_view(CityBuilderMapManager::kScenePrefix).size());
    const Json map = Json::LoadAsset("tables/city/" + table + ".json");
    const BlockModels models;

    Node& floor = root.AddChild("Floor");
    floor.SetTag(CityBuilderInteractor::kFloorTag);
    // The box's top lies at y = 0, the height on which the models stand.
    floor.Add<BoxCollider>(kFloorVolume, Vec3(0, -kFloorVolume.y / 2, 0));
    auto& surface = floor.Add<NavMeshSurface>(kTown);
    DressLandscape(floor, map, models);
    for (const Json& prop : map["props"].Items())
        if (prop.Has("blocks")) surface.AddObstacle(Footprint(GroundPoint(prop["at"]), prop["blocks"].AsFloat()));

    // The screens start before the manager, which may have a map to unlock in the carousel.
    CityBuilderCamera& rig = AddCameraRig(root);
    BuildingUIControl& screens = AddScreens(root);
    auto& manager = root.AddChild("CityBuilderManager").Add<CityBuilderManager>();
    manager.cityBuilderCamera = rig;
    manager.UIControl = screens;
    // Needed before the loop, since each plot hangs its blueprint under this node.
    manager.feature = root.AddChild("Blueprints", false);
    for (const Json& data : map["plots"].Items()) {
        // The table's order becomes the order of buildingPlots, which the save follows, so moving
        // a plot in the table moves it there too.
        manager.buildingPlots.emplace_back(AddPlot(root, data, models, *manager.feature));
        surface.AddObstacle(Footprint(GroundPoint(data["at"]), kPlotHalfSide));
    }
    for (const Json& point : map["waypoints"].Items()) manager.waypoints.push_back(GroundPoint(point));
    // Checked before the people are added, because with no waypoints the remainder below would
    // divide by zero.
    if (manager.buildingPlots.empty() || manager.waypoints.empty()) map.Fail("needs plots and waypoints");
    // With four waypoints, the first gets people 0, 4 and 8.
    for (int i = 0; i < kPeople; ++i) AddPerson(root, i, manager.waypoints[i % manager.waypoints.size()]);
}
