/*
 * Checks lists of type and field names against the engine's component registry, so that a name a
 * script relies on can't vanish unnoticed. The first test walks a file-level table of components;
 * the second covers a static type and a handful of record types, which the registry finds through
 * calls of their own. Both follow the same path: find the type's description, stop if there is
 * none, then ask it for each field. The tests register nothing and create no object, so they rely
 * on the registrations being in place before a test body runs. They look at presence alone, not at
 * a field's type or value.
 */
#include <gtest/gtest.h>

#include <typeindex>

#include "engine/core/registry.h"
#include "game/items/HintObject.h"
#include "game/items/ItemDropAction.h"
#include "game/shell/SoundSe.h"
#include "game/stage/CharaPomboController.h"
#include "game/stages/cave/ScStageC5.h"
#include "game/stages/forest/CharaGymnast4.h"

namespace {

// Every field a scenario reads by name, scene-configured or set as the game runs, so a script
// can follow the game's parts and state. A field dropped from a registration fails here.
struct Named {
    // The name handed to the registry's Find, so it is matched as text and not by the compiler.
    // After a class is registered under a new name the row still compiles and fails only when the
    // test runs.
    const char* type;
    // The order inside a list has no effect, as each name is looked up separately. An empty list
    // would still check that the type itself is registered.
    std::vector<const char*> fields;
};

// Each row is checked on its own type. That is why item and hint stand under ScStageBase and again
// under ScStageA1, ScStageB1 and the other stages that list them: the lookup has to succeed on the
// stage's own description too. Names are passed on exactly as spelled, so "dragingImg" or
// "crWaiteMistake" can't be tidied up here alone without asking for a different field.
const Named kComponents[] = {
    {"ScIndex",
     {"se", "bgm", "snsManager", "backGroundController", "pageTop", "whiteBase", "whiteBaseFront", "retryBase",
      "itemPanel", "messagePanel", "presentationPanel", "topMenuPanel", "gameMenuPanel", "pageStageClear", "pageMistake",
      "itemBoxBtns", "menuBtn", "markCross", "scopeBase", "touchPointView", "stageNumSps", "editingObject",
      "debug_isRecordingVideo", "playingStage", "playingBaseStageId", "backGroundType", "currentPage", "isRetrying",
      "isSceneMoving", "scStage", "scEnding", "whiteBaseAction", "whiteBaseFrontAction", "soundBtnAction", "isLastStage",
      "isExtraStage", "isExtraLastStage", "playingStageName"}},
    {"SoundSe", {"clips", "prevTime", "prevKey"}},
    {"SoundBgm", {"clips", "isPlayingBgm", "currentClip", "currentClipWithKey", "tween"}},
    {"SafeAreaCamera", {"baseWidth", "baseHeight"}},
    {"SafeAreaCanvas", {"outBgT", "outBgR", "outBgB", "outBgL", "rectTr", "baseSize"}},
    {"FocusManager", {"noPRDuration", "unfocusDateTime"}},
    {"TouchPointView", {"cursorImg"}},
    {"ScStage",
     {"stageCanvas", "stageBox", "stageEnd", "pombo", "stageRender", "isMultiTouch", "useItemBox", "pomboStopInOnenMenu",
      "stageInteractable", "stageNum", "baseStageID", "goalEvent", "stageStartY", "stageEndY"}},
    {"ScStageBase", {"item", "hint"}},
    {"CharaPomboController",
     {"animationType", "_rigidbody", "rightForce", "rotationCnt", "isTopDirection", "clearQueue", "frames",
      "currentFrame", "uprightFrame", "rewindType", "prevTime", "pomboShowedAction"}},
    {"CharaPombo", {"animator", "groundLayer", "particle", "lapTime", "isGround", "collisionEnterAction"}},
    {"ItemObject", {"itemType", "itemSp", "itemDragSp", "dragImgScale"}},
    {"ItemController",
     {"itemBoxObjs", "dragBtnIndex", "dragingImg", "isDraging", "dropActions", "dragStartAction", "dragEndAction",
      "touchAction", "isVacantItemBox", "vacantItemBoxIndex", "dragingItemObj"}},
    {"ItemBoxBtn", {"maxW", "img", "dragImg", "uiMultiplyMat", "btnNum", "isDraging", "dragBeginPos", "item", "imgScale"}},
    {"ItemPanel",
     {"itemImg", "ttlTx", "itemPanelTf", "whiteBase", "minItemSize", "maxItemSize", "openAction", "closedAction",
      "itemBoxIndex", "isOpen", "isNewItem", "isBtnAvailable"}},
    {"HintController", {"hints"}},
    {"GameMenuPanel",
     {"hintBox", "hintTxt", "hintBtn", "soundMarkSps", "soundMarkImg", "stageTxt", "isOpen", "isJustLookHint",
      "itemPanelTf", "whiteBase", "hint", "hintState", "hintPermission"}},
    {"MenuBtn", {"img", "hintUpdate", "hintUpdateTx"}},
    {"ScopeBase",
     {"baseTop", "baseBtm", "txt1", "txt2", "okBtn", "currentNoteN", "isAnimatingText", "crWaitOkBtn",
      "startedNote1Action", "endedNote1Action", "endedScope", "hasAgreed"}},
    {"MessagePanel", {"bodyTx", "itemPanelTf", "whiteBase", "isOpen"}},
    {"PresentationPanel", {"appTx", "closeBtnTx", "itemPanelTf", "whiteBase", "isOpen"}},
    {"PageTop",
     {"top", "logoSps", "logo", "logoPoses", "topBallController", "scrollObj", "otherBtn", "reviewBtn", "gameBanner",
      "gameBannerTx"}},
    {"TopBallController",
     {"ballBtnObj", "contentTr", "scrollRect", "ballBtns", "sideMargin", "inScreenBallNum", "totalBallNum", "inScreenW",
      "ballOneSpace", "semidiameter", "isFirstMove", "currentTargetX", "nextTargetX", "tweenDuration", "isTweening",
      "soundCnt"}},
    {"TopBallBtn",
     {"ball", "question", "extra", "newMark", "nums", "num0", "num1", "num2", "extraballSp", "extraLabelTx",
      "moveTween", "rotateTween", "btnType", "stageNum"}},
    {"TopMenuPanel", {"soundMarkSps", "soundMarkImg", "privacyPolicyTx", "itemPanelTf", "whiteBase"}},
    {"PageStageClear",
     {"select_btn", "retry_btn", "next_btn", "share_btn", "next_info", "banner", "review_btn", "game_btn", "line_btn",
      "review_tx", "game_tx", "line_tx", "isShowBanner"}},
    {"PageMistake", {"colorBase", "labelMask", "select_btn", "retry_btn", "share_btn", "labelMaskWs"}},
    {"ScEnding",
     {"stageCanvas", "stageBox", "stageEnd", "stageRender", "stageStartY", "stageEndY", "backdrop", "pomboBoy",
      "pomboMom", "pomboBoySp1", "car", "tires", "carSpeed", "smokeCenter", "rainbows", "scrollView", "scrollContent",
      "areaSns", "areaReview", "areaLine", "areaGame", "areaSelect", "snsTx", "reviewTx", "lineTx", "gameTx", "selectTx",
      "selectMark", "tutorialHand", "areas", "hasMovedScroll", "hasStartedDrive"}},
    {"ScStageA1",
     {"item", "hint", "dish", "sodaOnDish", "gymnast", "gymnastBack", "tutorialNote1", "tutorialNote1_tx",
      "tutorialNote2", "tutorialNote2_hand", "tutorialNote2_mark", "tutorialNote3", "tutorialNote3_drag1",
      "tutorialNote3_drag2", "hasHitGymnast", "hasClosedItemPanel", "crAnimTutorialNote2", "crAnimTutorialNote3"}},
    {"CharaGymnast2", {"anim", "completedAction", "prev_eventTime"}},
    {"ScStageA7",
     {"item", "hint", "car", "carTire", "controller", "treeBtn", "treeBox", "controllerDownBtn", "controllerDownBtnDrop",
      "carCracks", "manFace2", "manLine", "tutorialNote1", "tutorialNote1_tx", "isPressingControlBtn", "speedScale",
      "hasAppearedTreeBtn", "hasFallenCar", "hasFallenTire0", "isMisstake", "rigidParkingStartTime"}},
    {"ScStageB1",
     {"item", "hint", "dropBalls", "itemBalls", "ballSps", "gymnast", "hasGottenBall", "hasCleared", "hasHitGymnast"}},
    {"ScStageB7",
     {"item", "hint", "eye", "particle", "faceArea", "stretchMan", "hat", "face", "shirt", "pants", "shoesL", "footBoxes",
      "bodyBox", "neckBox", "headBox", "waterMinPos", "waterMinScale", "faceHidePos", "dragBeginPos", "tweenPos",
      "stretchPos", "isDragging", "hasMovedDrag", "isHittingPart", "dragType", "tweenLine", "isFountain", "hasGetShirt",
      "hasShownFace", "hasHitMan", "hasDraggedExtent", "shirtTween1", "shirtTween2", "isReadyNearSE"}},
    {"CharaGymnast4",
     {"points", "targets", "bodyBone", "startBodyRot", "startBodyPos", "anim", "completedAction", "shifts", "bodyY_Top",
      "bodyY_Mid", "bodyY_Btm", "bodyY_Btm2", "bodyX_Dis"}},
    {"ScStageC5",
     {"item", "hint", "balloons", "itemPin", "abcBrros", "cornerLeft", "crWaitJudgeClear", "crWaiteMistake",
      "hasBrosAHitMelon", "hasCornerHitMelon", "hasCleared"}},
    {"ScStageA10",
     {"item", "hint", "wins", "throwObj", "bellLine", "currentArwCount", "currentOpenWindow", "nextWindow",
      "hasDroppedLighter", "hasShownArwOnScreen"}},
    {"CharaAbcBrosWindow",
     {"windowNum", "frontHairSps", "sideHairSps", "windowBox", "frontBody", "frontHearImg", "frontPaper", "frontHand",
      "frontArwWhite", "frontArwColor", "frontArwFungi", "arwScreen", "sideHearImg", "sideBody", "sideLine", "markCross",
      "firedLighter", "heatArea", "charaN", "arwCount", "nextWindowNum", "isOpenWindow", "crOpenWindow", "crCloseWindow",
      "openCompleteAction", "heatCompleteAction", "bellCompleteAction", "blackClr", "whiteClr"}},
    {"CharaAbcBros4",
     {"charaN", "hearSps", "markSps", "faceSps", "hearImg", "markImg", "faceImg", "collisionEnterAction",
      "hasHitWatermelon", "hasHitPombo", "prevCollisionEnteredName"}},
};

// The check runs one way, from the table to the registry. A field that is registered but not
// listed passes unnoticed, so a new field that scripts depend on needs its entry in the table as
// well.
TEST(AutomationFields, EveryNamedFieldOfAComponentIsRegistered) {
    eng::ComponentRegistry& registry = eng::ComponentRegistry::Get();
    for (const Named& n : kComponents) {
        const eng::TypeInfo* type = registry.Find(n.type);
        // Has to be an ASSERT, because the next line dereferences the pointer. It also ends the
        // whole test: with SoundSe unregistered, the rows from SoundBgm down are not looked at in
        // that run.
        ASSERT_NE(type, nullptr) << n.type;
        // EXPECT lets the loop go on, so one run reports each missing field. The message joins
        // both names: without prevKey in the registration it reads "SoundSe.prevKey".
        for (const char* field : n.fields) EXPECT_NE(type->FindField(field), nullptr) << n.type << "." << field;
    }
}

TEST(AutomationFields, NamedRecordsAndTheStoredProgressAreReadableToo) {
    eng::ComponentRegistry& registry = eng::ComponentRegistry::Get();
    // Common is looked up with FindStatic, not with the Find used for components, but what comes
    // back is the same kind of description, so its fields are checked in the same way.
    const eng::TypeInfo* common = registry.FindStatic("Common");
    ASSERT_NE(common, nullptr);
    for (const char* field : {"isSound", "seVolume", "bgmVolume", "clearedStageNum", "experiencedNum", "anPhaseNum",
                              "hasShown_gameMenu", "hasShown_item_fromItemBox", "hasPushed_review", "hintPermission"})
        EXPECT_NE(common->FindField(field), nullptr) << "Common." << field;
    // A record is read through the list that holds it: its own fields must be there.
    struct Record {
        // The record is identified by its C++ type, not by a string, so renaming the class without
        // changing the row breaks the build. type_index is used because a type_info can't be
        // copied into a struct, while its wrapper can.
        std::type_index type;
        std::vector<const char*> fields;
    };
    // typeid needs the complete class, so each type named here must be defined by one of the
    // headers included above; a forward declaration would not compile.
    const Record records[] = {
        {typeid(HintObject), {"isPass", "word"}},
        {typeid(ItemDropAction), {"action", "takeDrop", "rightItemType", "ngItemTypes", "autoRemove"}},
        {typeid(FrameObject), {"localPos", "localRotation"}},
        {typeid(GymnastTarget), {"target", "startPos", "colorNum"}},
        {typeid(C5Balloon), {"main", "line", "isPoped"}},
        {typeid(AudioClipWithKey), {"key", "clip", "volume"}},
    };
    for (const Record& r : records) {
        const eng::RecordInfo* record = registry.FindRecord(r.type);
        // With no record found there is no registered name to print, so the message falls back on
        // the type's own name. Its form depends on the compiler and may be mangled.
        ASSERT_NE(record, nullptr) << r.type.name();
        // Past the assert the record is known to exist, so its registered name can label the
        // failure, followed by the field as in the component test.
        for (const char* field : r.fields) EXPECT_NE(record->FindField(field), nullptr) << record->name << "." << field;
    }
}

}  // namespace
