/*
 * Keeps ad badges and labels in step with the ad icon switch.
 */
#include "services/ads/ad_icons.h"

#include "engine/core/fields.h"
#include "engine/ui/text.h"
#include "services/hooks/ads_manager.h"

namespace fb {

void AdIconFollower::OnCreate() {
    // Together with the refresh in OnStart, this covers a switch that settles before the start as
    // well as one that settles later.
    _onSwitchSettled = ZERodUvuvero::OnGetADIconSwitch.Connect(this, &AdIconFollower::Refresh);
}

void RefreshADIcon::Refresh() { Object()->SetActive(ZERodUvuvero::showADIcon); }

void RefreshAdIconText::Refresh() { text->text = ZERodUvuvero::showADIcon ? adText : nonadText; }

void RefreshAdIconText::ListFields(Fields& fields) { fields("text", text)("adText", adText)("nonadText", nonadText); }

}  // namespace fb
