/*
 * Converts between stage ids and stage numbers by position in baseStageIds, and picks the shared
 * picture and the store address for the device. Language and platform are asked on each call, so
 * no order of calls is needed.
 */
#include "game/shell/Define.h"

#include "engine/platform/services.h"
#include "game/shell/Settings.h"

namespace {

bool IsJapaneseDevice() { return eng::Platform::Get().language() == "ja"; }

}  // namespace

UnknownStageIdError::UnknownStageIdError(int indexFound)
    : std::runtime_error("Define.baseStageIds にシーンIDが登録されていません: " + std::to_string(indexFound)),
      m_indexFound(indexFound) {}

int Define::GetStageNum(const std::string& baseStageId) {
    int index = -1;
    for (size_t i = 0; i < baseStageIds.size(); ++i) {
        if (baseStageIds[i] == baseStageId) {
            index = int(i);
            break;
        }
    }
    // "A101" sits at index 32 and becomes stage 102. An unknown id leaves -1 and the empty id
    // finds 0; both fall through to the throw.
    if (index > mainStageMaxN) return index + extraNumberOffset;
    if (index >= 1) return index;
    throw UnknownStageIdError(index);
}

std::string Define::GetBaseStageId(int stageNum) {
    int index = IsExtraStage(stageNum) ? stageNum - extraNumberOffset : stageNum;
    bool main = stageNum >= 1 && stageNum <= mainStageMaxN;
    bool extra = IsExtraStage(stageNum) && index > mainStageMaxN && index < int(baseStageIds.size());
    // Checked before the array is read: 103 gives index 33 and passes, while 100 gives 30, a main
    // stage's place, and 107 gives 37, past the end.
    if (!main && !extra) throw std::out_of_range("Define.baseStageIds has no stage number " + std::to_string(stageNum));
    return std::string(baseStageIds[index]);
}

bool Define::UsesLightMenuBtn(std::string_view baseStageId) {
    for (std::string_view id : lightMenuBtnStageIds)
        if (id == baseStageId) return true;
    return false;
}

std::string Define::snsGameClearFile() {
    return IsJapaneseDevice() ? "snsimg_gameclear2_jp.png" : "snsimg_gameclear2_en.png";
}

// The store listings are settings (settings.json), in Japanese or English by device language.
std::string Define::appUrl_and() { return Settings::Address("appUrl_and"); }

std::string Define::appUrl_ios() { return Settings::Address("appUrl_ios"); }

std::string Define::appUrl() {
    bool android = eng::Platform::Get().platformName().find("Android") != std::string::npos;
    return android ? appUrl_and() : appUrl_ios();
}
