/*
 * Builds one check box for each entry of kSwitches and reports a change as a volume, bubbled from
 * the nav object. The stored volume decides how a box starts; writing a new one is left to whoever
 * handles the event.
 */
#include "velmor/ui/setting/Setting.h"

#include "component/layout/HBox.h"
#include "component/layout/VBox.h"
#include "core/text/Langage.h"
#include "core/utils/CookieStore.h"
#include "velmor/Config.h"
#include "velmor/events/HallEvent.h"
#include "velmor/events/SoundCommandEvent.h"

namespace velmor::ui {
namespace {

constexpr double kLabelWidth = 64;  // lines the two boxes up

// Ties a check box to its stored volume, its event and the volume sent when it is switched on.
struct SoundSwitch {
    int label;
    const char* name;
    SoundType type;
    EventType<double> event;
    double volume;
};

constexpr SoundSwitch kSwitches[] = {
    {3281, "sfx_check", SoundType::sfx, HallEvent::SFX_SWITCH, Config::SFX_VOL},
    {3282, "music_check", SoundType::music, HallEvent::MUSIC_SWITCH, Config::DUB_VOL},
};

}  // namespace

void Setting::initContent() {
    const auto column = content().addChild(make<VBox>(20, HAlign::Center), kCentered);
    for (const SoundSwitch& sound : kSwitches) {
        // Any volume above zero counts as on, whatever its size.
        const bool isOn = CookieStore::GetValue(volumeCookie(sound.type)).asNumber() > 0;
        const auto onChange = [this, sound](bool isSelected) {
            // Off is sent as volume 0, so one event covers both directions.
            nav_->bubble(sound.event, isSelected ? sound.volume : 0);
        };
        const auto row = column->addChild(make<HBox>(100, VAlign::Middle));
        row->addChild(getLabel(tr(sound.label), "g_font1007_l", kLabelWidth));
        row->addChild(getCheck(sound.name, {}, isOn, owned(onChange)));
    }
}

}  // namespace velmor::ui
