/*
 * Caches version and id separately, so each calls the reader at most once per useDescriptor.
 */
#include "game/utils/DeviceInfo.hpp"

namespace game {

void DeviceInfo::useDescriptor(std::function<Descriptor()> read) {
    read_ = std::move(read);
    version_.reset();
    appId_.reset();
}

const std::string& DeviceInfo::version() {
    // Without a reader the fallback is cached too, until useDescriptor clears it.
    if (!version_) version_ = read_ ? read_().version : "";
    return *version_;
}

const std::string& DeviceInfo::appId() {
    if (!appId_) appId_ = read_ ? read_().appId : "";
    return *appId_;
}

void DeviceInfo::reset() {
    useDescriptor(nullptr);
}

}  // namespace game
