/*
 * Passes messages to the toast kit of the current device, and drops them when the device is no
 * phone or has no connect function.
 */
#include "platform/ext/ToastMessage.hpp"

namespace platform::ext {

void ToastMessage::useDevice(std::string maker, std::function<Toast&()> connect) {
    maker_ = std::move(maker);
    connect_ = std::move(connect);
    // Cleared so the next toast connects through the new function and not to the old kit.
    connection_ = nullptr;
}

bool ToastMessage::isSupported() {
    return maker_.find("iOS") != std::string::npos || maker_.find("Android") != std::string::npos;
}

void ToastMessage::showToast(const std::string& message, int duration) {
    if (!isSupported()) return;
    if (!connection_) {
        if (!connect_) return;
        connection_ = &connect_();
    }
    connection_->show(message, duration);
}

void ToastMessage::reset() {
    useDevice("", nullptr);
}

}  // namespace platform::ext
