#pragma once
// Short messages over the app, drawn by the device's toast kit; phones only.
#include <functional>
#include <string>

#include "platform/ext/Toast.hpp"

namespace platform::ext {

class ToastMessage {
public:
    static constexpr int SHORT = 0;
    static constexpr int LONG = 1;

    // The device's maker string and how to reach its toast kit; the entry point sets them.
    static void useDevice(std::string maker, std::function<Toast&()> connect);

    // A phone: the maker names iOS or Android.
    static bool isSupported();
    // Returns at once; nothing reports back.
    static void showToast(const std::string& message, int duration);

    static void reset();

private:
    static inline std::string maker_;
    static inline std::function<Toast&()> connect_;
    // Made on the first toast and kept for the process.
    static inline Toast* connection_ = nullptr;
};

}  // namespace platform::ext
