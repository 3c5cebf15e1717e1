/*
 * Destruction empties the weak block and frees it unless a Weak remains.
 */
#include "platform/core/Ref.hpp"

namespace platform::core {

RefCounted::~RefCounted() {
    --live_;
    if (block_) {
        block_->object = nullptr;
        if (block_->weakRefs == 0) delete block_;
    }
}

}  // namespace platform::core
