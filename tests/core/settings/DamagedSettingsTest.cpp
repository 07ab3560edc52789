// Every settings file of the damaged-file corpus (what fuzzing of the
// settings reader found, and hand-made damage) is read, checked and written
// back without a crash: a read either refuses lines or leaves settings
// every accessor can read.
#include <gtest/gtest.h>

#include <filesystem>

#include "model/Settings.h"
#include "platform/AtomicFile.h"
#include "settings/SettingsChecks.h"
#include "settings/SettingsFile.h"

namespace qo {
namespace {

TEST(DamagedSettings, EveryCorpusFileIsReadOrRefusedWhole)
{
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(QO_DATA_DIR "/../tests/core/settings/damaged")) {
        SCOPED_TRACE(entry.path().filename().string());
        ++files;
        SettingsStore store;
        SettingsReadResult read;
        EXPECT_NO_THROW(read = ReadSettingsFile(entry.path().string(), store, [](SettingsList) {}));
        if (read.ok) {
            const Settings settings(store);
            EXPECT_LE(static_cast<int>(settings.ChannelDuctShape()), static_cast<int>(DuctShape::None));
            EXPECT_NO_THROW(CheckSettingsForOk(store, 0));
        } else {
            EXPECT_TRUE(!read.refused.empty() || !read.fileError.empty());
        }
        SettingsStore again;
        EXPECT_NO_THROW(ParseSettingsFile(SettingsFileBytes(store), again, [](SettingsList) {}));
    }
    EXPECT_GE(files, 6);
}

} // namespace
} // namespace qo
