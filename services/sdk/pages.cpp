/*
 * Forwards the legal pages to the SDK's core manager, and shows a publisher's configured address
 * as text in a local page.
 */
#include "services/hooks/pages.h"

#include "services/sdk/local_page.h"
#include "services/sdk/porting_sdk.h"
#include "services/sdk/sdk_settings.h"

namespace fb {

void EditionPages::OpenUserAgreementByWeb() { Ky::CoreManager::OpenUserAgreementByWeb(); }

void EditionPages::OpenPrivacyPolicy() { Ky::CoreManager::OpenPrivacyPolicy(); }

void EditionPages::OpenPublisherPage(std::string_view name) {
    const auto& addresses = SdkSettings::Current().addresses.publisherPages;
    const auto address = addresses.find(std::string(name));
    // A name without an address opens nothing and leaves the page that is already open.
    if (address != addresses.end()) LocalPage::Open("Publisher")->AddText(address->second);
}

}  // namespace fb
