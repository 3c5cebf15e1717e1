/*
 * Sends the settings through a real store in a temporary folder and back. One object writes, the
 * raw keys are checked in a newly opened store, and a second object restores from it.
 */
#include <gtest/gtest.h>

#include "game/state/Settings.hpp"
#include "platform/runtime/LocalStore.hpp"
#include "tests/unit/platform/runtime/TempFolder.hpp"

namespace {

using game::Settings;
using platform::runtime::LocalStore;

// The keys are on players' devices already: what one device writes, the next start reads back
// under the same names.
TEST(Settings, WriteAndRestoreKeepTheDeviceKeys) {
    TempFolder folder;
    Settings written;
    written.isBgmOn = false;
    written.isPushOn = false;
    written.doNotShowToday = 11;
    written.doNotShowToday6 = 66;
    {
        // The writer is flushed and goes out of scope before the folder is opened again, so the
        // checks below read what was saved and not this object's memory.
        LocalStore save("savedData", folder.path());
        written.write(save);
        save.flush();
    }
    const LocalStore save("savedData", folder.path());
    EXPECT_FALSE(save.flag("isBgmOn"));
    EXPECT_TRUE(save.flag("isEffectOn"));
    EXPECT_FALSE(save.flag("isPushOn"));
    EXPECT_EQ(save.whole("doNotShowToday"), 11);
    EXPECT_EQ(save.whole("doNotShowToday6"), 66);
    Settings restored;
    // Set against the stored value, so that true can come only from the restore.
    restored.isEffectOn = false;
    restored.restore(save);
    EXPECT_FALSE(restored.isBgmOn);
    EXPECT_TRUE(restored.isEffectOn);
    EXPECT_FALSE(restored.isPushOn);
    EXPECT_EQ(restored.doNotShowToday, 11);
    // Never set by the writer, so it shows that neighbouring counters do not take each other's
    // values.
    EXPECT_EQ(restored.doNotShowToday3, 0);
    EXPECT_EQ(restored.doNotShowToday6, 66);
}

}  // namespace
