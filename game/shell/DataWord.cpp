/*
 * Defines the shared texts and maps the device language to the index that selects among
 * translations. Arguments of each Word follow the order of the GetLangIndex() constants: English,
 * Japanese, Chinese, Spanish, Korean. A new text must keep that order, or a language would show
 * another one's words. Line breaks are set by hand for each language and may differ in number and
 * place.
 */
#include "game/shell/DataWord.h"

#include <string>

#include "engine/platform/services.h"

int DataWord::GetLangIndex() {
    // Only the language decides; the region matters for nothing but Chinese, which always
    // shows traditional characters.
    std::string code = eng::Platform::Get().language();
    // Cuts the code at the first separator, so "zh-Hant_TW" gives "zh". Without a separator
    // find_first_of returns npos and substr keeps the whole code, as with "ja". An empty code
    // matches nothing below and ends as English.
    std::string language = code.substr(0, code.find_first_of("-_"));
    if (language == "ja") return kJapanese;
    if (language == "zh") return kChinese;
    if (language == "es") return kSpanish;
    if (language == "ko") return kKorean;
    return kEnglish;
}

// In all five languages.
const Word DataWord::menuHintEnd(
    "There are no more hints.",
    "ヒントはもうないよ\nあと一息！",
    "沒有更多提示",
    "No hay más pistas.",
    "더 이상 힌트가 없습니다.");
const Word DataWord::menuHintNone(
    "You'll see some hints here \non the harder stages!",
    "むずかしいステージでは\nここでヒントが見られるよ！",
    "您會在這裡看到一些提示\n在更艱難的階段！",
    "Verás algunas pistas aquí\nen las etapas más difíciles!",
    "여기에 몇 가지 힌트가 표시됩니다.\n더 어려운 단계에서!");
const Word DataWord::clearNoNext(
    "The stage ends here for now!\nThanks for playing!",
    "ステージはひとまずここまで！\nプレイしてくれてありがとう！",
    "舞台到此為止！\n感謝參與！",
    "¡El escenario termina \naquí por ahora!\n¡Gracias por tocar!",
    "이제 무대는 여기서 끝납니다!\n플레이 해주셔서 감사합니다!");
const Word DataWord::errorItemFull(
    "It's full of items!",
    "アイテムがいっぱいです！",
    "到處都是物品！",
    "¡Está lleno de artículos!",
    "아이템이 가득!");
const Word DataWord::errorStageOpen(
    "This stage could not be opened.",
    "ステージをひらけませんでした",
    "無法開啟這個關卡。",
    "No se pudo abrir esta etapa.",
    "스테이지를 열 수 없습니다.");
// First half of a sentence that stageScopeNote1_2 finishes. The English text ends in a space to
// part it from "jump!".
const Word DataWord::stageScopeNote1_1(
    "Pombo cannot ",
    "ポンボは",
    "Pombo",
    "¡Pombo no puede",
    "Pombo 는");
const Word DataWord::stageScopeNote1_2(
    "jump!",
    "ジャンプできないよ",
    "不能跳！",
    "saltar!",
    "점프 할 수 없습니다!");
// Runs on into stageScopeNote2_2. The split follows each language's word order: English has its
// verb in this half, Japanese in the second. Spanish opens its exclamation here and closes it
// there, so translate both halves together.
const Word DataWord::stageScopeNote2_1(
    "Let's make a way",
    "ポンボが進む道を",
    "讓我們為Pombo",
    "¡Hagamos un camino",
    "Pombo가");
const Word DataWord::stageScopeNote2_2(
    "for the Pombo to go!",
    "作ってあげよう！",
    "開闢一條道路！",
    "para que el Pombo se vaya!",
    "갈 길을 만들어 봅시다!");
const Word DataWord::stageHintlNote(
    "You can find \nthe clues here!",
    "ヒントは\nここから\n見られるよ！",
    "你可以在\n這裡找到線索！",
    "Puedes encontrar \nlas pistas aquí",
    "여기에서 단서를 \n찾을 수 있습니다!");
const Word DataWord::endingBnrReview(
    "I'd love it\nif you'd review!",
    "レビューしてくれると\nうれしいよ！",
    "如果你願意審核\n我會很樂意！",
    "¡Me encantaría\nque revisaras!",
    "당신이 리뷰한다면 나는\n그것을 좋아할 것입니다!");
const Word DataWord::endingBnrExtra(
    "There's an extra stage!",
    "おまけステージもあるよ！",
    "還有一個額外的階段！",
    "¡Hay una etapa extra!",
    "추가 단계가 있습니다!");

// In English and Japanese; Chinese, Spanish and Korean show the English text.
const Word DataWord::namePombo(
    "Pombo",
    "ポンボ");
const Word DataWord::nameItem(
    "Item",
    "アイテム");
const Word DataWord::nameBtnClose(
    "Close",
    "とじる");
const Word DataWord::snsAppName(
    "App #Rollwick2",
    "アプリ #ロールウィック2");
// A translation has to keep {0}, or the stage name would have no place in the shared text.
const Word DataWord::snsStagePlaying(
    "Playing Stage {0}!",
    "ステージ{0}プレイ中！");
const Word DataWord::snsStageClear(
    "Stage {0} Cleared!",
    "ステージ{0}クリア！");
const Word DataWord::snsGameClear(
    "Game Cleared!",
    "ゲームクリア！");
const Word DataWord::menuHintUpdate(
    "Hint Update!",
    "ヒント更新！");
// The English label ends in a space and the Japanese one does not, so text appended to it is set
// apart in English only.
const Word DataWord::topExtraLabel(
    "Extra\nStage ",
    "おまけ\nステージ");
const Word DataWord::endingBnrSns(
    "Share to SNS",
    "SNSへ投稿");
const Word DataWord::endingBnrLine(
    "There's a Pombo\nLINE stamp!",
    "ポンボの\nLINEスタンプもあるよ！");
// Differs from endingBnrLine only in Japanese, which is broken into three lines instead of two.
const Word DataWord::endingBnr2Line(
    "There's a Pombo\nLINE stamp!",
    "ポンボの\nLINEスタンプも\nあるよ！");
const Word DataWord::endingBnrGame(
    "Pombo\nGame App Series",
    "ポンボの\nアプリシリーズ");
// The Japanese text has a third line that endingBnrGame lacks, an invitation to take a look; the
// English is the same in both.
const Word DataWord::endingBnrGame2(
    "Pombo\nGame App Series",
    "ポンボの\nアプリシリーズを\n見てみる");

// The same text in every language.
const Word DataWord::nameStage("Stage");
const Word DataWord::nameExtra("Extra");
const Word DataWord::namePrivacyPolicy("Privacy Policy");
