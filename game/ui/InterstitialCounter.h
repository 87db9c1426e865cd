#pragma once

#include <cstdint>
#include <string>

namespace game {

// The result panels' count of showings since their last interstitial, kept in the preference
// store under each panel's own key and compared with the remotely set frequency
// (ShowBannerOpen::reff's solanhienxenke), which is read afresh each time.
class InterstitialCounter {
public:
    explicit InterstitialCounter(std::string key) : key_(std::move(key)) {}

    // One more showing, unless the count has already reached the frequency.
    void Count() const;
    // When the count has reached the frequency: asks the ad service for an interstitial and
    // starts counting again from 0.
    void ShowAdWhenDue() const;

    static std::int64_t Frequency();

private:
    void Store(int value) const;

    std::string key_;
};

}  // namespace game
