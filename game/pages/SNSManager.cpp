/*
 * Builds the share text and passes it to the platform's share call, alone or with an image. The
 * image path goes through a routine that copies the file into the cache folder and shares the
 * copy; sendTx carries the text across that wait. After either kind of share, a notice from the
 * platform, if there is one, is faded in and out over the page.
 */
#include "SNSManager.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/motion/tween.h"
#include "engine/platform/services.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_tweens.h"
#include "game/shell/DataWord.h"
#include "game/shell/Define.h"

ENG_REGISTER(SNSManager, [](auto& t) {
    t.Field("noticeGroup", &SNSManager::noticeGroup).Field("noticeTx", &SNSManager::noticeTx);
});

namespace {

bool IsAndroid() { return eng::Platform::Get().platformName().find("Android") != std::string::npos; }

// The read-only assets are reached through a file request on some platforms; here they are
// plain files. A failed read gives no bytes, as a failed request would.
std::vector<char> RequestFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

void SNSManager::Awake() {
    if (noticeGroup) noticeGroup->gameObject().SetActive(false);
}

// Plain concatenation: no separator is added between folder and file name.
std::string SNSManager::ShareImagePath() { return eng::Platform::Get().cacheFolder() + kShareImageName; }

void SNSManager::set_sns(std::string firstTx, const std::string& imgPath) {
    // The caller's text gets a line of its own above the app name; when it is empty the message
    // starts with the name, without a blank line.
    if (!firstTx.empty()) firstTx += "\n";
    sendTx = firstTx + DataWord::snsAppName.data();
    if (imgPath.empty()) {
        eng::Log::Info(sendTx);
        share_tx();
        return;
    }
    const std::string android = " \n[Android] " + Define::appUrl_and();
    const std::string iphone = " \n[iPhone] " + Define::appUrl_ios();
    // Both store links are included, with the one for the sender's own platform first.
    sendTx += IsAndroid() ? android + iphone : iphone + android;
    eng::Log::Info(sendTx);
    LoadImg(imgPath);
}

void SNSManager::share_tx() {
    eng::Platform::Get().Share(sendTx, Define::appUrl());
    ShowNotice();
}

void SNSManager::LoadImg(const std::string& streamAssetsImagePath) {
    // A newer share replaces one still loading, so only the latest goes out.
    StopRoutine(m_loadRoutine);
    m_loadRoutine = StartRoutine(DoLoadImg(streamAssetsImagePath));
}

// The path is taken by value because a coroutine can outlive the caller's string; a reference
// might dangle.
eng::Routine SNSManager::DoLoadImg(std::string path) {
    std::vector<char> bytes = RequestFile(path);
    // A request completes on a later frame.
    co_await eng::NextFrame();
    const std::string target = ShareImagePath();
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // Closed before sharing so that buffered bytes are written out by the time the file is handed
    // over.
    out.close();
    share_img(target);
}

void SNSManager::share_img(const std::string& filePath) {
    // The link argument stays empty because sendTx already holds both store links on this route.
    eng::Platform::Get().Share(sendTx, "", filePath);
    ShowNotice();
}

void SNSManager::ShowNotice() {
    std::string notice = eng::Platform::Get().TakeNotice();
    // No text means there is nothing to report. The group is also checked here, which is why
    // DoShowNotice uses it without a test.
    if (notice.empty() || !noticeGroup) return;
    StopRoutine(m_noticeRoutine);
    m_noticeRoutine = StartRoutine(DoShowNotice(notice));
}

eng::Routine SNSManager::DoShowNotice(std::string notice) {
    if (noticeTx) noticeTx->text = notice;
    noticeGroup->gameObject().SetActive(true);
    noticeGroup->alpha = 0;
    eng::TweenAlpha(noticeGroup, 1, 0.2f, eng::Ease::OutQuad);
    // Counted from the start of the 0.2 s fade-in, so full opacity lasts 0.2 s less than
    // kNoticeSeconds.
    co_await eng::Wait(kNoticeSeconds);
    eng::TweenAlpha(noticeGroup, 0, 0.3f, eng::Ease::InQuad);
    co_await eng::Wait(0.3f);
    noticeGroup->gameObject().SetActive(false);
}
