/*
 * Shows the note from a coroutine that ends at once if the menu was shown before.
 */
#include "HintMenuNote.h"

#include "engine/core/object.h"
#include "engine/ui/ui_text.h"
#include "game/items/GameMenuPanel.h"
#include "game/shell/Common.h"
#include "game/shell/DataWord.h"
#include "game/shell/ScIndex.h"

eng::Routine ShowHintMenuNote(eng::GameObject* note, eng::Text* text) {
    if (Common::hasShown_gameMenu || !note) co_return;
    co_await eng::Wait(1);
    if (text) text->text = DataWord::stageHintlNote.data();
    note->SetActive(true);
    // Looked up once, after the wait; with no menu the condition stays false and the note stays
    // up.
    GameMenuPanel* menu = ScIndex::instance ? ScIndex::instance->gameMenuPanel : nullptr;
    co_await eng::WaitUntil([menu] { return menu && menu->isOpen; });
    note->SetActive(false);
}
