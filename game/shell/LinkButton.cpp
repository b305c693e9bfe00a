/*
 * Resolves a link button's setting to an address when it awakes and hides the button if the
 * address is empty.
 */
#include "game/shell/LinkButton.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "game/shell/Define.h"
#include "game/shell/Settings.h"

ENG_REGISTER(LinkButton, [](auto& t) { t.Field("setting", &LinkButton::setting); });

namespace {

void Hide(eng::GameObject& object) {
    // Disabling the components, not the object, keeps the button hidden when a page later
    // activates the object.
    for (const auto& component : object.components())
        if (dynamic_cast<eng::Graphic*>(component.get()) || dynamic_cast<eng::Button*>(component.get()))
            component->SetEnabled(false);
    for (eng::Transform* child : object.transform().children()) Hide(child->gameObject());
}

}  // namespace

std::string LinkButton::AddressOf(const std::string& setting) {
    return setting == "appUrl" ? Define::appUrl() : Settings::Address(setting);
}

void LinkButton::Awake() {
    // "appUrl" is no settings key itself; Define::appUrl() resolves it by platform. An unknown key
    // is logged, then goes through the same address check.
    if (setting != "appUrl" && !Settings::IsKey(setting))
        eng::Log::Error(gameObject().Path(), ": LinkButton.setting: \"", setting, "\" is not a setting of ", Settings::kFileName);
    if (hasAddress()) return;
    eng::Log::Info(gameObject().Path(), ": no address for ", setting, " in the settings; the link is hidden");
    Hide(gameObject());
}
