#pragma once
#include <string>

#include "engine/core/component.h"

// On a button that opens an outside address: when the settings give that link no address,
// the button is not there at all (nothing drawn, nothing to touch), so no button ever opens
// a placeholder. The object stays active, so the pages that show and hide it need not know.
class LinkButton : public eng::Component {
public:
    // Scene-configured: the setting key ("urlGameApp", "urlLine", "urlPrivacyPolicy"), or
    // "appUrl" for this platform's store listing.
    std::string setting;

    static std::string AddressOf(const std::string& setting);
    bool hasAddress() const { return !AddressOf(setting).empty(); }

    void Awake() override;
};
