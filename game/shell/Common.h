#pragma once
#include <string>

// The player's progress and settings: read once from the preferences store by SetInit, then
// kept in memory and written to the store in the same call as every change.
//
// The values are plain static fields, read directly (`Common::clearedStageNum`); change them
// only through the operations below (the main controller writes the sound switch itself, the
// analytics reporter writes anPhaseNum), so memory and store never disagree. The property
// hintPermission is a getter/setter pair, `Common::hintPermission()` and
// `Common::SetHintPermission(text)`.
class Common {
public:
    static inline bool isSound = true;
    // Master volume factors of effects and music; not stored.
    static inline float seVolume = 1.0f;
    static inline float bgmVolume = 1.0f;
    // Highest stage number cleared (1 to 30, then 101 to 106); only grows.
    static inline int clearedStageNum = 0;
    // Tutorial progress of the first stage, 0 to 4; only grows.
    static inline int experiencedNum = 0;
    // Highest analytics milestone already reported.
    static inline int anPhaseNum = 0;
    static inline bool hasShown_gameMenu = false;
    static inline bool hasShown_item_fromItemBox = false;
    static inline bool hasPushed_review = false;

    // Hook: the base id of the stage being played, which the per-stage hint key is made from.
    // The main controller installs it when it is created; unset, there is no stage to
    // address and hintPermission reads "0" and stores nothing, with an error in the log.
    // A plain function pointer, so it is valid whatever the order of static initialisation.
    static inline std::string (*playingBaseStageIdSource)() = nullptr;
    // Hook: reports an analytics milestone (a phase letter and a number); the analytics
    // reporter installs it and decides whether the milestone is new. Unset, the milestone is
    // not reported and a warning is logged.
    static inline void (*reportPhaseAction)(const std::string& phaseName1, int phaseName2) = nullptr;

    // Loads every stored value, a missing key giving its default. Called once, first thing.
    static void SetInit();
    // The caller passes only a higher number than before.
    static void SetClearedStageNum(int clearedNum);
    // Ignored unless num is higher than experiencedNum; reports phase ("A", num).
    static void SetExperiencedNum(int num);
    // Marks the stage as having reached its goal (nothing reads it back).
    static void SetHasClearedStageID(const std::string& id);
    static void ShowGameMenu();
    static void ShowItemFromItemBox();
    static void PushedReview();

    // Which hints of the stage being played were revealed: "1" at each revealed position,
    // "0" when nothing is stored.
    static std::string hintPermission();
    static void SetHintPermission(const std::string& text);
};
