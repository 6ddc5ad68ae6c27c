#pragma once

/// Prepares the card that follows an advert: the first application on the developer's store page, kept for two days.
namespace Lumo::ADS::LastPageAd {

/// Needs the main manager. Until the store has answered, the card is the developer's own.
void Init();
bool TryInitFromCache();

}  // namespace Lumo::ADS::LastPageAd
