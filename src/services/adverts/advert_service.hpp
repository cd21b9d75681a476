#pragma once

#include <string>

namespace qm {

enum class AdvertKind { banner, interstitial, rewardedVideo };

/// What an advertising service reports. No report comes from inside a call to the service.
class AdvertListener {
public:
    virtual ~AdvertListener() = default;

    virtual void onAdLoaded(AdvertKind kind) = 0;
    virtual void onAdFailed(AdvertKind kind) = 0;
    virtual void onAdOpened(AdvertKind kind) = 0;
    /// The video has been watched to its end. It comes before the video closes.
    virtual void onRewardedVideoRewarded() = 0;
    virtual void onAdClosed(AdvertKind kind) = 0;
};

/// A provider of adverts.
class AdvertService {
public:
    virtual ~AdvertService() = default;

    /// Comes before any `load`. The listener must outlive the service's reports.
    virtual void start(const std::string& applicationId, AdvertListener& listener) = 0;
    /// Answered by `onAdLoaded` or `onAdFailed`; requests that overlap share one answer.
    virtual void load(AdvertKind kind, const std::string& unitId) = 0;
    virtual bool isReady(AdvertKind kind) const = 0;
    /// Uses up an interstitial or a video that is ready. It covers the application, which is deactivated.
    virtual void show(AdvertKind kind) = 0;
    /// The banner lies along the top of the screen, once it has loaded.
    virtual void setBannerVisible(bool visible) = 0;
};

} // namespace qm
