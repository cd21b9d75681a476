#pragma once

#include "platform/host.hpp"
#include "platform/time/timers.hpp"
#include "store/online/services.hpp"
#include "store/record_file.hpp"

namespace qm {

/// Signs in as one of the local `profiles`, and remembers on this device which.
class LocalSignIn final : public SignInService {
public:
    LocalSignIn(const Host& host, Clip screen);

    bool signedIn() const override { return !profile_.empty(); }
    void silentSignIn(Outcome done) override;
    void signIn(Outcome done) override;
    void signOut(Outcome done) override;

    /// Empty while nobody is signed in.
    const std::string& profile() const { return profile_; }
    /// Closes the sign-in screen without a choice. False if it was not open.
    bool cancel();

private:
    void pick(std::string_view profile);
    void become(std::string profile);

    Clip screen_;
    RecordFile lastProfile_;
    std::string profile_;
    Outcome onChoice_; ///< set while the screen is open
    Timers timers_;
};

} // namespace qm
