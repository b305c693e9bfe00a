/*
 * Fills the panel's two texts from DataWord, the close label once in Init and the main text before
 * each opening.
 */
#include "PresentationPanel.h"

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "game/shell/DataWord.h"
#include "game/shell/ScIndex.h"

ENG_REGISTER(PresentationPanel, [](auto& t) {
    t.Base("FrontPanel")
        .Field("appTx", &PresentationPanel::appTx)
        .Field("closeBtnTx", &PresentationPanel::closeBtnTx)
        .Handler("touch_close", &PresentationPanel::touch_close);
});

void PresentationPanel::Init() {
    TakeBackdrop("PresentationPanel");
    if (closeBtnTx) closeBtnTx->text = DataWord::nameBtnClose.data();
}

void PresentationPanel::OpenPanel(bool isAnimation) {
    // Set here rather than in Init, so the panel shows what DataWord holds at the moment of
    // opening.
    if (appTx) appTx->text = DataWord::endingBnrGame2.data();
    Open(isAnimation);
}
