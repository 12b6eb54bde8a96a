/// The dialog for the volumes, vibration and silence. Every change takes effect and is stored at once.
#pragma once

#include "ui/shapes/Popup.h"

namespace cardhall {

/// Reads the stored choices into the model, after writing those of a first start, and sets the volumes.
void loadLocalSettings();

class Setting : public Popup {
public:
    static constexpr PopupStyle kStyle{.tag = 900};

    /// Which music starts when silence is switched off and none was paused.
    enum class Music { Lobby, Table };

    static Setting& startSetting(Music music = Music::Lobby) { return open<Setting>(music); }
    static bool stopSetting() { return dismiss(kStyle.tag); }

    explicit Setting(Music music);

private:
    void addCaption(std::string text, Point position);
    void addCheckBox(int tag, float x, bool on, Selector toggled);
    void vibrateCallback();
    void voiceCallback();

    Music music_;
};

}  // namespace cardhall
