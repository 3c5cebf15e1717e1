#pragma once
// The campus screen: a map of 31 plots around the player's own tower, with roaming citizens
// and the CEO's car arriving, on which the player builds, upgrades, demolishes, finishes at
// once and collects. It asks the game server itself for its operations and tells its owner
// of every balance an answer brings with "statusUpdate" (money, cubes, fame, experience and
// server time as texts, "-1" unchanged); its back button dispatches "close".
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/view/campus/BuildingAreaObject.hpp"
#include "game/view/campus/ConstructItem.hpp"
#include "game/view/tutorial/TutorialSite.hpp"
#include "platform/anim/Tween.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/ui/ScrollContainer.hpp"

namespace game {

class ConstructList;
class ServerAnswer;

class CampusView : public platform::display::Sprite {
public:
    static constexpr const char* STATUS_UPDATE = "statusUpdate";
    static constexpr int32_t CAMPUS_TUTORIAL = 1005;
    static constexpr int32_t MAX_CITIZENS = 40;
    static constexpr int32_t BASE_CITIZENS = 20;
    static constexpr double CAR_SLIDE_SECONDS = 3;

    // With no step the tutorial starts from its first row; a step is the control just used.
    using CallbackTutorial =
        std::function<void(int32_t dialogueId, std::optional<TutorialSite> step)>;
    using CallbackImmEnd = std::function<void()>;
    // The tutorial goes back to the talk before the finger on that control.
    using CallbackTutorialAgain = std::function<void(TutorialSite)>;

    // The CEO's staff id ("3001": its first digit is his star grade) and the open floors.
    explicit CampusView(std::string idxVovorGrade, int32_t currentMaxFloorNum = 1);

    // The map's height; the buttons keep to its bottom.
    void setHeight(double value);
    // The answer of "load_construct": the plot list, the plots, the old houses, the citizens,
    // the car and the own tower.
    void loadCompleteCampusData(const ServerAnswer& result);
    // Each second: the countdowns of constructions and rewards, the popup, the citizens.
    void updateStatus(int64_t timeStampFromServer);
    // Stops the citizens and the car and takes the map down.
    void terminate();

    void setCallbackTutorial(CallbackTutorial callback) { _callbackTutorial = std::move(callback); }
    void setCallbackTurorialImmEnd(CallbackImmEnd callback) {
        _callbackTurorialImmEnd = std::move(callback);
    }
    void setCallbackTutorialAgain(CallbackTutorialAgain callback) {
        _callbackTutorialAgain = std::move(callback);
    }

    // What the screen shows, for its owner and tests.
    bool isLoadedData() const { return isLoadedData_; }
    bool isConstructionMode() const { return isConstructionMode_; }
    BuildingAreaObject* plot(int32_t areaId) const;
    BuildingAreaObject* selectedPlot() const { return prvSelectedBuildObj.get(); }
    size_t citizenCount() const { return vecPeople.size(); }
    platform::ui::ScrollContainer* map() const { return mapScrollContainer.get(); }
    platform::display::Sprite* car() const { return vehicleGroup.get(); }
    ConstructList* constructList() const { return constructList_.get(); }

    // The own tower's picture for a number of open floors: "campus_t100_0" to "_3".
    static std::string myCompanyPictureName(int32_t openFloors);
    // How many citizens walk for a plot list of that many entries.
    static int32_t populationOf(size_t entries);

    void dispose() override;
    const char* kind() const override { return "CampusView"; }

private:
    // The screen (game/view/campus/CampusView.cpp).
    void drawUI();
    platform::core::Ref<platform::display::Button> uiButton(const std::string& name, double x);
    void drawArea();
    void drawBuildings();
    void drawDefDestructibles();
    void drawMyCompany();
    void createCitizen(int32_t population);
    void roamPeople();
    void startVehicleAnimation();
    void onSelectedBuildingArea(platform::display::Event& event);
    void onTouch(platform::display::Event& event);
    void showSelectionButtons(const CampusBuilding& building);
    void hideSelectionButtons();
    void unselect();
    void tutorialStep(TutorialSite site);
    void statusUpdate(std::vector<std::string> values);

    // Build mode and the plots' operations (game/view/campus/CampusConstruction.cpp).
    void onTriggerdBuildMenu();
    // The catalogue of general buildings over the map, priced at server time `priceStamp`.
    void openCatalogue(int64_t priceStamp);
    // The server's price has moved on since the catalogue opened: the picked plot is let go
    // and the catalogue comes back with the price in effect, to be confirmed again.
    void onPriceMoved(const ServerAnswer& answer);
    void onCloseConstructList(platform::display::Event& event);
    void toggleAreaMark(bool value, int32_t kind);
    void pickPlot(BuildingAreaObject& plot);
    void onCancelContructMode();
    void leaveBuildMode();
    void onConfirmConstruct();
    void onConstructStarted(const ServerAnswer& answer, int32_t areaId, int32_t grade);
    void onStartRefused(const ServerAnswer& answer);
    void onConfirmUpgrade();
    void onTriggerdBtnInfo();
    // The plot info popup of the selected plot, refreshed at once with the view's clock.
    void showInfo();
    void onTriggerdDemol();
    void onDemolished(const ServerAnswer& answer, int32_t areaId);
    void onComfirmImmediateConstruct(BuildingAreaObject& plot);
    void onImmediateConstruct(int32_t areaId);
    void onConstructComplete(BuildingAreaObject& plot);
    void onCompleted(const ServerAnswer& answer, int32_t grade);
    // A construction whose completion is out becomes due again from its start time.
    static void dueAgain(BuildingAreaObject& areaObj, int64_t started);
    // The completions the server refused are asked for at the next second.
    void askRefusedCompletionsAgain();
    void countDown(BuildingAreaObject& plot, int64_t now);
    void takeRewardFromBuilding(platform::display::Event& event);

    using ButtonRef = platform::core::Ref<platform::display::Button>;

    std::string idxVovorGrade;
    int32_t _curMaxFloorNum = 1;
    int64_t tempTimeStamp = 0;
    bool isLoadedData_ = false;
    bool drawn_ = false;
    bool isConstructionMode_ = false;
    std::optional<ConstructItem> selectedConstructItemData;
    int32_t immReqCube = 0;
    CallbackTutorial _callbackTutorial;
    CallbackImmEnd _callbackTurorialImmEnd;
    CallbackTutorialAgain _callbackTutorialAgain;

    std::map<int32_t, platform::core::Ref<BuildingAreaObject>> dictBuildingAreaObj;
    // The start times of the constructions whose completion the server refused, by plot.
    std::map<int32_t, int64_t> refusedCompletions_;
    platform::core::Ref<BuildingAreaObject> prvSelectedBuildObj;
    std::vector<platform::core::Ref<platform::display::Image>> vecPeople;
    std::vector<platform::core::Ref<platform::anim::Tween>> peopleTweens;

    platform::core::Ref<platform::ui::ScrollContainer> mapScrollContainer;
    platform::core::Ref<platform::display::Image> ground;
    platform::core::Ref<platform::display::Sprite> contBuilding, contUI, contConstructButtons;
    platform::core::Ref<platform::display::Sprite> vehicleGroup;
    platform::core::Ref<platform::display::Image> vovorInCar;
    platform::core::Ref<platform::anim::Tween> vehicleTween;
    ButtonRef btnBack, btnBuild, btnInfo, btnDelete, btnCancelSelectArea;
    platform::core::Ref<platform::display::TextField> tfInfo;
    platform::core::Ref<ConstructList> constructList_;
};

}  // namespace game
