/*
 * Gives a stage's script its common wiring: it finds the components on its object, routes item
 * touches and hero collisions into the script's own methods, and offers delayed endings for a
 * clear or a mistake. Awake must fill the pointers before SetUp uses them. Both endings lock input
 * first, then wait, then act.
 */
#include "ScStageBase.h"

#include "CharaPombo.h"
#include "ScStage.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/scene.h"
#include "engine/core/routine.h"
#include "game/items/HintController.h"
#include "game/items/ItemController.h"
#include "game/pages/PageMistake.h"
#include "game/shell/ScIndex.h"
#include "game/shell/SoundSe.h"

ENG_REGISTER(ScStageBase, [](auto& t) {
    t.Field("stage", &ScStageBase::stage).Field("item", &ScStageBase::item).Field("hint", &ScStageBase::hint);
});

void ScStageBase::Awake() {
    stage = GetComponent<ScStage>();
    item = GetComponent<ItemController>();
    hint = GetComponent<HintController>();
}

void ScStageBase::Start() { SetUp(); }

void ScStageBase::SetUp() {
    // Start and ScStage::StartScene both call this, and the first one does the work. The flag is
    // set before the check below, so a failed set-up is logged once and not tried again.
    if (m_setUp) return;
    m_setUp = true;
    // The stage-root prefab carries all three. A script tried out on a bare root in a unit
    // test may go without the stage, never without the box and the hints.
    if (!item || !hint) {
        eng::Log::Error(gameObject().scene()->name(), ": ", gameObject().Path(), ": ", typeInfo()->name,
                        " needs ItemController and HintController on its object (use the StageRoot prefab)");
        return;
    }
    item->touchAction = [this](ItemObject* touched) { TouchItem(touched); };
    if (auto* hero = stage && stage->pombo ? stage->pombo->GetComponent<CharaPombo>() : nullptr)
        hero->collisionEnterAction = [this](eng::GameObject* other) { CollisionEnterPombo(other); };
    Prepare();
}

void ScStageBase::OnDestroy() {
    Teardown();
    for (auto& undo : m_unsubscribe) undo();
    m_unsubscribe.clear();
}

bool ScStageBase::Interactable() const { return stage && stage->stageInteractable; }

void ScStageBase::PlaySe(std::string_view key, float volume) const { SoundSe::Play(std::string(key), volume); }

// reverseNames is taken by value because the coroutine outlives the call: a reference to a
// caller's temporary would dangle after the wait.
eng::Routine ScStageBase::ClearAfter(float pause, std::vector<std::string> reverseNames, float ajustForce) {
    if (stage) stage->off_btn();
    co_await eng::Wait(pause);
    if (stage) stage->SetStageClear(reverseNames, ajustForce);
}

eng::Routine ScStageBase::MistakeAfter(float pause) {
    if (stage) stage->off_btn();
    co_await eng::Wait(pause);
    ShowMistake();
}

void ScStageBase::ShowMistake() {
    if (ScIndex::instance && ScIndex::instance->pageMistake) ScIndex::instance->pageMistake->ShowPage();
}
