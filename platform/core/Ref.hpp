#pragma once
// Intrusive shared ownership. An object counts its own strong references, so `Ref(this)` is
// legal in any member function; a `Weak` sees the object go without keeping it alive.
// Objects that are shared this way are made with `makeRef` and never live on the stack.
#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

namespace platform::core {

class RefCounted {
public:
    RefCounted() { ++live_; }
    RefCounted(const RefCounted&) : RefCounted() {}
    RefCounted& operator=(const RefCounted&) { return *this; }
    virtual ~RefCounted();

    // Shared objects alive right now, of every kind; a build/teardown cycle must leave it as it
    // found it.
    static long liveCount() { return live_; }
    int refCount() const { return strong_; }

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;
    struct WeakBlock {
        RefCounted* object;
        int weakRefs;
    };
    void retain() const { ++strong_; }
    void release() const {
        if (--strong_ == 0) delete this;
    }
    WeakBlock* weakBlock() const {
        if (!block_) block_ = new WeakBlock{const_cast<RefCounted*>(this), 0};
        return block_;
    }

    mutable int strong_ = 0;
    mutable WeakBlock* block_ = nullptr;
    static inline long live_ = 0;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : p_(p) {
        if (p_) p_->retain();
    }
    Ref(const Ref& o) : Ref(o.p_) {}
    Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : Ref(o.get()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(Ref<U>&& o) noexcept : p_(o.release()) {}
    ~Ref() {
        if (p_) p_->release();
    }
    Ref& operator=(Ref o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    // Gives up this reference without releasing it.
    T* release() { return std::exchange(p_, nullptr); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.p_ == b.p_; }
    friend bool operator==(const Ref& a, const T* b) { return a.p_ == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.p_ == nullptr; }

private:
    T* p_ = nullptr;
};

template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...));
}

// The same object seen as a more derived type, or null when it is not one.
template <class T, class U>
Ref<T> refCast(const Ref<U>& r) {
    return Ref<T>(dynamic_cast<T*>(r.get()));
}

template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* p) { reset(p); }
    Weak(const Ref<T>& r) { reset(r.get()); }
    Weak(const Weak& o) { reset(o.get()); }
    Weak& operator=(const Weak& o) {
        if (this != &o) reset(o.get());
        return *this;
    }
    Weak& operator=(T* p) {
        reset(p);
        return *this;
    }
    ~Weak() { reset(nullptr); }

    // The object while it lives, else null.
    T* get() const { return block_ && block_->object ? p_ : nullptr; }
    Ref<T> lock() const { return Ref<T>(get()); }
    bool expired() const { return get() == nullptr; }

private:
    void reset(T* p) {
        if (block_ && --block_->weakRefs == 0 && !block_->object) delete block_;
        block_ = nullptr;
        p_ = p;
        if (p_) {
            block_ = static_cast<const RefCounted*>(p_)->weakBlock();
            ++block_->weakRefs;
        }
    }
    RefCounted::WeakBlock* block_ = nullptr;
    T* p_ = nullptr;
};

}  // namespace platform::core

template <class T>
struct std::hash<platform::core::Ref<T>> {
    size_t operator()(const platform::core::Ref<T>& r) const { return std::hash<T*>()(r.get()); }
};
