/*
 * Keeps progress and settings in static fields backed by the preferences store. SetInit fills the
 * fields, and the setters here update field and store together, so reads of the fields need no
 * store access. The hint string is the exception: it has no field and goes to the store on each
 * call, under a key that depends on the stage being played.
 */
#include "game/shell/Common.h"

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/platform/prefs.h"
#include "engine/platform/services.h"
#include "game/shell/Enums.h"

ENG_REGISTER_STATIC(Common, [](auto& s) {
    s.State("isSound", &Common::isSound)
        .State("seVolume", &Common::seVolume)
        .State("bgmVolume", &Common::bgmVolume)
        .State("clearedStageNum", &Common::clearedStageNum)
        .State("experiencedNum", &Common::experiencedNum)
        .State("anPhaseNum", &Common::anPhaseNum)
        .State("hasShown_gameMenu", &Common::hasShown_gameMenu)
        .State("hasShown_item_fromItemBox", &Common::hasShown_item_fromItemBox)
        .State("hasPushed_review", &Common::hasPushed_review)
        .State("hintPermission", &Common::hintPermission);
});

namespace {

// The key text comes from the enumerator's name, so renaming a SaveKey enumerator would orphan
// values already saved on devices.
std::string Key(SaveKey key) { return ToString(key); }

// Flags are stored as ints; only exactly 1 reads as true.
bool LoadFlag(SaveKey key) { return eng::Prefs::GetInt(Key(key), 0) == 1; }

// Flags go one way: this can set one but not clear it.
void StoreFlag(SaveKey key, bool& field) {
    eng::Prefs::SetInt(Key(key), 1);
    field = true;
}

// The hint key of the stage being played, or empty when nobody says which stage that is.
std::string HintPermissionKey() {
    if (!Common::playingBaseStageIdSource) {
        eng::Log::Error("Hint permission used before the main controller set Common::playingBaseStageIdSource");
        return "";
    }
    // The stage id is appended directly, so stage A7 uses the key "HintPermissionA7".
    return Key(SaveKey::HintPermission) + Common::playingBaseStageIdSource();
}

}  // namespace

void Common::SetInit() {
    // LoadFlag does not fit here because its default is 0; sound has to start switched on when
    // nothing is stored.
    isSound = eng::Prefs::GetInt(Key(SaveKey::IsSound), 1) == 1;
    clearedStageNum = eng::Prefs::GetInt(Key(SaveKey::ClearedStageNum), 0);
    experiencedNum = eng::Prefs::GetInt(Key(SaveKey::experiencedNum), 0);
    anPhaseNum = eng::Prefs::GetInt(Key(SaveKey::anPhaseNum), 0);
    hasShown_gameMenu = LoadFlag(SaveKey::HasShownGameMenu);
    hasShown_item_fromItemBox = LoadFlag(SaveKey::HasShownItemFromItemBox);
    hasPushed_review = LoadFlag(SaveKey::HasPushed_review);
}

void Common::SetClearedStageNum(int clearedNum) {
    clearedStageNum = clearedNum;
    eng::Prefs::SetInt(Key(SaveKey::ClearedStageNum), clearedNum);
}

void Common::SetExperiencedNum(int num) {
    // With 2 held, a call with 2 stops here without storing or reporting, while a call with 4
    // stores 4 and reports only ("A", 4), not the skipped 3.
    if (num <= experiencedNum) return;
    experiencedNum = num;
    eng::Prefs::SetInt(Key(SaveKey::experiencedNum), num);
    if (reportPhaseAction)
        reportPhaseAction("A", num);
    else
        eng::Log::Warn("Tutorial phase A", num, " not reported: no analytics reporter installed");
}

void Common::SetHasClearedStageID(const std::string& id) {
    eng::Prefs::SetInt(Key(SaveKey::HasClearedStageID) + id, 1);
}

void Common::ShowGameMenu() {
    StoreFlag(SaveKey::HasShownGameMenu, hasShown_gameMenu);
    eng::Platform::Get().Analytics("show_gameMenu");
}

void Common::ShowItemFromItemBox() { StoreFlag(SaveKey::HasShownItemFromItemBox, hasShown_item_fromItemBox); }

void Common::PushedReview() { StoreFlag(SaveKey::HasPushed_review, hasPushed_review); }

std::string Common::hintPermission() {
    std::string key = HintPermissionKey();
    // A real key starts with the enumerator's name and is never empty, so an empty one can only
    // mean that no stage source is installed.
    if (key.empty()) return "0";
    return eng::Prefs::GetString(key, "0");
}

void Common::SetHintPermission(const std::string& text) {
    std::string key = HintPermissionKey();
    if (key.empty()) return;
    eng::Prefs::SetString(key, text);
}
