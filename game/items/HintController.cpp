#include "HintController.h"

#include "GameMenuPanel.h"
#include "MenuBtn.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "game/shell/WordField.h"
#include "game/shell/ScIndex.h"

// In a scene a hint is written as its text; automation reads hints[i].isPass and .word.
template <>
struct eng::FieldCodec<HintObject> {
    static constexpr FieldKind kind = FieldKind::Record;
    static void Read(HintObject& out, const Json& v, LoadContext& ctx) {
        out = HintObject();
        FieldCodec<Word>::Read(out.word, v, ctx);
    }
    static FieldView View(HintObject& v) {
        return FieldView::Record(ComponentRegistry::Get().FindRecord(typeid(HintObject)), &v);
    }
};

ENG_REGISTER_RECORD(HintObject, [](auto& r) { r.Field("isPass", &HintObject::isPass).Field("word", &HintObject::word); });

ENG_REGISTER(HintController, [](auto& t) { t.Field("hints", &HintController::hints); });

void HintController::AddHint(const Word& word) { hints.emplace_back(word); }

int HintController::GetHintState() const {
    // Hints may be passed out of order: with 0 and 2 passed, the state is 1.
    for (size_t i = 0; i < hints.size(); ++i)
        if (!hints[i].isPass) return int(i);
    return -1;
}

void HintController::Pass(int hintIndex, bool isPass) {
    if (hintIndex < 0 || hintIndex >= int(hints.size())) {
        eng::Log::Error("HintController.Pass on ", gameObject().Path(), ": no hint ", hintIndex, " (the stage has ",
                        hints.size(), ")");
        return;
    }
    // Only passing the hint the menu shows can follow a look at it; earlier or later hints
    // leave the look standing.
    bool justLooked = false;
    ScIndex* index = ScIndex::instance;
    GameMenuPanel* menu = index ? index->gameMenuPanel : nullptr;
    // Compared before the flag below changes, because passing the current hint moves the state on.
    if (hintIndex == GetHintState() && menu) {
        justLooked = menu->isJustLookHint;
        menu->isJustLookHint = false;
    }
    hints[size_t(hintIndex)].isPass = isPass;
    // With no open hint left there is nothing new to announce.
    if (!justLooked || GetHintState() == -1) return;
    if (index && index->menuBtn) index->menuBtn->ShowHintUpdate();
}
