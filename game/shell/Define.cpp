#include "game/shell/Define.h"

#include "engine/platform/services.h"

namespace {

// Extra stages sit at indices 31 to 36 and are numbered 101 to 106.
constexpr int kExtraNumberOffset = 70;

// Store listings. Google Play picks the page language from hl, the App Store from the
// country in the path. The App Store gives the listing its number only when it is published:
// add it to these two addresses then.
constexpr const char* kAppUrlAndroidJa = "https://play.google.com/store/apps/details?id=com.rollwick.rollwick2&hl=ja";
constexpr const char* kAppUrlAndroidEn = "https://play.google.com/store/apps/details?id=com.rollwick.rollwick2&hl=en";
constexpr const char* kAppUrlIosJa = "https://apps.apple.com/jp/app/rollwick-2";
constexpr const char* kAppUrlIosEn = "https://apps.apple.com/us/app/rollwick-2";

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
    if (index > mainStageMaxN) return index + kExtraNumberOffset;
    if (index >= 1) return index;
    throw UnknownStageIdError(index);
}

std::string Define::GetBaseStageId(int stageNum) {
    int index = stageNum > 99 ? stageNum - kExtraNumberOffset : stageNum;
    bool main = stageNum >= 1 && stageNum <= mainStageMaxN;
    bool extra = stageNum > 99 && index > mainStageMaxN && index < int(baseStageIds.size());
    if (!main && !extra) throw std::out_of_range("Define.baseStageIds has no stage number " + std::to_string(stageNum));
    return std::string(baseStageIds[index]);
}

std::string Define::snsGameClearFile() {
    return IsJapaneseDevice() ? "snsimg_gameclear2_jp.png" : "snsimg_gameclear2_en.png";
}

std::string Define::appUrl_and() { return IsJapaneseDevice() ? kAppUrlAndroidJa : kAppUrlAndroidEn; }

std::string Define::appUrl_ios() { return IsJapaneseDevice() ? kAppUrlIosJa : kAppUrlIosEn; }

std::string Define::appUrl() {
    bool android = eng::Platform::Get().platformName().find("Android") != std::string::npos;
    return android ? appUrl_and() : appUrl_ios();
}
