#pragma once

#include <string_view>

namespace fb {

/// The game's way to the pages that the porting SDK shows.
struct EditionPages {
    static void OpenUserAgreementByWeb();
    static void OpenPrivacyPolicy();
    /// Does nothing unless the settings give an address for that name.
    static void OpenPublisherPage(std::string_view name);
};

}  // namespace fb
