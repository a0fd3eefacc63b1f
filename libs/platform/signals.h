#pragma once

#include <csignal>

namespace platform {

/// Every signal that can be held back.
inline sigset_t AllSignals() {
    sigset_t all;
    sigfillset(&all);
    return all;
}

/// Holds back the given signals while it lives, so that a handler never sees a state half made;
/// they arrive when it goes.
class SignalsHeld {
public:
    explicit SignalsHeld(const sigset_t& held = AllSignals()) {
        pthread_sigmask(SIG_BLOCK, &held, &m_before);
    }
    ~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &m_before, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t m_before{};
};

}  // namespace platform
