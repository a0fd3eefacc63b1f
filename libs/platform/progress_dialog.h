#pragma once

#include <string_view>

namespace platform {

/// The window in which a classic host shows how far the job is.
class ProgressDialog {
public:
    struct Range {
        int lower = 0;
        int upper = 100;
    };

    virtual ~ProgressDialog() = default;

    virtual void SetTitle(std::string_view title) = 0;
    virtual void SetStatus(std::string_view text) = 0;
    virtual Range GetRange() const { return {}; }
    virtual int GetPosition() const = 0;
    virtual void SetPosition(int position) = 0;
    virtual void Step() = 0;
    virtual void Repaint() = 0;
};

}  // namespace platform
