/*
 * Keeps a list of waiting notifications in step with a JSON file and puts those that fall due on
 * the stage. The constructor reads the file and starts a one-second check; later changes to the
 * list, the badge or the permission write the whole file again. When the check finds due entries,
 * it takes them off the list, saves, and shows one strip that a second timer hides.
 */
#include "platform/ext/LocalNotifications.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/runtime/AtomicFile.hpp"
#include "platform/runtime/DataFolder.hpp"
#include "platform/runtime/Json.hpp"
#include "platform/runtime/JsonFile.hpp"
#include "platform/runtime/OverlayParts.hpp"

namespace platform::ext {

LocalNotifications::LocalNotifications(display::Stage& stage, runtime::TimerQueue& timers,
                                       bool askPermission, std::filesystem::path folder)
    : Extension(stage),
      timers_(timers),
      file_((folder.empty() ? runtime::DataFolder::get() : folder) / ".notifications.json"),
      registered_(!askPermission),
      check_(timers, 1.0) {
    nlohmann::json doc = runtime::JsonFile::readObject(file_);
    auto saidYes = doc.find("registered");
    // The file can only turn registration on: a saved false leaves a device that needs no
    // permission registered.
    if (saidYes != doc.end() && saidYes->is_boolean() && saidYes->get<bool>()) registered_ = true;
    badge_ = static_cast<int>(runtime::Json::whole(doc, "badge").value_or(0));
    if (doc.contains("scheduled") && doc["scheduled"].is_array()) {
        for (const nlohmann::json& n : doc["scheduled"]) {
            auto id = runtime::Json::whole(n, "id");
            auto fireAt = runtime::Json::whole(n, "fireAt");
            if (!id || !fireAt) continue;  // a damaged entry is dropped, the rest kept
            waiting_.push_back({static_cast<int>(*id), *fireAt,
                                runtime::Json::text(n, "title").value_or(""),
                                runtime::Json::text(n, "message").value_or(""),
                                runtime::Json::text(n, "action").value_or("")});
        }
    }
    check_.onTimer([this] { showDue(); });
    check_.start();
}

void LocalNotifications::requestPermission() {
    record("requestPermission()");
    registered_ = true;
    save();
}

void LocalNotifications::schedule(int id, int64_t secondsFromNow, const std::string& title,
                                  const std::string& message, const std::string& action) {
    record("schedule(" + std::to_string(id) + "," + std::to_string(secondsFromNow) + ")");
    // Without this, scheduling an id again would leave two entries for it.
    std::erase_if(waiting_, [id](const Notification& n) { return n.id == id; });
    // A negative delay counts as zero: at second 1000, a delay of 60 gives 1060 and -5 gives 1000,
    // due at the next check.
    int64_t fireAt = timers_.clock().epochSeconds() + std::max<int64_t>(secondsFromNow, 0);
    waiting_.push_back({id, fireAt, title, message, action});
    save();
}

void LocalNotifications::cancel(int id) {
    record("cancel(" + std::to_string(id) + ")");
    std::erase_if(waiting_, [id](const Notification& n) { return n.id == id; });
    save();
}

void LocalNotifications::cancelAll() {
    record("cancelAll()");
    waiting_.clear();
    save();
}

void LocalNotifications::setBadge(int number) {
    record("setBadge(" + std::to_string(number) + ")");
    badge_ = number;
    save();
}

std::vector<LocalNotifications::Notification> LocalNotifications::scheduled() const {
    std::vector<Notification> out = waiting_;
    // Stable, so among entries of the same second the one added last comes last, and showDue()
    // picks it.
    std::stable_sort(out.begin(), out.end(), [](const Notification& a, const Notification& b) {
        return a.fireAt < b.fireAt;
    });
    return out;
}

void LocalNotifications::showDue() {
    // The clock is read once, so the entries gathered and those erased are the same. With now at
    // 100 and entries at 90, 95 and 120, the first two leave the list and the one for 95 is shown.
    int64_t now = timers_.clock().epochSeconds();
    std::vector<Notification> due;
    for (const Notification& n : scheduled()) {
        if (n.fireAt <= now) due.push_back(n);
    }
    if (due.empty()) return;
    std::erase_if(waiting_, [now](const Notification& n) { return n.fireAt <= now; });
    // Saved before the stage is looked at, so due entries leave the file even when there is no
    // stage to show them on.
    save();
    display::Stage* on = stage();
    if (on == nullptr) return;
    // The latest of those due is the one on screen, as a phone stacks them.
    const Notification& shown = due.back();
    auto strip = core::makeRef<display::Sprite>();
    strip->setName("notification");
    strip->setTouchable(false);
    runtime::OverlayParts::addPanel(*strip, 0, 0, on->stageWidth(), 100, 0x2A2A2A,
                                    shown.title + "\n" + shown.message, "notificationText");
    showOverlay(strip);
    // Replacing hide_ drops the timer of an earlier strip, which would otherwise take this one
    // down too soon.
    hide_ = std::make_unique<runtime::Timer>(timers_, SHOWN_SECONDS, 1);
    hide_->onComplete([this] { hideOverlay(); });
    hide_->start();
}

void LocalNotifications::save() {
    nlohmann::json list = nlohmann::json::array();
    for (const Notification& n : waiting_) {
        list.push_back({{"id", n.id},
                        {"fireAt", n.fireAt},
                        {"title", n.title},
                        {"message", n.message},
                        {"action", n.action}});
    }
    nlohmann::json doc{{"registered", registered_}, {"badge", badge_}, {"scheduled", list}};
    // The replace handler puts a substitute character where a text holds invalid UTF-8; the
    // default one would throw.
    runtime::AtomicFile::replace(
        file_, doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace), 0644);
}

}  // namespace platform::ext
