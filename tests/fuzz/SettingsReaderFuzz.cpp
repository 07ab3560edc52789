// Fuzz target of the settings reader: the bytes are read as the settings
// file, the refused lines are named, the OK checks and every typed setting
// are evaluated, and the file is written back. Nothing may crash or report a sanitizer error.
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/Settings.h"
#include "settings/SettingsChecks.h"
#include "settings/SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    qo::SettingsStore store;
    const qo::SettingsReadResult read = qo::ParseSettingsFile(bytes, store, [](qo::SettingsList) {});
    static_cast<void>(qo::RefusedLinesText(read.refused, 1));
    qo::CheckSettingsForOk(store, 0);
    const qo::Settings settings(store);
    static_cast<void>(settings.HeaterAirIn());
    static_cast<void>(settings.HeaterAirOut());
    static_cast<void>(settings.CoolerInletHumidity());
    static_cast<void>(settings.ChannelDuctShape());
    static_cast<void>(settings.OfficeIndex());
    const std::string written = qo::SettingsFileBytes(store);
    qo::SettingsStore again;
    qo::ParseSettingsFile(written, again, [](qo::SettingsList) {});
    return 0;
}
