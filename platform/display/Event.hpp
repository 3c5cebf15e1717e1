#pragma once
// An event with a type, an optional bubbling flag and one value (`data`), as components use to
// report to their owner ("change", "close", "statusUpdate").
#include <any>
#include <string>
#include <string_view>

namespace platform::display {

class EventDispatcher;

class Event {
public:
    static constexpr const char* ADDED = "added";  // bubbles
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED = "removed";  // bubbles
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* ENTER_FRAME = "enterFrame";  // data: seconds since last frame
    static constexpr const char* TRIGGERED = "triggered";     // bubbles; a button was tapped
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* CHANGE = "change";
    static constexpr const char* CLOSE = "close";
    static constexpr const char* TEXT_INPUT = "textInput";  // data: the typed UTF-8 text

    explicit Event(std::string_view type, bool bubbles = false, std::any data = {})
        : type_(type), bubbles_(bubbles), data_(std::move(data)) {}
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    const std::any& data() const { return data_; }
    // The value when it holds a T, else `fallback`.
    template <class T>
    T dataOr(T fallback) const {
        if (auto* v = std::any_cast<T>(&data_)) return *v;
        return fallback;
    }

    // The object the event was sent to, and the one whose listeners run now.
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }

    // The listeners of the current object still run; no object further up hears it.
    void stopPropagation() { stopped_ = true; }
    // Not even the remaining listeners of the current object hear it.
    void stopImmediatePropagation() { stopped_ = stoppedNow_ = true; }
    bool isPropagationStopped() const { return stopped_; }

private:
    friend class EventDispatcher;
    std::string type_;
    bool bubbles_;
    std::any data_;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    bool stopped_ = false;
    bool stoppedNow_ = false;
};

}  // namespace platform::display
